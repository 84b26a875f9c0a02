/*
 * Judges whether connections are worth trying, turns chosen host names to ports of this machine,
 * and keeps the holds that in-process frames place on a stepped clock. Reachability and port
 * routes share one state without a lock. Held frames have their own mutex, since servers and
 * sockets reach them from different threads. A hold lasts as long as its queue entry, so releasing
 * one means erasing it.
 */
#include "engine/net/Network.h"

#include "engine/core/Format.h"
#include "engine/core/Global.h"
#include "engine/net/Url.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netdb.h>

#include <deque>
#include <map>
#include <mutex>

namespace velmora::Network {
namespace {

// Some views ask every frame, and listing the interfaces takes a system call for each.
constexpr std::chrono::seconds kInterfaceCheckInterval{2};

struct State {
    std::optional<bool> overridden;
    bool serversAreLocal = false;
    std::map<std::string, uint16_t> localPorts;
    bool hasInterface = false;
    std::chrono::steady_clock::time_point nextInterfaceCheck;
};

Global<State> state;

// The server pointer is only compared, never followed.
struct HeldFrame {
    const void* server;
    std::chrono::steady_clock::time_point until;
    std::unique_ptr<PendingWork> hold;
};

/// Shared by the servers' and the sockets' threads, and never freed: a thread may still be leaving it as the process
/// ends.
struct HeldFrames {
    std::mutex mutex;
    std::deque<HeldFrame> frames;
};

HeldFrames& Held() {
    static auto* held = new HeldFrames;
    return *held;
}

bool HasOutwardInterface() {
    ifaddrs* first = nullptr;
    // If the interfaces cannot be listed, the answer is yes, so that this failure alone does not
    // stop requests.
    if (getifaddrs(&first) != 0) {
        return true;
    }
    bool found = false;
    for (const ifaddrs* entry = first; entry && !found; entry = entry->ifa_next) {
        // An entry may have no address; it then matches neither family and is passed over.
        const int family = entry->ifa_addr ? entry->ifa_addr->sa_family : AF_UNSPEC;
        found = (family == AF_INET || family == AF_INET6) && (entry->ifa_flags & IFF_RUNNING) &&
                !(entry->ifa_flags & IFF_LOOPBACK);
    }
    freeifaddrs(first);
    return found;
}

} // namespace

bool IsReachable() {
    // The override comes first, so it can cut off even servers on this machine.
    if (state->overridden) {
        return *state->overridden;
    }
    if (state->serversAreLocal) {
        return true;
    }
    // The answer may be up to two seconds old.
    if (const auto now = std::chrono::steady_clock::now(); now >= state->nextInterfaceCheck) {
        state->hasInterface = HasOutwardInterface();
        state->nextInterfaceCheck = now + kInterfaceCheckInterval;
    }
    return state->hasInterface;
}

void SetServersAreLocal(bool local) {
    state->serversAreLocal = local;
}

void RouteToLocalPort(std::string host, uint16_t port) {
    state->localPorts[std::move(host)] = port;
}

std::string Routed(const std::string& url) {
    const std::optional<Url> parsed = Url::Parse(url);
    if (!parsed || !state->localPorts.contains(parsed->host)) {
        return url;
    }
    return Concat(parsed->scheme, "://127.0.0.1:", state->localPorts[parsed->host], parsed->PathAndQuery());
}

void OverrideReachability(std::optional<bool> reachable) {
    state->overridden = reachable;
}

bool IsCutOff() {
    // An empty override does not equal false, so only an explicit false cuts off; a missing
    // interface does not.
    return state->overridden == false;
}

bool IsLoopback(const std::string& url) {
    const std::optional<Url> parsed = Url::Parse(url);
    if (!parsed) {
        return false;
    }
    in_addr address{};
    if (inet_pton(AF_INET, parsed->host.c_str(), &address) == 1) {
        // The address arrives in network byte order; shifted right by 24 bits it leaves the first
        // byte, so all of 127.x.x.x counts.
        return ntohl(address.s_addr) >> IN_CLASSA_NSHIFT == IN_LOOPBACKNET;
    }
    return parsed->host == "localhost" || parsed->host == "[::1]";
}

Ptr<Task<bool>> ResolveHostAsync(std::string host) {
    // The cut-off is read here, before the task starts, so the task never touches the shared
    // state.
    return RunTask([host = std::move(host), cutOff = IsCutOff()] {
        addrinfo* addresses = nullptr;
        if (cutOff || getaddrinfo(host.c_str(), nullptr, nullptr, &addresses) != 0) {
            return false;
        }
        freeaddrinfo(addresses);
        return true;
    });
}

void HoldForFrame(const void* server) {
    HeldFrames& held = Held();
    const std::lock_guard lock(held.mutex);
    // Appending keeps the queue in sending order, which makes the first match the oldest in both
    // FrameRead and ReleaseFrames.
    held.frames.push_back({server, std::chrono::steady_clock::now() + kClockPatience, std::make_unique<PendingWork>()});
}

void FrameRead() {
    HeldFrames& held = Held();
    const std::lock_guard lock(held.mutex);
    // The queue may be empty, as sockets also report frames from servers that hold none, or whose
    // hold has run out.
    if (!held.frames.empty()) {
        held.frames.pop_front();
    }
}

void ReleaseFrames(const void* server, bool all) {
    HeldFrames& held = Held();
    const std::lock_guard lock(held.mutex);
    for (auto frame = held.frames.begin(); frame != held.frames.end();) {
        if (frame->server != server) {
            ++frame;
            continue;
        }
        frame = held.frames.erase(frame);
        if (!all) {
            return;
        }
    }
}

void ReleaseLateFrames() {
    HeldFrames& held = Held();
    const std::lock_guard lock(held.mutex);
    const auto now = std::chrono::steady_clock::now();
    std::erase_if(held.frames, [now](const HeldFrame& frame) { return frame.until <= now; });
}

} // namespace velmora::Network

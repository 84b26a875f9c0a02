/*
 * Checks links and passes them between two copies of the game through files. `HandTo` writes a
 * link into the inbox of a data folder; the copy that runs there looks into it from
 * `DeliverLeftLinks`, a frame system, and activates what `Parse` accepts. The only state between
 * looks is the time of the next one.
 */
#include "platform/DeepLinks.h"

#include "engine/app/Application.h"
#include "engine/core/Format.h"
#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/scene/FrameLoop.h"
#include "platform/PlatformLog.h"

#include <unistd.h>

#include <atomic>
#include <chrono>

namespace velmora::DeepLinks {
namespace {

constexpr std::string_view kInboxFolder = "links";
constexpr std::string_view kLinkExtension = ".link";
/// The inbox is looked into this often, in seconds: a hand-over is a person's click away.
constexpr float kInboxPeriod = 0.5f;
/// More than a link can be: a file this large is not read.
constexpr size_t kLargestFile = 4 * kLongestLink;

/// Unreserved characters, and the delimiters that a path or a query carries unescaped; "?" only in the query.
bool IsLinkCharacter(char c, bool inQuery) {
    // The cast matters: `isalnum` is undefined for a negative `char`, which bytes above 127 can
    // be.
    if (std::isalnum(static_cast<unsigned char>(c)) != 0) {
        return true;
    }
    constexpr std::string_view kAllowed = "-._~!$&'()*+,;=:@/";
    return kAllowed.find(c) != std::string_view::npos || (inQuery && c == '?');
}

bool IsHostCharacter(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '-' || c == '.';
}

/// Escapes are "%" and two hex digits.
bool IsPathOrQuery(std::string_view text, bool inQuery) {
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%') {
            // Both digits must lie inside the text: "%41" passes with 0 + 2 < 3, while "%4" ends
            // too early and is refused.
            if (i + 2 >= text.size() || std::isxdigit(static_cast<unsigned char>(text[i + 1])) == 0 ||
                std::isxdigit(static_cast<unsigned char>(text[i + 2])) == 0) {
                return false;
            }
            // Skips the two digits; the loop's own step then passes the "%".
            i += 2;
            continue;
        }
        if (!IsLinkCharacter(text[i], inQuery)) {
            return false;
        }
    }
    return true;
}

Global<float> nextLook;

} // namespace

std::optional<std::string> Parse(std::string_view text) {
    if (text.empty() || text.size() > kLongestLink) {
        return std::nullopt;
    }
    const size_t colon = text.find(':');
    if (colon == std::string_view::npos || ToLower(text.substr(0, colon)) != kScheme ||
        !text.substr(colon + 1).starts_with("//")) {
        return std::nullopt;
    }
    const std::string_view rest = text.substr(colon + 3);
    const size_t hostEnd = std::min(rest.find_first_of("/?"), rest.size());
    const std::string_view host = rest.substr(0, hostEnd);
    // A port or a user name is refused too, since ":" and "@" are no host characters.
    if (host.empty() || !std::ranges::all_of(host, IsHostCharacter)) {
        return std::nullopt;
    }
    const std::string_view tail = rest.substr(hostEnd);
    const size_t queryStart = std::min(tail.find('?'), tail.size());
    // The first "?" separates the two parts and is checked in neither; later ones belong to the
    // query. "#" is allowed in neither part, which rules out fragments.
    if (!IsPathOrQuery(tail.substr(0, queryStart), false) ||
        (queryStart < tail.size() && !IsPathOrQuery(tail.substr(queryStart + 1), true))) {
        return std::nullopt;
    }
    // Path and query keep their case, as only scheme and host are lowered.
    return Concat(kScheme, "://", ToLower(host), tail);
}

Files::Path InboxOf(const Files::Path& dataFolder) {
    return dataFolder / kInboxFolder;
}

bool HandTo(const Files::Path& dataFolder, const std::string& link) {
    static std::atomic<int> serial = 0;
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    // Named by the time, so that the running copy takes them in the order they came.
    const std::string name =
        Format("{0:020}-{1}-{2}{3}", std::chrono::nanoseconds(now).count(), getpid(), ++serial, kLinkExtension);
    // Twenty digits with leading zeros make the order of the names the order of the times. The
    // process id and the serial keep names apart when two links share a time.
    return Files::WriteText(InboxOf(dataFolder) / name, link);
}

void DeliverLeftLinks() {
    // Runs every frame, but touches the disk only once the period is over.
    if (Time::RealTime() < *nextLook) {
        return;
    }
    *nextLook = Time::RealTime() + kInboxPeriod;
    const Files::Path inbox = InboxOf(Application::DataPath());
    if (!Files::Exists(inbox)) {
        return;
    }
    for (const Files::Path& file : Files::List(inbox)) {
        if (file.extension() != kLinkExtension) {
            continue;
        }
        const std::optional<std::string> text = Files::ReadText(file, kLargestFile);
        // Removed before it is judged or activated, so that a refused file is not reported again
        // at each look.
        Files::Remove(file);
        // `HandTo` writes its text unchecked, so the check is made here. A file that could not be
        // read takes the same way as one that holds no link.
        const std::optional<std::string> link = text ? Parse(Trim(*text)) : std::nullopt;
        if (!link) {
            PlatformLog::Write("links", Concat("not a link of the game's: ", file.filename().string()));
            continue;
        }
        PlatformLog::Write("links", Concat("opened ", *link));
        Application::ActivateDeepLink(*link);
    }
}

namespace {

FRAME_SYSTEM(Input, DeliverLeftLinks);

} // namespace

} // namespace velmora::DeepLinks

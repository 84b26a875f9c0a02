/*
 * Collects the events of a connection from a shared transport and raises them as signals inside
 * DispatchEvents. A call of Open makes a fresh inbox, which the transport's callback fills;
 * DispatchEvents empties it, and Dispatch updates the state before it raises a signal. Close drops
 * the inbox, which silences events still on their way.
 */
#include "engine/net/WebSocket.h"

#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/net/Network.h"
#include "engine/net/SocketTransport.h"

#include <mutex>

namespace velmora {
namespace {

// Sockets share its ownership, since one may outlive the engine's shutdown.
struct SharedSocketTransport {
    Ptr<SocketTransport> transport = New<SocketTransport>();
};

Global<SharedSocketTransport> sharedSockets;

} // namespace

struct WebSocket::Inbox {
    std::mutex mutex;
    std::vector<SocketEvent> events;

    void Add(SocketEvent event) {
        const std::lock_guard lock(mutex);
        events.push_back(std::move(event));
    }

    std::vector<SocketEvent> TakeAll() {
        const std::lock_guard lock(mutex);
        // The events are taken out under the lock, so handlers run without it and do not hold up
        // Add.
        return std::exchange(events, {});
    }
};

WebSocket::WebSocket(std::string url, std::vector<std::pair<std::string, std::string>> headers)
    : _url(std::move(url)), _headers(std::move(headers)) {}

WebSocket::~WebSocket() {
    Close();
}

void WebSocket::Open(std::chrono::milliseconds pingInterval) {
    Close();
    _inbox = std::make_shared<Inbox>();
    const std::optional<Url> url = Url::Parse(Network::Routed(_url));
    if (!url || (url->scheme != "ws" && url->scheme != "wss")) {
        // Goes through the inbox, so that a bad address is reported by DispatchEvents and not from
        // inside Open.
        return _inbox->Add({.kind = SocketEvent::Kind::Failed, .text = "Not a WebSocket address"});
    }
    if (Network::IsCutOff()) {
        // Nothing is connected; DispatchEvents adds the failure itself while the network is cut
        // off.
        return;
    }
    _transport = sharedSockets->transport;
    // The callback shares ownership of its own inbox: a late event lands in the old one, not in
    // that of a newer Open.
    _connection = _transport->Connect(*url, _headers, pingInterval, std::bind_front(&Inbox::Add, _inbox));
}

void WebSocket::Close() {
    if (_transport) {
        _transport->Close(_connection);
    }
    _transport = nullptr;
    _inbox = nullptr;
    _isOpen = false;
}

void WebSocket::DispatchEvents() {
    // A handler may drop the last reference to this socket; the pin keeps it alive until the loop
    // ends.
    const Ptr<WebSocket> pinned = this;
    const std::shared_ptr<Inbox> inbox = _inbox;
    if (!inbox) {
        return;
    }
    if (Network::IsCutOff()) {
        inbox->Add({.kind = SocketEvent::Kind::Failed, .text = "The network is unreachable"});
    }
    for (const SocketEvent& event : inbox->TakeAll()) {
        // A handler may close or reopen the socket, which changes `_inbox`; the rest of the old
        // batch is then skipped.
        if (_inbox == inbox) {
            Guarded([&] { Dispatch(event); }, "WebSocket");
        }
    }
}

void WebSocket::Dispatch(const SocketEvent& event) {
    switch (event.kind) {
    case SocketEvent::Kind::Opened:
        _isOpen = true;
        opened.Invoke();
        break;
    case SocketEvent::Kind::Binary: binaryReceived.Invoke(event.data); break;
    case SocketEvent::Kind::Closed:
        // Closes before the signal, so that a handler can call Open at once without losing the new
        // connection here.
        Close();
        closed.Invoke(event.closeCode, event.text);
        break;
    case SocketEvent::Kind::Failed:
        Close();
        failed.Invoke(event.text);
        break;
    }
}

} // namespace velmora

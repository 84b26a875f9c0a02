#pragma once

#include "engine/core/Bytes.h"
#include "engine/core/Signal.h"

#include <chrono>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace velmora {

class SocketTransport;
struct SocketEvent;

/// One receive-only WebSocket connection ("ws" or "wss"). Dropping it closes it. Main thread only.
class WebSocket : public Object {
public:
    Signal<> opened;
    Signal<const Bytes&> binaryReceived;
    Signal<int, const std::string&> closed;
    Signal<const std::string&> failed;

    /// The headers go with the opening handshake: the place for a credential, which a URL would leave in the logs of
    /// every proxy on the way.
    explicit WebSocket(std::string url, std::vector<std::pair<std::string, std::string>> headers = {});
    ~WebSocket() override;

    /// Once open, the connection pings at this interval and fails when the peer stops answering. Zero sends none.
    void Open(std::chrono::milliseconds pingInterval = {});
    /// Raises nothing more afterwards.
    void Close();
    bool IsOpen() const { return _isOpen; }

    /// Raises the signals for all that has happened since the last call. The owner calls it once a frame.
    void DispatchEvents();

private:
    struct Inbox;

    void Dispatch(const SocketEvent& event);

    std::string _url;
    std::vector<std::pair<std::string, std::string>> _headers;
    std::shared_ptr<Inbox> _inbox;
    Ptr<SocketTransport> _transport;
    uint64_t _connection = 0;
    bool _isOpen = false;
};

} // namespace velmora

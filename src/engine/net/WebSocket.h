#pragma once

#include "engine/core/Bytes.h"
#include "engine/core/Signal.h"

#include <chrono>
#include <memory>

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

    explicit WebSocket(std::string url);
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
    std::shared_ptr<Inbox> _inbox;
    Ptr<SocketTransport> _transport;
    uint64_t _connection = 0;
    bool _isOpen = false;
};

} // namespace velmora

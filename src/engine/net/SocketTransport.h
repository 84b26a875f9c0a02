#pragma once

#include "engine/core/Bytes.h"
#include "engine/net/Url.h"

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace velmora {

struct SocketEvent {
    enum class Kind { Opened, Binary, Closed, Failed };

    Kind kind = Kind::Opened;
    Bytes data;
    int closeCode = 0;
    std::string text;
};

/// Runs every WebSocket connection on one background thread. Game code uses `WebSocket`.
class SocketTransport {
public:
    using ConnectionId = uint64_t;
    /// Called on the transport's thread. `Closed` or `Failed` is a connection's last event.
    using EventSink = std::function<void(SocketEvent)>;
    /// Headers that the opening handshake carries, by name.
    using Headers = std::vector<std::pair<std::string, std::string>>;

    static constexpr size_t kMaxFrameSize = 4 << 20;

    SocketTransport();
    ~SocketTransport();

    /// A ping interval of zero sends no pings. Otherwise a peer that answers none for that long counts as lost.
    ConnectionId Connect(Url url, Headers headers, std::chrono::milliseconds pingInterval, EventSink sink);
    void Close(ConnectionId connection);

private:
    struct Loop;
    std::unique_ptr<Loop> _loop;
};

} // namespace velmora

#pragma once

#include "engine/core/Bytes.h"

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace velmora::backend {

struct HttpRequest {
    std::string method;
    std::string path;
    std::string query;
    std::string host;   ///< The "Host" header: this server's address as the client knows it.
    std::string client; ///< The address that the request came from, without its port.
    std::string body;
    /// Every header, its name lower-cased, in the order received.
    std::vector<std::pair<std::string, std::string>> headers;

    /// Empty when absent. The name is lower-case.
    std::string Header(std::string_view name) const;
};

enum class HttpStatus {
    Ok = 200,
    BadRequest = 400,
    Forbidden = 403,
    NotFound = 404,
    MethodNotAllowed = 405,
    InternalError = 500
};

struct HttpReply {
    HttpStatus status = HttpStatus::Ok;
    std::string contentType = "text/plain";
    std::string body;
    std::vector<std::pair<std::string, std::string>> headers;
};

/// Serves HTTP and receive-only WebSockets on one port. The handlers run on the server's one thread, one at a time.
class HttpServer {
public:
    using ChannelId = int64_t;

    struct Handlers {
        std::function<HttpReply(const HttpRequest&)> request;
        /// Names the channel that a new socket listens to, or refuses the socket.
        std::function<std::optional<ChannelId>(const HttpRequest&)> socket;
    };

    /// What one client may hold of the server, so that no address can take every connection from the others.
    struct Limits {
        /// Connections open at once from one address, sockets included; the next is closed as soon as it comes.
        /// Behind a proxy, every player comes from the proxy's address.
        int connectionsPerAddress = 100;
        /// How long a connection may take to send a request's header, and to wait for its next request.
        std::chrono::milliseconds headerDeadline{10'000};
        /// How long the body of a request may then take, at most `kMaxRequestSize` of it.
        std::chrono::milliseconds bodyDeadline{30'000};
    };

    static constexpr size_t kMaxRequestSize = 8 << 20;

    /// Port 0 takes any free port. Throws when the address cannot be listened on.
    HttpServer(const std::string& address, uint16_t port, Handlers handlers, Limits limits);
    HttpServer(const std::string& address, uint16_t port, Handlers handlers)
        : HttpServer(address, port, std::move(handlers), Limits{}) {}
    ~HttpServer();

    uint16_t Port() const;

    /// Sends a binary frame to every socket of the channel. Safe on any thread.
    void Push(ChannelId channel, Bytes frame);
    /// From now on, each frame pushed holds the stepped clock of this process until a socket has read it: for a
    /// server inside the game's own process, so that a run replays frame for frame. See `Network::HoldForFrame`.
    void HoldClientsClock();

    /// Ends every socket of the channel. Safe on any thread.
    void Disconnect(ChannelId channel);
    /// Whether a socket of the channel is open. Only on the server's thread, as the handlers run.
    bool HasSocket(ChannelId channel) const;

    /// Runs the task on the server's thread, between requests, every `interval` from now on.
    void Every(std::chrono::milliseconds interval, std::function<void()> task);
    /// Runs the task once on the server's thread and waits for it.
    void RunAndWait(std::function<void()> task);

private:
    class Listener;
    std::unique_ptr<Listener> _listener;
};

} // namespace velmora::backend

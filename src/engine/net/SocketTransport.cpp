/*
 * Opens WebSocket connections and reads their messages on one thread that runs an io_context.
 * Connect and Close only post work to it, so the connections and their table need no lock. A
 * connection goes from name lookup through TCP, TLS if wanted and the WebSocket upgrade to a loop
 * of reads, each step started by the completion of the one before. Its pending handlers own it,
 * and it is freed when the last of them is gone.
 */
#include "engine/net/SocketTransport.h"

#include "engine/net/Network.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/ssl/host_name_verification.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>

#include <map>
#include <thread>

namespace velmora {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace ssl = asio::ssl;
namespace websocket = beast::websocket;
using Tcp = asio::ip::tcp;
using SecureStream = beast::ssl_stream<beast::tcp_stream>;

constexpr std::chrono::seconds kHandshakeTimeout{30};

struct ConnectionPlan {
    Url url;
    SocketTransport::Headers headers;
    std::chrono::milliseconds pingInterval;
    SocketTransport::EventSink sink;
    // Made with the plan on the caller's thread, so the hold begins before the transport's thread
    // takes up the connection.
    std::unique_ptr<PendingWork> opening = std::make_unique<PendingWork>();

    /// The host without the brackets of an IPv6 literal.
    std::string BareHost() const {
        // For "[::1]", five characters long, this takes three from index 1 and gives "::1".
        return url.host.starts_with('[') ? url.host.substr(1, url.host.size() - 2) : url.host;
    }
};

class Connection {
public:
    virtual ~Connection() = default;
    virtual void Open() = 0;
    virtual void Close() = 0;
};

/// A connection lives as long as its pending operation.
template <class Stream>
class StreamConnection final : public Connection, public std::enable_shared_from_this<StreamConnection<Stream>> {
public:
    // The pack is empty for a plain stream and holds the TLS context for a secure one, so one
    // constructor serves both.
    template <class... TlsContext>
    StreamConnection(ConnectionPlan plan, asio::io_context& io, TlsContext&... tls)
        : _plan(std::move(plan)), _patience(io, Network::kClockPatience), _resolver(io), _socket(io, tls...) {}

    void Open() override {
        // The handler ignores its error code, so it runs both when the time is up and when the
        // timer is cancelled. Cancelling `_patience` is therefore how the other methods let the
        // stepped clock go on.
        _patience.async_wait([self = this->shared_from_this()](beast::error_code) { self->_plan.opening.reset(); });
        const std::string port = !_plan.url.port.empty() ? _plan.url.port : kIsSecure ? "443" : "80";
        _resolver.async_resolve(_plan.BareHost(), port, Then(&StreamConnection::Connect));
    }

    void Close() override {
        // Set before anything is cancelled: the aborted operations then find the connection ended,
        // and a deliberate close reports no event.
        if (std::exchange(_ended, true)) {
            return;
        }
        _patience.cancel();
        // The stream is open only once the upgrade is done, and then the peer is sent a close
        // frame. Before that there is nothing to say goodbye to, so the lookup and the TCP socket
        // are stopped directly.
        if (_socket.is_open()) {
            _socket.async_close(websocket::close_code::normal, [self = this->shared_from_this()](beast::error_code) {});
            return;
        }
        _resolver.cancel();
        beast::get_lowest_layer(_socket).close();
    }

private:
    static constexpr bool kIsSecure = std::is_same_v<Stream, SecureStream>;

    /// A completion handler that goes on with `step`, unless the operation failed or the connection has ended.
    template <class... Results>
    auto Then(void (StreamConnection::*step)(Results...)) {
        // The captured pointer keeps the connection alive while the operation is pending. End sets
        // `_ended`, so the check below stops a failed step as well as one that succeeds after
        // Close.
        return [self = this->shared_from_this(), step](beast::error_code error, Results... results) {
            if (error) {
                self->End(error);
            }
            if (!self->_ended) {
                ((*self).*step)(results...);
            }
        };
    }

    void Connect(Tcp::resolver::results_type addresses) {
        // This one deadline covers both the TCP connection and the TLS handshake, since Secure
        // does not renew it.
        beast::get_lowest_layer(_socket).expires_after(kHandshakeTimeout);
        beast::get_lowest_layer(_socket).async_connect(addresses, Then(&StreamConnection::Secure));
    }

    void Secure(Tcp::endpoint) {
        if constexpr (kIsSecure) {
            const std::string host = _plan.BareHost();
            SecureStream& tls = _socket.next_layer();
            // Names the host in the handshake, so that a server with several certificates can
            // choose the right one.
            SSL_set_tlsext_host_name(tls.native_handle(), host.c_str());
            tls.set_verify_mode(ssl::verify_peer);
            // Checking the peer's chain alone would accept a valid certificate of another host;
            // this also compares the name. Both must be set before the handshake starts.
            tls.set_verify_callback(ssl::host_name_verification(host));
            tls.async_handshake(ssl::stream_base::client, Then(&StreamConnection::Upgrade));
        } else {
            Upgrade();
        }
    }

    void Upgrade() {
        // With an interval of 10 seconds the idle limit is 20: a ping goes out after 10 seconds of
        // silence, and the connection fails if 10 more bring nothing.
        const bool pings = _plan.pingInterval.count() > 0;
        // From here the WebSocket stream keeps its own time limits; the TCP stream's deadline
        // would otherwise still run and end a healthy connection.
        beast::get_lowest_layer(_socket).expires_never();
        // The stream pings when half of its idle time has passed.
        _socket.set_option(websocket::stream_base::timeout{
            kHandshakeTimeout, pings ? _plan.pingInterval * 2 : websocket::stream_base::none(), pings});
        // A longer message fails the read, which ends the connection with a Failed event.
        _socket.read_message_max(SocketTransport::kMaxFrameSize);
        _socket.set_option(
            websocket::stream_base::decorator([headers = _plan.headers](websocket::request_type& request) {
                // Setting a field replaces one of the same name, so of repeated headers only the
                // last is sent.
                for (const auto& [name, value] : headers) {
                    request.set(name, value);
                }
            }));
        const Url& url = _plan.url;
        // The Host field keeps the brackets of an IPv6 literal, and names a port only if the
        // address did.
        _socket.async_handshake(url.port.empty() ? url.host : url.host + ':' + url.port, url.PathAndQuery(),
                                Then(&StreamConnection::ReportOpened));
    }

    void ReportOpened() {
        // The event goes out before the clock is released and before the first read, so Opened
        // precedes every frame.
        _plan.sink({.kind = SocketEvent::Kind::Opened});
        _patience.cancel();
        Read();
    }

    void Read() {
        // A read appends to the buffer, so the last message must go first.
        _frame.clear();
        _socket.async_read(_frame, Then(&StreamConnection::ReportFrame));
    }

    void ReportFrame(size_t size) {
        const auto* data = static_cast<const uint8_t*>(_frame.data().data());
        // A text message is dropped without an event, but it still counts as a frame read and
        // reading goes on.
        if (_socket.got_binary()) {
            _plan.sink({.kind = SocketEvent::Kind::Binary, .data = Bytes(data, data + size)});
        }
        // Once it waits in the inbox, the next frame of the game's loop sees it.
        Network::FrameRead();
        Read();
    }

    void End(beast::error_code error) {
        // Only the first ending is reported; after Close this returns at once.
        if (std::exchange(_ended, true)) {
            return;
        }
        _patience.cancel();
        // This error means that the peer closed with a close frame, whose code and reason are then
        // known. Any other, a time-out included, is a failure.
        if (error != websocket::error::closed) {
            return _plan.sink({.kind = SocketEvent::Kind::Failed, .text = error.message()});
        }
        const websocket::close_reason& reason = _socket.reason();
        _plan.sink({.kind = SocketEvent::Kind::Closed, .closeCode = reason.code, .text = reason.reason.c_str()});
    }

    ConnectionPlan _plan;
    asio::steady_timer _patience;
    Tcp::resolver _resolver;
    websocket::stream<Stream, false> _socket;
    beast::flat_buffer _frame;
    bool _ended = false;
};

} // namespace

// The thread is declared last because it starts running at once and uses the members above it.
struct SocketTransport::Loop {
    std::optional<ssl::context> tls;
    asio::io_context io;
    // Without this guard, run() would return whenever no connection had work pending, and later
    // posts would never be handled.
    asio::executor_work_guard<asio::io_context::executor_type> keepRunning{io.get_executor()};
    // Weak, so that the table does not prolong a connection's life; Close may find that it has
    // already ended.
    std::map<ConnectionId, std::weak_ptr<Connection>> connections;
    ConnectionId lastId = 0;
    std::thread thread{[this] { io.run(); }};

    // Reading the system's certificates takes a while, so it waits for the first secure connection.
    ssl::context& Tls() {
        if (!tls) {
            beast::error_code noCertificates;
            // Failing to load the certificates does not throw here; it shows later, when a
            // handshake cannot verify its peer.
            tls.emplace(ssl::context::tls_client).set_default_verify_paths(noCertificates);
        }
        return *tls;
    }

    void Open(ConnectionId id, ConnectionPlan plan) {
        std::shared_ptr<Connection> connection;
        if (plan.url.scheme == "wss") {
            connection = std::make_shared<StreamConnection<SecureStream>>(std::move(plan), io, Tls());
        } else {
            connection = std::make_shared<StreamConnection<beast::tcp_stream>>(std::move(plan), io);
        }
        connections[id] = connection;
        // The first wait started in Open takes ownership; until then only the local pointer keeps
        // the connection alive.
        connection->Open();
    }

    void Close(ConnectionId id) {
        // The lookup adds an empty entry for an unknown id, and the erase below removes it again.
        if (const auto connection = connections[id].lock()) {
            connection->Close();
        }
        connections.erase(id);
    }
};

SocketTransport::SocketTransport() : _loop(std::make_unique<Loop>()) {}

SocketTransport::~SocketTransport() {
    // Stopping drops the remaining work, so open connections send no close frame and report no
    // event. The join must come before the loop is freed, as the thread and the posted handlers
    // use it by plain pointer.
    _loop->io.stop();
    _loop->thread.join();
}

SocketTransport::ConnectionId SocketTransport::Connect(Url url, Headers headers, std::chrono::milliseconds pingInterval,
                                                       EventSink sink) {
    // The id exists before the connection does. Work is posted in order, so a Close right after
    // Connect finds the connection already made. The sink may be called before this returns.
    const ConnectionId id = ++_loop->lastId;
    asio::post(_loop->io, [loop = _loop.get(), id,
                           plan = ConnectionPlan{std::move(url), std::move(headers), pingInterval,
                                                 std::move(sink)}]() mutable { loop->Open(id, std::move(plan)); });
    return id;
}

void SocketTransport::Close(ConnectionId connection) {
    asio::post(_loop->io, [loop = _loop.get(), connection] { loop->Close(connection); });
}

} // namespace velmora

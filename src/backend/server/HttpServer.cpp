#include "backend/server/HttpServer.h"

#include "engine/core/Log.h"
#include "engine/net/Network.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>

#include <atomic>
#include <deque>
#include <future>
#include <map>
#include <thread>

#include <fcntl.h>

namespace velmora::backend {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
using Tcp = asio::ip::tcp;
using Request = http::request<http::string_body>;

constexpr std::chrono::milliseconds kAcceptRetryDelay{100};
constexpr size_t kMaxIncomingFrameSize = 4 << 10;
constexpr size_t kMaxQueuedFrames = 256;
constexpr unsigned kHttpVersion = 11;
constexpr std::chrono::milliseconds kLateFrameCheck{500};

/// A program that the process starts holds none of the server's sockets: one that it held would stay open after the
/// server closed it, so that its client, never told, sent the next request to a socket that nobody reads.
void KeepFromChildren(int descriptor) {
    fcntl(descriptor, F_SETFD, fcntl(descriptor, F_GETFD) | FD_CLOEXEC);
}

HttpRequest Summarize(Request& request, const Tcp::socket& socket) {
    const std::string target(request.target());
    const size_t mark = target.find('?');
    beast::error_code error;
    const Tcp::endpoint peer = socket.remote_endpoint(error);
    std::vector<std::pair<std::string, std::string>> headers;
    for (const auto& field : request) {
        std::string name(field.name_string());
        std::ranges::transform(name, name.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        headers.emplace_back(std::move(name), std::string(field.value()));
    }
    return {.method = std::string(request.method_string()),
            .path = target.substr(0, mark),
            .query = mark == std::string::npos ? "" : target.substr(mark + 1),
            .host = std::string(request[http::field::host]),
            .client = error ? std::string() : peer.address().to_string(),
            .body = std::move(request.body()),
            .headers = std::move(headers)};
}

/// The connections open from each client address. Only on the server's thread.
class AddressCounts {
public:
    explicit AddressCounts(int limit) : _limit(limit) {}

    /// Counts one more connection from the address, unless it holds its limit already.
    bool Admit(const std::string& address) {
        int& count = _counts[address];
        if (count >= _limit) {
            return false;
        }
        ++count;
        return true;
    }

    void Release(const std::string& address) {
        if (const auto found = _counts.find(address); found != _counts.end() && --found->second <= 0) {
            _counts.erase(found);
        }
    }

private:
    int _limit;
    std::map<std::string, int> _counts;
};

/// One connection counted against its address for as long as it lives, whether it answers requests or became a
/// socket.
class Admission {
public:
    Admission(AddressCounts& counts, std::string address) : _counts(&counts), _address(std::move(address)) {}
    Admission(Admission&& other) noexcept
        : _counts(std::exchange(other._counts, nullptr)), _address(std::move(other._address)) {}
    Admission(const Admission&) = delete;
    Admission& operator=(const Admission&) = delete;
    ~Admission() {
        if (_counts) {
            _counts->Release(_address);
        }
    }

private:
    AddressCounts* _counts;
    std::string _address;
};

/// One open WebSocket. It lives as long as its pending read.
class SocketSession : public std::enable_shared_from_this<SocketSession> {
public:
    /// With a `clockHolder`, each frame queued here holds the stepped clock of this process until it is read.
    SocketSession(Tcp::socket socket, Request upgrade, const void* clockHolder, Admission admission)
        : _stream(std::move(socket)),
          _upgrade(std::move(upgrade)),
          _clockHolder(clockHolder),
          _admission(std::move(admission)) {}

    // The frames that will never be written hold nothing.
    ~SocketSession() {
        for (size_t frame = 0; _clockHolder && frame < _outgoing.size(); ++frame) {
            Network::ReleaseFrames(_clockHolder, false);
        }
    }

    void Start() {
        _stream.set_option(websocket::stream_base::timeout::suggested(beast::role_type::server));
        _stream.read_message_max(kMaxIncomingFrameSize);
        _stream.binary(true);
        _stream.async_accept(_upgrade, beast::bind_front_handler(&SocketSession::OnAccepted, shared_from_this()));
    }

    void Send(Bytes frame) {
        if (_clockHolder) {
            Network::HoldForFrame(_clockHolder);
        }
        if (_outgoing.size() >= kMaxQueuedFrames) {
            if (_clockHolder) {
                Network::ReleaseFrames(_clockHolder, false);
            }
            return Close();
        }
        _outgoing.push_back(std::move(frame));
        if (_accepted && _outgoing.size() == 1) {
            WriteNext();
        }
    }

    void Close() { _stream.next_layer().close(); }

private:
    void OnAccepted(beast::error_code error) {
        if (error) {
            return;
        }
        _accepted = true;
        WriteNext();
        OnRead({}, 0);
    }

    // Clients have nothing to say, but pings and the closing handshake are answered only during a read.
    void OnRead(beast::error_code error, size_t) {
        if (error) {
            return;
        }
        _incoming.clear();
        _stream.async_read(_incoming, beast::bind_front_handler(&SocketSession::OnRead, shared_from_this()));
    }

    void WriteNext() {
        if (_outgoing.empty()) {
            return;
        }
        _stream.async_write(asio::buffer(_outgoing.front()),
                            beast::bind_front_handler(&SocketSession::OnWritten, shared_from_this()));
    }

    void OnWritten(beast::error_code error, size_t) {
        if (error) {
            return;
        }
        _outgoing.pop_front();
        WriteNext();
    }

    websocket::stream<beast::tcp_stream, false> _stream;
    Request _upgrade;
    beast::flat_buffer _incoming;
    std::deque<Bytes> _outgoing;
    bool _accepted = false;
    const void* _clockHolder;
    Admission _admission;
};

/// What all connections share.
struct Site {
    HttpServer::Handlers handlers;
    HttpServer::Limits limits;
    AddressCounts connections{limits.connectionsPerAddress};
    std::multimap<HttpServer::ChannelId, std::weak_ptr<SocketSession>> sockets;
    /// What the frames that hold a stepped clock are held for, once the server does so.
    std::atomic<const void*> clockHolder = nullptr;
};

/// One HTTP connection, answering its requests in turn until it closes or becomes a WebSocket.
class HttpSession : public std::enable_shared_from_this<HttpSession> {
public:
    HttpSession(Tcp::socket socket, Site& site, Admission admission)
        : _stream(std::move(socket)), _site(site), _admission(std::move(admission)) {}

    // A client that sends nothing, or a header a byte at a time, is let go at the deadline.
    void ReadRequest() {
        _parser.emplace();
        _parser->body_limit(HttpServer::kMaxRequestSize);
        _stream.expires_after(_site.limits.headerDeadline);
        // The header is read alone because only then is a declared length held against the limit.
        http::async_read_header(_stream, _buffer, *_parser,
                                beast::bind_front_handler(&HttpSession::OnHeader, shared_from_this()));
    }

private:
    void OnHeader(beast::error_code error, size_t) {
        if (error) {
            return OnRequest(error, 0);
        }
        _stream.expires_after(_site.limits.bodyDeadline);
        http::async_read(_stream, _buffer, *_parser,
                         beast::bind_front_handler(&HttpSession::OnRequest, shared_from_this()));
    }

    void OnRequest(beast::error_code error, size_t) {
        if (error == http::error::body_limit || error == http::error::header_limit) {
            return Refuse(http::status::payload_too_large);
        }
        if (error == http::error::end_of_stream || error == beast::error::timeout) {
            return;
        }
        if (error) {
            return Refuse(http::status::bad_request);
        }

        try {
            Request request = _parser->release();
            if (websocket::is_upgrade(request)) {
                Upgrade(std::move(request));
            } else {
                Answer(std::move(request));
            }
        } catch (const std::exception& exception) {
            Log::Error("Backend: a request failed: {0}", exception.what());
            Refuse(http::status::internal_server_error);
        }
    }

    void Upgrade(Request request) {
        const auto channel = _site.handlers.socket(Summarize(request, _stream.socket()));
        if (!channel) {
            return Refuse(http::status::unauthorized);
        }
        const auto session = std::make_shared<SocketSession>(_stream.release_socket(), std::move(request),
                                                             _site.clockHolder.load(), std::move(_admission));
        std::erase_if(_site.sockets, [](const auto& entry) { return entry.second.expired(); });
        _site.sockets.emplace(*channel, session);
        session->Start();
    }

    void Answer(Request request) {
        HttpReply reply = _site.handlers.request(Summarize(request, _stream.socket()));
        _response = {static_cast<http::status>(reply.status), request.version(), std::move(reply.body)};
        _response.set(http::field::content_type, reply.contentType);
        for (const auto& [name, value] : reply.headers) {
            _response.set(name, value);
        }
        _response.keep_alive(request.keep_alive());
        _response.prepare_payload();
        if (request.method() == http::verb::head) {
            _response.body().clear();
        }
        WriteResponse();
    }

    void Refuse(http::status status) {
        _response = {status, kHttpVersion};
        _response.keep_alive(false);
        _response.prepare_payload();
        WriteResponse();
    }

    void WriteResponse() {
        _stream.expires_after(_site.limits.bodyDeadline);
        http::async_write(_stream, _response, beast::bind_front_handler(&HttpSession::OnWritten, shared_from_this()));
    }

    void OnWritten(beast::error_code error, size_t) {
        if (!error && _response.keep_alive()) {
            ReadRequest();
        }
    }

    beast::tcp_stream _stream;
    Site& _site;
    beast::flat_buffer _buffer;
    std::optional<http::request_parser<http::string_body>> _parser;
    http::response<http::string_body> _response;
    Admission _admission;
};

} // namespace

class HttpServer::Listener {
public:
    Listener(const Tcp::endpoint& endpoint, Handlers handlers, Limits limits)
        : _site{.handlers = std::move(handlers), .limits = limits},
          _acceptor(_io, endpoint),
          _port(_acceptor.local_endpoint().port()) {
        KeepFromChildren(_acceptor.native_handle());
        Accept();
        _thread = std::thread([this] { _io.run(); });
    }

    ~Listener() {
        _io.stop();
        _thread.join();
        Network::ReleaseFrames(this, true);
    }

    /// A frame that waits to be sent when the server ends holds nothing; nor does one that no socket reads within a
    /// peer's patience.
    void HoldClientsClock() {
        _site.clockHolder = this;
        Every(kLateFrameCheck, &Network::ReleaseLateFrames);
    }

    uint16_t Port() const { return _port; }

    void Every(std::chrono::milliseconds interval, std::function<void()> task) {
        asio::post(_io, [this, interval, task = std::move(task)] {
            auto& timer = _timers.emplace_back(std::make_unique<asio::steady_timer>(_io));
            Repeat(*timer, interval, task);
        });
    }

    void RunAndWait(std::function<void()> task) {
        std::promise<void> done;
        asio::post(_io, [&] {
            try {
                task();
                done.set_value();
            } catch (...) {
                done.set_exception(std::current_exception());
            }
        });
        done.get_future().get();
    }

    bool HasSocket(ChannelId channel) const {
        for (auto [entry, end] = _site.sockets.equal_range(channel); entry != end; ++entry) {
            if (!entry->second.expired()) {
                return true;
            }
        }
        return false;
    }

    void ForEachSocket(ChannelId channel, std::function<void(SocketSession&)> action) {
        asio::post(_io, [this, channel, action = std::move(action)] {
            for (auto [entry, end] = _site.sockets.equal_range(channel); entry != end; ++entry) {
                if (const auto session = entry->second.lock()) {
                    action(*session);
                }
            }
        });
    }

    /// Sends the frame to the channel's sockets. While it waits to be sent, it holds the clock for the frame that a
    /// socket will queue, or for none.
    void Push(ChannelId channel, Bytes frame) {
        const void* holder = _site.clockHolder.load();
        if (holder) {
            Network::HoldForFrame(holder);
        }
        ForEachSocket(channel, [frame = std::move(frame)](SocketSession& session) { session.Send(frame); });
        if (holder) {
            asio::post(_io, [holder] { Network::ReleaseFrames(holder, false); });
        }
    }

private:
    void Accept() {
        _acceptor.async_accept([this](beast::error_code error, Tcp::socket socket) {
            if (error) {
                return AcceptLater();
            }
            const Tcp::endpoint peer = socket.remote_endpoint(error);
            std::string address = error ? std::string() : peer.address().to_string();
            // One more from an address that holds its share is closed at once, and costs it nothing.
            if (!error && _site.connections.Admit(address)) {
                KeepFromChildren(socket.native_handle());
                socket.set_option(Tcp::no_delay(true), error);
                std::make_shared<HttpSession>(std::move(socket), _site,
                                              Admission(_site.connections, std::move(address)))
                    ->ReadRequest();
            }
            Accept();
        });
    }

    void Repeat(asio::steady_timer& timer, std::chrono::milliseconds interval, std::function<void()> task) {
        timer.expires_after(interval);
        timer.async_wait([this, &timer, interval, task = std::move(task)](beast::error_code error) {
            if (error) {
                return;
            }
            task();
            Repeat(timer, interval, task);
        });
    }

    // A process that is out of file handles fails every accept at once; waiting keeps it from spinning.
    void AcceptLater() {
        _retryTimer.expires_after(kAcceptRetryDelay);
        _retryTimer.async_wait([this](beast::error_code) { Accept(); });
    }

    /// First, so that the connections that the context still holds when it goes can leave it their counts.
    Site _site;
    asio::io_context _io;
    Tcp::acceptor _acceptor;
    asio::steady_timer _retryTimer{_io};
    std::vector<std::unique_ptr<asio::steady_timer>> _timers;
    uint16_t _port;
    std::thread _thread;
};

std::string HttpRequest::Header(std::string_view name) const {
    const auto found = std::ranges::find(headers, name, &std::pair<std::string, std::string>::first);
    return found == headers.end() ? std::string() : found->second;
}

HttpServer::HttpServer(const std::string& address, uint16_t port, Handlers handlers, Limits limits)
    : _listener(std::make_unique<Listener>(Tcp::endpoint(asio::ip::make_address(address), port), std::move(handlers),
                                           limits)) {}

HttpServer::~HttpServer() = default;

uint16_t HttpServer::Port() const {
    return _listener->Port();
}

void HttpServer::Push(ChannelId channel, Bytes frame) {
    _listener->Push(channel, std::move(frame));
}

void HttpServer::HoldClientsClock() {
    _listener->HoldClientsClock();
}

bool HttpServer::HasSocket(ChannelId channel) const {
    return _listener->HasSocket(channel);
}

void HttpServer::Disconnect(ChannelId channel) {
    _listener->ForEachSocket(channel, &SocketSession::Close);
}

void HttpServer::Every(std::chrono::milliseconds interval, std::function<void()> task) {
    _listener->Every(interval, std::move(task));
}

void HttpServer::RunAndWait(std::function<void()> task) {
    _listener->RunAndWait(std::move(task));
}

} // namespace velmora::backend

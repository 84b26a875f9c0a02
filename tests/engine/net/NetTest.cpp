#include "backend/server/HttpServer.h"
#include "engine/app/Application.h"
#include "engine/core/Format.h"
#include "engine/core/Time.h"
#include "engine/net/HttpTransport.h"
#include "engine/net/Network.h"
#include "engine/net/WebRequest.h"
#include "engine/net/WebSocket.h"
#include "engine/scene/FrameLoop.h"
#include "support/Sockets.h"
#include "support/TestEngine.h"

#include <openssl/ssl.h>

#include <csignal>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>

namespace velmora {
namespace {

using backend::HttpServer;
using Result = WebRequest::Result;

constexpr HttpServer::ChannelId kChannel = 7;

backend::HttpReply Echo(const backend::HttpRequest& request) {
    return {.status = request.path == "/missing" ? backend::HttpStatus::NotFound : backend::HttpStatus::Ok,
            .body = Concat(request.method, " ", request.body)};
}

std::optional<HttpServer::ChannelId> AdmitFriends(const backend::HttpRequest& request) {
    return request.query == "friend" ? std::optional(kChannel) : std::nullopt;
}

Ptr<WebRequest> Finish(Ptr<WebRequest> request) {
    request->Send();
    EXPECT_FALSE(request->IsDone());
    test::StepFrames();
    EXPECT_TRUE(request->IsDone());
    return request;
}

/// A socket that notes what happens to it.
struct WatchedSocket {
    explicit WatchedSocket(std::string url) : socket(New<WebSocket>(std::move(url))) {
        socket->opened += [this] { seen.push_back("opened"); };
        socket->binaryReceived += [this](const Bytes& frame) { seen.emplace_back(AsText(frame)); };
        socket->failed += [this](const std::string& error) { seen.push_back("failed: " + error); };
        socket->Open();
    }

    const std::vector<std::string>& After(size_t eventCount) {
        for (int waits = 0; seen.size() < eventCount && waits < 5000; ++waits) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            socket->DispatchEvents();
        }
        return seen;
    }

    Ptr<WebSocket> socket;
    std::vector<std::string> seen;
};

/// Shakes hands with one client, under a certificate that nobody vouches for.
void AcceptWithSelfSignedCertificate(const test::SilentPort& listener) {
    EVP_PKEY* key = EVP_EC_gen("P-256");
    X509* certificate = X509_new();
    X509_gmtime_adj(X509_getm_notBefore(certificate), -60);
    X509_gmtime_adj(X509_getm_notAfter(certificate), 600);
    X509_set_pubkey(certificate, key);
    X509_sign(certificate, key, EVP_sha256());
    SSL_CTX* context = SSL_CTX_new(TLS_server_method());
    SSL_CTX_use_cert_and_key(context, certificate, key, nullptr, 1);
    SSL* connection = SSL_new(context);
    const int client = listener.Accept();
    SSL_set_fd(connection, client);
    SSL_accept(connection);
    SSL_free(connection);
    close(client);
    SSL_CTX_free(context);
    X509_free(certificate);
    EVP_PKEY_free(key);
}

class NetTest : public testing::Test {
protected:
    std::string Address(std::string_view scheme, std::string_view path) const {
        return Concat(scheme, "://127.0.0.1:", server.Port(), path);
    }

    HttpServer server{"127.0.0.1", 0, {Echo, AdmitFriends}};
};

TEST_F(NetTest, EachMethodCarriesItsBody) {
    WebForm form;
    form.AddField("name", "a b&c");
    EXPECT_EQ(Finish(WebRequest::Get(Address("http", "/")))->Text(), "GET ");
    EXPECT_EQ(Finish(WebRequest::Post(Address("http", "/"), form))->Text(), "POST name=a+b%26c");
    EXPECT_EQ(Finish(WebRequest::Put(Address("http", "/"), {'x', 0, 'y'}))->Text(), std::string("PUT x\0y", 7));

    const Ptr<WebRequest> head = Finish(WebRequest::Head(Address("http", "/")));
    EXPECT_EQ(head->GetResponseHeader("content-length"), "5");
    EXPECT_TRUE(head->Data().empty());

    const Files::Path file = Application::DataPath() / "note.txt";
    ASSERT_TRUE(Files::WriteText(file, "hello"));
    EXPECT_EQ(Finish(WebRequest::Get("file://" + file.string()))->Text(), "hello");
}

TEST_F(NetTest, AnErrorStatusHasNoErrorTextButAFailedConnectionHas) {
    const Ptr<WebRequest> missing = Finish(WebRequest::Get(Address("http", "/missing")));
    EXPECT_EQ(missing->GetResult(), Result::ProtocolError);
    EXPECT_EQ(missing->ResponseCode(), 404);
    EXPECT_EQ(missing->Error(), "");

    const uint16_t closedPort = test::SilentPort().port;
    const Ptr<WebRequest> refused = Finish(WebRequest::Get(Concat("http://127.0.0.1:", closedPort)));
    EXPECT_EQ(refused->GetResult(), Result::ConnectionError);
    EXPECT_NE(refused->Error(), "");

    Network::OverrideReachability(false);
    EXPECT_EQ(Finish(WebRequest::Get(Address("http", "/")))->Error(), WebRequest::kHostNotFoundError);
}

TEST_F(NetTest, ARedirectIsFollowedWithinItsOriginAndNeverToAnother) {
    std::atomic<int> requestsElsewhere = 0;
    HttpServer elsewhere{"127.0.0.1",
                         0,
                         {[&](const backend::HttpRequest& request) {
                              ++requestsElsewhere;
                              return Echo(request);
                          },
                          AdmitFriends}};
    std::atomic<uint16_t> ownPort = 0;
    const auto redirect = [&](const backend::HttpRequest& request) {
        const std::pair<const char*, std::string> targets[] = {
            {"/same", Concat("http://127.0.0.1:", ownPort.load(), "/echo")},
            {"/port", Concat("http://127.0.0.1:", elsewhere.Port(), "/echo")},
            {"/host", Concat("http://localhost:", ownPort.load(), "/echo")},
        };
        for (const auto& [path, target] : targets) {
            if (request.path == path) {
                return backend::HttpReply{.status = static_cast<backend::HttpStatus>(307),
                                          .headers = {{"Location", target}}};
            }
        }
        return Echo(request);
    };
    HttpServer redirecting{"127.0.0.1", 0, {redirect, AdmitFriends}};
    ownPort = redirecting.Port();
    const auto post = [&](std::string_view path) {
        WebForm form;
        form.AddField("session", "secret");
        return Finish(WebRequest::Post(Concat("http://127.0.0.1:", ownPort.load(), path), form));
    };

    EXPECT_EQ(post("/same")->Text(), "POST session=secret");
    for (const char* path : {"/port", "/host"}) {
        const Ptr<WebRequest> request = post(path);
        EXPECT_FALSE(request->Succeeded()) << path;
        EXPECT_NE(request->Text(), "POST session=secret") << path;
    }
    EXPECT_EQ(requestsElsewhere, 0) << "the body never reaches another origin";
}

TEST_F(NetTest, OnlyADownloadIntoAFileMayBeLargerThanAnApiReply) {
    const Files::Path large = Application::DataPath() / "large.bytes";
    const Bytes bytes(HttpTransport::kMaxResponseSize + 1, 'x');
    ASSERT_TRUE(Files::Write(large, bytes));
    EXPECT_EQ(Finish(WebRequest::Get("file://" + large.string()))->GetResult(), Result::ConnectionError);

    const Files::Path copy = Application::DataPath() / "copy.bytes";
    const Ptr<WebRequest> download = Finish(WebRequest::Download("file://" + large.string(), copy));
    EXPECT_TRUE(download->Succeeded());
    EXPECT_TRUE(download->Data().empty());
    EXPECT_EQ(Files::Read(copy), bytes);

    const Files::Path page = Application::DataPath() / "page.bytes";
    EXPECT_EQ(Finish(WebRequest::Download(Address("http", "/missing"), page))->ResponseCode(), 404);
    EXPECT_THAT(Files::List(Application::DataPath()), testing::ElementsAre(copy, large));
}

// A connection that the server lets go for its idleness is closed for its client too, though a program that the process
// started meanwhile, as any library may, without a word about the descriptors, lives on: else the client, never told,
// sends its next request to a socket that nobody reads.
TEST(HttpServerSockets, AnIdleConnectionLetGoIsClosedForItsClientThoughAProgramStartedSinceLivesOn) {
    HttpServer::Limits limits;
    limits.headerDeadline = std::chrono::milliseconds(300);
    HttpServer idle{"127.0.0.1", 0, {Echo, AdmitFriends}, limits};
    const int client = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(idle.Port()), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    ASSERT_EQ(connect(client, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    const std::string request = "GET /ping HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
    ASSERT_GT(send(client, request.data(), request.size(), MSG_NOSIGNAL), 0);
    const timeval patience{.tv_sec = 5};
    setsockopt(client, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    char reply[512];
    ASSERT_GT(recv(client, reply, sizeof reply, 0), 0) << "answered, so the server holds the connection";

    pid_t child = 0;
    char* const arguments[] = {const_cast<char*>("/bin/sleep"), const_cast<char*>("10"), nullptr};
    ASSERT_EQ(posix_spawn(&child, arguments[0], nullptr, nullptr, arguments, environ), 0);
    const auto start = std::chrono::steady_clock::now();
    const ssize_t got = recv(client, reply, sizeof reply, 0);
    const auto waited = std::chrono::steady_clock::now() - start;
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    close(client);
    EXPECT_EQ(got, 0) << "the server's close reached the client";
    EXPECT_LT(waited, std::chrono::seconds(4));
}

TEST_F(NetTest, ASilentPeerEndsInATimeOutAndLetsGoOfTheClock) {
    const test::SilentPort peer;
    const Ptr<WebRequest> request = WebRequest::Get(Concat("http://127.0.0.1:", peer.port));
    request->SetTimeout(0.5);
    request->Send();
    EXPECT_EQ(PendingWork::Count(), 1);
    while (!request->IsDone() && Time::PreciseRealTime() < 1) {
        FrameLoop::Step(test::kFrame);
    }
    EXPECT_EQ(request->Error(), "Request timeout");
    EXPECT_NEAR(Time::PreciseRealTime(), 0.5, 2 * test::kFrame);
    EXPECT_TRUE(PendingWork::WaitForAll(2));
}

TEST_F(NetTest, TheFaultSettingSpoilsRepliesOfEachKindAndOnlyWhenGiven) {
    WebForm form;
    form.AddField(std::string(200, 'x'), "");
    auto sendWith = [&](const std::string& faults) {
        LaunchOptions options = test::DefaultOptions();
        options.settings = {{"NET_FAULTS", faults}, {"NET_FAULTS_DELAY", "2"}};
        test::Restart(options);
        const Ptr<WebRequest> request = WebRequest::Post(Address("http", "/"), form);
        request->Send();
        EXPECT_TRUE(test::StepUntil([&] { return request->IsDone(); }, 3));
        return request;
    };

    const std::string reply = sendWith("")->Text();
    EXPECT_EQ(reply, "POST " + std::string(200, 'x') + "=");
    EXPECT_EQ(sendWith("drop=100")->Error(), "Connection reset by peer");
    EXPECT_NE(sendWith("garble=100")->Text(), reply);
    EXPECT_LT(sendWith("cut=100")->Data().size(), reply.size());
    EXPECT_EQ(sendWith("drop=0,unknown=5")->Text(), reply);

    EXPECT_EQ(sendWith("delay=100")->Text(), reply);
    EXPECT_GE(Time::PreciseRealTime(), 1);
}

TEST_F(NetTest, ASocketReceivesFramesInOrderUntilItIsCut) {
    WatchedSocket stranger(Address("ws", "/?stranger"));
    EXPECT_THAT(stranger.After(1), testing::ElementsAre(testing::StartsWith("failed")));

    WatchedSocket admitted(Address("ws", "/?friend"));
    ASSERT_THAT(admitted.After(1), testing::ElementsAre("opened"));
    server.Push(kChannel + 1, ToBytes("not ours"));
    server.Push(kChannel, ToBytes("one"));
    server.Push(kChannel, ToBytes("two"));
    EXPECT_THAT(admitted.After(3), testing::ElementsAre("opened", "one", "two"));

    server.Disconnect(kChannel);
    EXPECT_THAT(admitted.After(4).back(), testing::StartsWith("failed"));
    EXPECT_FALSE(admitted.socket->IsOpen());
}

// Without the hold, the frame's reader raced the game's loop, and a frame pushed on one frame arrived on that one or a
// later one by the threads' timing.
TEST_F(NetTest, AFramePushedByAServerThatHoldsTheClockIsPendingUntilTheSocketHasReadIt) {
    server.HoldClientsClock();
    WatchedSocket admitted(Address("ws", "/?friend"));
    ASSERT_THAT(admitted.After(1), testing::ElementsAre("opened"));

    server.Push(kChannel + 1, ToBytes("not ours"));
    server.Push(kChannel, ToBytes("one"));
    server.Push(kChannel, ToBytes("two"));
    // Nothing is asked of the count straight after the pushes: the socket's reader may already have taken both.
    ASSERT_TRUE(PendingWork::WaitForAll(2));
    admitted.socket->DispatchEvents();
    EXPECT_THAT(admitted.seen, testing::ElementsAre("opened", "one", "two")) << "read before the clock went on";

    server.Disconnect(kChannel);
    EXPECT_THAT(admitted.After(4).back(), testing::StartsWith("failed"));
    server.Push(kChannel, ToBytes("to nobody"));
    EXPECT_TRUE(PendingWork::WaitForAll(2)) << "a frame that no socket will read holds nothing";
}

TEST(Tls, AnUntrustedCertificateIsRefused) {
    std::signal(SIGPIPE, SIG_IGN);
    const test::SilentPort peer;
    std::jthread first(AcceptWithSelfSignedCertificate, std::cref(peer));
    EXPECT_THAT(Finish(WebRequest::Get(Concat("https://127.0.0.1:", peer.port)))->Error(),
                testing::ContainsRegex("[Cc]ert"));

    std::jthread second(AcceptWithSelfSignedCertificate, std::cref(peer));
    WatchedSocket socket(Concat("wss://127.0.0.1:", peer.port, "/"));
    EXPECT_THAT(socket.After(1), testing::ElementsAre(testing::HasSubstr("certificate")));
}

} // namespace
} // namespace velmora

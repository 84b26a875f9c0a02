#pragma once

#include "backend/ContentFiles.h"
#include "backend/Feature.h"
#include "backend/ObjectStore.h"
#include "backend/server/HttpServer.h"
#include "engine/net/WebForm.h"
#include "platform/ByteProtector.h"

namespace velmora {
class SocketMessage;
}

namespace velmora::backend {

/// The game's peer: the web API, the content files and the realtime socket, on one port and a thread of its own.
class Backend {
public:
    struct Options {
        std::string address = "127.0.0.1";
        /// 0 takes any free port.
        uint16_t port = 0;
        std::filesystem::path databaseFile;
        std::filesystem::path contentFolder = ContentFiles::DefaultFolder();
        /// How clients reach this server, such as "https://example.com". When empty, each request says.
        std::string publicAddress;
        /// Addresses the web shop's pages at the address and port that this server listens on, so that a browser
        /// can open them where the public address is a name that only the game resolves.
        bool pagesAtListeningAddress = false;
        /// How the shop offers the web store to every player: 0 not at all, 1 as a choice at purchase, 2 with a web
        /// button of its own. When absent, each player's store country decides.
        std::optional<int32_t> webstorePurchaseFlow;
        std::string protectionKey = ByteProtector::ConfiguredKey();
        /// Publishes a schedule written afresh each day; without it, the schedule is that of the published content.
        ContentFiles::ScheduleWriter scheduleWriter;
        RivalSettings rivals;
        /// What one client address may hold of the server's connections.
        HttpServer::Limits connectionLimits;
        /// The key that the object store's signed writes must be made with; empty, it takes none.
        ObjectStore::Keys storageKeys;
        ObjectStore::Quota uploadQuota;
        /// Told of each API call that can be read, with its path and its fields as the client sent them: a trace of
        /// what the clients ask, on the server's own thread.
        std::function<void(std::string_view path, const WebForm& fields)> heard;
        /// Does the timed work every second of the machine's clock. Without it, whoever owns the server calls
        /// `RunTimedWork`, as a game on a stepped clock does at each second of its own.
        bool ticksOnItsOwn = true;
        /// The accounts whose chat lines the server takes as fast as they come, past the limit on how fast a member
        /// writes. Only code that makes a server sets it, never its command line: a test's teammate who floods the
        /// chat, to see that the game keeps up with what a flood brings. Unset, every member is held to the limit.
        std::function<bool(AccountId)> chatWritersUnlimited;
        /// Each frame pushed holds the stepped clock of this process until its socket has read it: for a server inside
        /// the game's own process.
        bool holdsClientsClock = false;
    };

    /// Serves from now until it is destroyed. Throws when the database or the port cannot be opened.
    explicit Backend(Options options);

    uint16_t Port() const { return _server->Port(); }

    /// Sends the message to the account's open sockets. Safe on any thread.
    void Push(AccountId account, const SocketMessage& message);

    /// Runs the features' timed work now, as the server does every second, and waits for it.
    void RunTimedWork();

private:
    HttpReply Serve(const HttpRequest& request);
    std::optional<AccountId> AdmitSocket(const HttpRequest& request);
    /// The account whose session the request's "Authorization" header carries, outside the API's calls.
    std::optional<AccountId> SessionAccount(const HttpRequest& request);
    void Tick();
    Ptr<KorrinApiResponseJson> Answer(const Endpoint& endpoint, const HttpRequest& request,
                                      std::vector<int64_t> pathNumbers);
    /// `protectedFields` is the Base64 text of the protected, URL-encoded fields.
    Call OpenCall(const HttpRequest& request, std::string_view protectedFields);

    Options _options;
    ByteProtector _protector;
    ContentFiles _content;
    Database _database;
    ObjectStore _objects{_database, _options.storageKeys, _options.uploadQuota};
    /// Last, so that it stops before anything that its handlers use is gone.
    std::optional<HttpServer> _server;
};

} // namespace velmora::backend

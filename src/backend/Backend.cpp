/*
 * Answers HTTP requests and admits sockets for the registered features, over one database. `Serve`
 * routes a request to the content files, a feature's pages, the object store or an API endpoint.
 * For an endpoint, `OpenCall` unprotects the fields into a `Call`, `Answer` runs the handler in a
 * transaction, and the reply goes back protected, as Base64. `Tick` runs the features' timed work
 * in a transaction of its own. Messages to clients leave through `Push`.
 */
#include "backend/Backend.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/crypto/Base64.h"
#include "messages/app/SocketMessages.h"
#include "messages/base/Json.h"

namespace velmora::backend {
namespace {

constexpr std::string_view kSocketPath = "/api/3001/v1/ws";
constexpr std::chrono::milliseconds kTickInterval{1000};

/// Whether the path is the pattern's, each "{}" of the pattern standing for a whole number, which go to `numbers`.
bool Matches(std::string_view pattern, std::string_view path, std::vector<int64_t>& numbers) {
    numbers.clear();
    // Each round takes the literal text before a "{}" and then the number up to the next slash.
    // With "/team/{}/member/{}" and "/team/12/member/7", the first round cuts "/team/" and "12",
    // the second "/member/" and "7"; both texts are then empty and `numbers` holds 12 and 7.
    while (!pattern.empty()) {
        const size_t hole = pattern.find("{}");
        if (hole == std::string_view::npos) {
            return pattern == path;
        }
        if (!path.starts_with(pattern.substr(0, hole))) {
            return false;
        }
        path.remove_prefix(hole);
        pattern.remove_prefix(hole + 2);
        const size_t end = std::min(path.find('/'), path.size());
        const std::optional<int64_t> number = ParseInt64(path.substr(0, end));
        if (!number) {
            return false;
        }
        numbers.push_back(*number);
        path.remove_prefix(end);
    }
    // The pattern ended in a "{}", so text left in the path, such as a further "/edit", means no
    // match.
    return path.empty();
}

const Endpoint* FindEndpoint(std::string_view path, std::vector<int64_t>& numbers) {
    for (const RegisteredFeature& registered : Features()) {
        for (const Endpoint& endpoint : registered.feature.endpoints) {
            // The first match wins, in the order of the features and of their endpoints. A failed
            // match may leave numbers behind, but the next one clears them, so `numbers` counts
            // only when an endpoint is returned.
            if (Matches(endpoint.path, path, numbers)) {
                return &endpoint;
            }
        }
    }
    return nullptr;
}

const Pages* FindPages(std::string_view path) {
    for (const RegisteredFeature& registered : Features()) {
        for (const Pages& pages : registered.feature.pages) {
            if (path.starts_with(pages.rootPath)) {
                return &pages;
            }
        }
    }
    return nullptr;
}

Ptr<KorrinApiResponseJson> Refusal(std::string errorMessage) {
    auto reply = New<KorrinApiResponseJson>();
    reply->errorMessage = std::move(errorMessage);
    return reply;
}

} // namespace

// The members are built from `_options`, since the parameter has been moved from by then; that
// needs `_options` to stay declared before them.
Backend::Backend(Options options)
    : _options(std::move(options)),
      _protector(_options.protectionKey),
      _content(_options.contentFolder, _options.scheduleWriter),
      _database(_options.databaseFile) {
    // The scripts run at every start, so each schema must also accept a database file that already
    // has its tables. One transaction means that a failing script leaves none of them half
    // applied.
    Database::Transaction transaction(_database);
    _database.ExecuteScript(Accounts::kSchema);
    _database.ExecuteScript(ObjectStore::kSchema);
    for (const RegisteredFeature& registered : Features()) {
        _database.ExecuteScript(registered.feature.schema);
    }
    transaction.Commit();

    // The server starts only after the schemas are committed, because its handlers use those
    // tables.
    _server.emplace(_options.address, _options.port,
                    HttpServer::Handlers{.request = std::bind_front(&Backend::Serve, this),
                                         .socket = std::bind_front(&Backend::AdmitSocket, this)},
                    _options.connectionLimits);
    if (_options.ticksOnItsOwn) {
        _server->Every(kTickInterval, [this] { Tick(); });
    }
    if (_options.holdsClientsClock) {
        _server->HoldClientsClock();
    }
}

void Backend::RunTimedWork() {
    // The work goes through the server instead of calling `Tick` here, as `Tick` shares the
    // database with the request handlers.
    _server->RunAndWait([this] { Tick(); });
}

void Backend::Tick() {
    try {
        Database::Transaction transaction(_database);
        // The `backend::` is needed: inside the class, plain `Tick` names the method, not the
        // struct. `now` is read once, so every feature and the object store work with the same
        // second.
        backend::Tick tick{.database = _database,
                           .now = Clock::UnixSeconds(),
                           .push = [this](AccountId account, const SocketMessage& message) { Push(account, message); },
                           .rivals = _options.rivals,
                           .isOnline = [this](AccountId account) { return _server->HasSocket(account); }};
        for (const RegisteredFeature& registered : Features()) {
            if (registered.feature.tick) {
                registered.feature.tick(tick);
            }
        }
        _objects.Expire(tick.now);
        transaction.Commit();
    } catch (const std::exception& error) {
        // An error in one feature skips the commit, so the work of all the features in this tick
        // is dropped together. It is logged and goes no further, and a later tick can try again.
        Log::Error("The backend's timed work failed: {0}", error.what());
    }
}

void Backend::Push(AccountId account, const SocketMessage& message) {
    _server->Push(account, _protector.Protect(message.Serialize(), "frame"));
}

HttpReply Backend::Serve(const HttpRequest& request) {
    // The order matters: content, pages and stored objects are tried before the endpoints, so an
    // endpoint whose path falls under one of them would not be reached.
    if (request.path.starts_with(ContentFiles::kRootPath)) {
        return _content.Serve(request);
    }
    if (const Pages* pages = FindPages(request.path)) {
        return pages->serve(request, _database, Clock::UnixSeconds());
    }
    if (ObjectStore::Handles(request)) {
        return _objects.Serve(request, Clock::UnixSeconds(), SessionAccount(request));
    }
    std::vector<int64_t> numbers;
    const Endpoint* endpoint = FindEndpoint(request.path, numbers);
    if (!endpoint) {
        return {.status = HttpStatus::NotFound};
    }
    // An unknown path has been answered with `NotFound` by now, so this reply tells the client
    // that the path exists but takes only POST.
    if (request.method != "POST") {
        return {.status = HttpStatus::MethodNotAllowed};
    }
    const std::string json = Json::ToJson(Answer(*endpoint, request, std::move(numbers)));
    return {.body = Base64::Encode(_protector.Protect(AsBytes(json), "reply"))};
}

std::optional<AccountId> Backend::AdmitSocket(const HttpRequest& request) {
    return request.path == kSocketPath ? SessionAccount(request) : std::nullopt;
}

std::optional<AccountId> Backend::SessionAccount(const HttpRequest& request) {
    const std::string credential = request.Header("authorization");
    if (!credential.starts_with(kSocketCredentialScheme)) {
        return std::nullopt;
    }
    try {
        // The header carries the same protected fields as an API call's "q". Fields that cannot be
        // read, an unknown token, a moved account and one being deleted all count as no session.
        return OpenCall(request, std::string_view(credential).substr(kSocketCredentialScheme.size())).SignedInAccount();
    } catch (const RequestError&) {
        return std::nullopt;
    }
}

Ptr<KorrinApiResponseJson> Backend::Answer(const Endpoint& endpoint, const HttpRequest& request,
                                           std::vector<int64_t> pathNumbers) {
    try {
        Call call = OpenCall(request, WebForm::Parse(request.body).Find("q").value_or(""));
        // Runs only once the fields have been read, but before the handler, so it also hears calls
        // that the handler refuses.
        if (_options.heard) {
            _options.heard(request.path, call.Fields());
        }
        call.pathNumbers = std::move(pathNumbers);
        call.isOnline = [this](AccountId account) { return _server->HasSocket(account); };
        Database::Transaction transaction(_database);
        const Ptr<KorrinApiResponseJson> reply = endpoint.handle(call);
        // Sockets are closed and messages sent only after the commit, so clients never hear of
        // changes that were undone. A handler that throws skips all of this.
        transaction.Commit();
        for (const AccountId account : call.socketsToEnd) {
            _server->Disconnect(account);
        }
        for (const auto& [account, message] : call.pushes) {
            Push(account, *message);
        }
        // A handler may also report failure by filling `errorMessage` itself; unlike a thrown
        // `RequestError`, that keeps its changes and its pushes.
        reply->success = reply->errorMessage.empty();
        return reply;
    } catch (const RequestError& error) {
        return Refusal(error.what());
    }
}

Call Backend::OpenCall(const HttpRequest& request, std::string_view protectedFields) {
    const Bytes fields = _protector.Unprotect(DecodeBase64Field("q", protectedFields));
    // Empty fields are refused along with unreadable ones, so even a call without parameters must
    // send at least one field.
    if (fields.empty()) {
        throw RequestError("The request cannot be read");
    }
    const std::string address = _options.publicAddress.empty() ? "http://" + request.host : _options.publicAddress;
    Call call(WebForm::Parse(AsText(fields)), _database, _content, address, request.client);
    call.rivals = _options.rivals;
    call.pageAddress = _options.pagesAtListeningAddress ? Concat("http://", _options.address, ":", Port()) : address;
    call.webstorePurchaseFlow = _options.webstorePurchaseFlow;
    call.writesChatUnlimited = _options.chatWritersUnlimited;
    return call;
}

} // namespace velmora::backend

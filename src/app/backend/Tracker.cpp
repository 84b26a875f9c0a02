/*
 * Carries a call to the backend from a filled form to a reply of the class that the caller wants.
 * Parallel and serial sends meet in one coroutine, which posts, waits frame by frame and lets the
 * reply handler turn the outcome into an object. Transport failures, HTTP errors and bodies that
 * cannot be decoded become replies with an error text, so callers have one path to handle. The
 * session and the player are read from the app state, which may be absent, hence the null checks.
 */
#include "app/backend/Tracker.h"

#include "app/App.h"
#include "app/backend/AnalyticsEntries.h"
#include "app/backend/BackendAddress.h"
#include "app/backend/RemoteContextDownloader.h"
#include "app/state/GameState.h"
#include "core/routines/CoroutineHelper.h"
#include "engine/core/Log.h"
#include "engine/crypto/Base64.h"
#include "engine/net/Network.h"
#include "engine/net/WebRequest.h"
#include "messages/app/AppStateMessage.h"
#include "messages/app/SocketMessages.h"
#include "messages/base/Json.h"
#include "services/native/KorrinRequest.h"
#include "services/native/RoRaz.h"
#include "services/time/TimeUtils.h"

namespace velmora {
namespace {

Global<Tracker> tracker;

// The two known errors get fixed texts. Others keep their detail after a space: "refused" gives
// "-8001 network refused", and an empty error gives just "-8001 network".
std::string ConnectionErrorText(const std::string& error) {
    if (error == WebRequest::kTimeoutError) {
        return Tracker::ErrorTimeout;
    }
    if (error == WebRequest::kHostNotFoundError) {
        return Tracker::ErrorDns;
    }
    return Concat(Tracker::ErrorNetwork, error.empty() ? "" : " ", error);
}

} // namespace

Tracker& Tracker::Instance() {
    return *tracker;
}

Tracker::Tracker() : _remoteContext(New<RemoteContextDownloader>()), _entries(New<AnalyticsEntries>()) {}

Ptr<AppStateMessage> Tracker::State() {
    return App::State();
}

Ptr<UserStateMessage> Tracker::User() {
    return State() ? State()->user : nullptr;
}

std::string Tracker::SessionToken() {
    return State() ? State()->sessionToken : "";
}

std::string Tracker::SessionCredential() {
    if (SessionToken().empty()) {
        return {};
    }
    // The token is not sent bare: it goes through the same form encoding as a call's fields, and
    // the resulting "q" field becomes the credential.
    KorrinRequest fields;
    fields.AddField("st", SessionToken());
    const std::optional<std::string> credential = fields.ToWWWForm().Find("q");
    return credential ? Concat(kSocketCredentialScheme, *credential) : std::string();
}

void Tracker::SetSessionToken(const std::string& token) {
    if (State()) {
        State()->sessionToken = token;
    }
}

std::string Tracker::ReadSessionToken() {
    return IsEnabled() ? SessionToken() : "";
}

std::string Tracker::UserID() {
    return State() ? State()->userID : "";
}

bool Tracker::IsReadEnabled() {
    return !ReadSessionToken().empty();
}

bool Tracker::IsEnabled() {
    return !Instance()._disabled;
}

bool Tracker::IsBackendReachable() {
    if (BackendAddress::IsOff() || !Network::IsReachable()) {
        return false;
    }
    const std::optional<int64_t> since = Instance()._unreachableSince;
    // With a failure at 1000, the answer is false up to 1029 and true from 1030. The last test
    // covers a clock that was set back: at 400 the difference is negative, and without it the wait
    // would last until 1030 came round again.
    return !since || TimeUtils::Now() - *since >= kUnreachableSeconds || TimeUtils::Now() < *since;
}

// Does not look at the disabled flag, so after an account move this can still be true while
// IsReadEnabled is false.
bool Tracker::LoggedIn() {
    return GameState::IsInitialized() && !SessionToken().empty();
}

void Tracker::OnUserReplaced() {
    _entries->ForgetSessionStart();
}

std::string Tracker::EncodeEntries() {
    return _entries->Encode();
}

void Tracker::ProcessRemoteContext(const LoginResponseJson& reply) {
    _remoteContext->ProcessRemoteContext(reply);
}

void Tracker::LoadRuntimeContextPath(const std::string& path) {
    _remoteContext->LoadRuntimeContextPath(path);
}

bool Tracker::IsProcessingRemotePaths() const {
    return _remoteContext->IsProcessingRemotePaths();
}

void Tracker::SendParallel(const std::string& endpoint, const KorrinRequest& form, ReplyHandler handler) {
    CoroutineHelper::StartCoroutine(Request(endpoint, form, std::move(handler)));
}

void Tracker::SendSerial(const std::string& endpoint, const KorrinRequest& form, ReplyHandler handler) {
    // The refusal is delivered at once, before this call returns, and leaves the flag alone, since
    // it belongs to the request still in flight.
    if (_pending) {
        Log::Info("API Error {0} : Pending Serial Request", endpoint);
        return handler.deliver(handler.Failure(ErrorPendingRequest));
    }
    _pending = true;
    handler.deliver = Bind(this, [this, deliver = handler.deliver](Ptr<KorrinApiResponseJson> reply) {
        // Cleared before the caller's callback runs, so that the callback may itself start the
        // next serial request.
        _pending = false;
        deliver(reply);
    });
    SendParallel(endpoint, form, std::move(handler));
}

// The parameters are taken by value because the coroutine lives on over many frames, after the
// caller's own strings and form may be gone.
Routine Tracker::Request(std::string endpoint, KorrinRequest form, ReplyHandler handler) {
    if (BackendAddress::IsOff() || !Network::IsReachable()) {
        Log::Info("API Error {0} : No Network Reachability", endpoint);
        handler.deliver(handler.Failure(ErrorNoNetworkReachability));
        co_return;
    }
    const Ptr<WebRequest> request = WebRequest::Post(BackendAddress::Api(endpoint), form.ToWWWForm());
    request->SetTimeout(ApiTimeout);
    request->Send();
    while (!request->IsDone()) {
        co_yield NextFrame();
    }
    // Recorded before delivery, so a callback that asks IsBackendReachable already sees the
    // outcome of this request.
    Instance()._unreachableSince = request->GetResult() == WebRequest::Result::ConnectionError
                                       ? std::optional<int64_t>(TimeUtils::Now())
                                       : std::nullopt;
    handler.deliver(handler.ReplyOf(endpoint, *request));
}

Ptr<KorrinApiResponseJson> Tracker::ReplyHandler::Failure(std::string errorMessage) const {
    Ptr<KorrinApiResponseJson> reply = create();
    reply->errorMessage = std::move(errorMessage);
    return reply;
}

Ptr<KorrinApiResponseJson> Tracker::ReplyHandler::ReplyOf(const std::string& endpoint,
                                                          const WebRequest& request) const {
    if (!request.Succeeded()) {
        Log::Info("API Error {0} : {1}", endpoint, request.FailureText());
        // A status code exists only when the server answered: 503 gives "-9503 http". Other
        // failures are described by the connection error.
        const bool isHttpError = request.GetResult() == WebRequest::Result::ProtocolError;
        return Failure(isHttpError ? Format(ErrorHttpError, request.ResponseCode())
                                   : ConnectionErrorText(request.Error()));
    }
    const std::string body = request.Text();
    // Base64, JSON and field errors that throw end here as a failure reply. Let out, they would
    // end the coroutine before delivery, and a serial request would stay pending.
    try {
        return Decode(body);
    } catch (const std::exception& error) {
        Log::Info("API Error {0} : Caught Exception: {1} - ({2}): {3}", endpoint, error.what(), body.size(), body);
        return Failure(Concat(ErrorException, error.what()));
    }
}

// Undoes the layers in order: Base64, then RoRaz, then JSON. Each step checks its result before
// the next, and an empty body is reported as unknown instead of as a failed decode.
Ptr<KorrinApiResponseJson> Tracker::ReplyHandler::Decode(const std::string& body) const {
    const Bytes scrambled = Base64::Decode(body);
    if (scrambled.empty()) {
        return Failure(ErrorUnknown);
    }
    const Bytes text = RoRaz::Unprocess(scrambled);
    if (text.empty()) {
        Log::Info("Could not decrapt response data from encoded: {0}", body);
        return Failure(ErrorDecraption);
    }
    const Json json = Json::Parse(AsText(text));
    if (!json.IsObject()) {
        return Failure(ErrorUnknown);
    }
    Ptr<KorrinApiResponseJson> reply = create();
    json.ReadInto(*reply);
    return reply;
}

} // namespace velmora

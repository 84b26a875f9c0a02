#pragma once

#include "app/backend/ClientEventData.h"
#include "engine/core/Delegate.h"
#include "messages/backend/KorrinApiResponseJson.h"
#include "services/native/KorrinRequest.h"

#include <optional>

namespace velmora {

class AnalyticsEntries;
class AppStateMessage;
class ClientEvent;
class LoginResponseJson;
class PreLoginResponseJson;
class RemoteContextDownloader;
class Routine;
class TcfInfoMessage;
class UserStateMessage;
class WebRequest;

/// The one client of the backend's web API: the transport that every feature posts through, login and sync, the
/// analytics event queue, and the account calls. Main thread only.
class Tracker : public Object {
public:
    /// Told whether the sync succeeded, whether the server's player replaced ours, and whether the account has moved.
    using SyncCallback = Action<bool, bool, bool>;

    static constexpr int ApiTimeout = 30;
    /// After a request finds no backend, it counts as out of reach this long; then the next request tries again.
    static constexpr int64_t kUnreachableSeconds = 30;

    static constexpr char ErrorUnknown[] = "-8000 unknown";
    static constexpr char ErrorNetwork[] = "-8001 network";
    static constexpr char ErrorDecraption[] = "-8002 decraption";
    static constexpr char ErrorException[] = "-8002 exception ";
    static constexpr char ErrorTimeout[] = "-8003 timeout";
    static constexpr char ErrorDns[] = "-8004 dns error";
    static constexpr char ErrorPendingRequest[] = "-8005 pending request";
    static constexpr char ErrorHttpError[] = "-9{0} http";
    static constexpr char ErrorNoNetworkReachability[] = "-10 no network reachability";

    static Tracker& Instance();

    Tracker();

    /// These three are empty when there is none. `ReadSessionToken` is also empty once the client is disabled.
    static std::string SessionToken();
    static std::string ReadSessionToken();
    static std::string UserID();
    /// The value of the header "Authorization" that proves the session to the backend outside its calls, for its
    /// socket and its uploads, where a URL would leave it in proxies' logs; empty without a session.
    static std::string SessionCredential();
    static void SetSessionToken(const std::string& token);
    static bool IsReadEnabled();
    /// False for the rest of the run once this device has taken over another account.
    static bool IsEnabled();
    static bool LoggedIn();
    /// Whether the backend can be spoken to: there is one, the device has a way to it, and no request has lately
    /// failed to reach it. A saved session and a device that reports a network say nothing of a backend that is down.
    static bool IsBackendReachable();
    static Ptr<AppStateMessage> State();
    static Ptr<UserStateMessage> User();

    /// Posts the form to a path of the backend, such as "/api/3001/v1/teams". The callback is called exactly once, and
    /// never with null: a failure is a reply whose `success` is false.
    template <class T = KorrinApiResponseJson>
    void ExecuteParallelRequest(const std::string& endpoint, const KorrinRequest& form,
                                std::type_identity_t<Action<Ptr<T>>> callback = nullptr) {
        SendParallel(endpoint, form, ReplyTo<T>(std::move(callback)));
    }

    /// The same, but refused with `ErrorPendingRequest` while another serial request is in flight.
    template <class T = KorrinApiResponseJson>
    void ExecuteSerialRequest(const std::string& endpoint, const KorrinRequest& form,
                              std::type_identity_t<Action<Ptr<T>>> callback = nullptr) {
        SendSerial(endpoint, form, ReplyTo<T>(std::move(callback)));
    }

    /// The callback gets null when the client is disabled.
    void PreLogin(Action<Ptr<PreLoginResponseJson>> callback);
    void Login(Action<bool> callback = nullptr);
    /// Saves locally, at once when `sync` is set, and sends the player, the analytics entries and the queued events.
    void SendUserData(bool sync, SyncCallback callback = nullptr);
    /// Whether the server's player may replace ours now: not in the middle of a puzzle.
    static bool CanHaveSyncError();
    void OnUserReplaced();

    /// Queues an analytics event whose values are d1, d2 and so on. Pass a `ClientEventData` for gaps or notes.
    template <class... Values>
    void AddClientEvent(const std::string& category, const Values&... values) {
        AddClientEvent(category, ClientEventData(values...));
    }
    void AddClientEvent(const std::string& category, const ClientEventData& data);

    template <class... Values>
    void TrackClientError(const std::string& context, const Values&... values) {
        AddClientError(context, ClientEventData(context, values...));
    }

    static std::string EncodeEvents(const std::vector<Ptr<ClientEvent>>& events);
    std::string EncodeEntries();

    /// Except where a callback can say false, the account calls do nothing when disabled or without a session.
    void UpdateDevicePushTokens();
    void SendUserTracking(const std::string& attributionId, int attStatus, const Ptr<TcfInfoMessage>& tcfInfo,
                          Action<bool> callback);
    void RecordStoreReviewClick(const std::string& type, const std::string& status = {},
                                std::optional<bool> updated = {}, const std::string& data = {});
    /// The callback gets the code and the seconds it has left, or nothing and 0.
    void GetTransferCode(Action<std::string, int> callback);
    void PollForAccountTransfer(Action<bool> callback);
    /// The callback gets the outcome and the error text.
    void TransferAccount(const std::string& code, bool applyChange, Action<bool, std::string> callback);
    /// The callback gets the code and the seconds it has left, or 0 and 0.
    void GetDeletionCode(Action<int, int> callback);
    /// On failure the callback gets a new code and the seconds it has left.
    void ConfirmDeletion(int code, Action<int, int> failureCallback);
    void CancelDeletion(const std::string& reference, Action<bool> callback);
    void ConnectSocialAccount(const std::string& accountId, const std::string& accessToken, Action<bool> callback);
    void DisconnectSocialAccount(Action<bool> callback);

    void ProcessRemoteContext(const LoginResponseJson& reply);
    /// Downloads one more content file: a room's data.
    void LoadRuntimeContextPath(const std::string& path);
    bool IsProcessingRemotePaths() const;

private:
    /// Makes replies of the class that a caller wants, and hands them over.
    struct ReplyHandler {
        Ptr<KorrinApiResponseJson> (*create)();
        Action<Ptr<KorrinApiResponseJson>> deliver;

        Ptr<KorrinApiResponseJson> Failure(std::string errorMessage) const;
        Ptr<KorrinApiResponseJson> ReplyOf(const std::string& endpoint, const WebRequest& request) const;
        Ptr<KorrinApiResponseJson> Decode(const std::string& body) const;
    };

    template <class T>
    static ReplyHandler ReplyTo(Action<Ptr<T>> callback) {
        return {[]() -> Ptr<KorrinApiResponseJson> { return New<T>(); },
                [callback](Ptr<KorrinApiResponseJson> reply) { callback.InvokeIfSet(reply.As<T>()); }};
    }

    void SendParallel(const std::string& endpoint, const KorrinRequest& form, ReplyHandler handler);
    void SendSerial(const std::string& endpoint, const KorrinRequest& form, ReplyHandler handler);
    static Routine Request(std::string endpoint, KorrinRequest form, ReplyHandler handler);

    Routine FetchAppsid(Action<bool> loginCallback);
    bool HandleLoginReply(LoginResponseJson& reply, int64_t askedAt);
    /// Answers whether the server's player replaced ours.
    bool HandleSyncReply(LoginResponseJson& reply, bool sync, const std::vector<Ptr<ClientEvent>>& legacyEvents,
                         int64_t askedAt);
    void AddClientError(const std::string& context, ClientEventData data);

    bool _disabled = false;
    bool _pending = false;
    /// When a request last failed to reach the backend; cleared by any answer, even an error's.
    std::optional<int64_t> _unreachableSince;
    bool _fetchingAndroidAppID = false;
    int64_t _lastUpdatedPushTokenTime = 0;
    std::vector<Ptr<ClientEvent>> _preInitEvents;
    Ptr<RemoteContextDownloader> _remoteContext;
    Ptr<AnalyticsEntries> _entries;
};

} // namespace velmora

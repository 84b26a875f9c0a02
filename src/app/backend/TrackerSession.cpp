/*
 * Logs the player in and syncs the player's data with the backend: each call gathers its fields
 * into a form, posts it and applies the reply to the shared app state. SendUserData needs a
 * session and goes through Login first when there is none; Login in turn waits in a routine until
 * the device has its appsid. Both reply handlers turn an unreadable player into a failure before
 * they store anything from the reply. They then store session and config, and give way to the
 * server's player when a conflict is taken.
 */
#include "app/backend/Tracker.h"

#include "app/App.h"
#include "app/backend/ServerPlayer.h"
#include "app/backend/WebstoreClient.h"
#include "app/bridges/AttributionManager.h"
#include "app/control/ApplicationController.h"
#include "app/state/GameState.h"
#include "config/experiments/Experiment.h"
#include "config/game/AppConfig.h"
#include "config/player/PlayerEvents.h"
#include "core/routines/CoroutineHelper.h"
#include "engine/app/Preferences.h"
#include "engine/core/Log.h"
#include "engine/crypto/Base64.h"
#include "home/HomeController.h"
#include "leaderboards/LeaderboardsService.h"
#include "messages/app/AppStateMessage.h"
#include "messages/app/ClientEvent.h"
#include "messages/backend/AccountReplies.h"
#include "messages/base/Json.h"
#include "messages/user/UserStateMessage.h"
#include "profile/ProfileGates.h"
#include "services/WireText.h"
#include "services/device/DeviceUtils.h"
#include "services/telemetry/Breadcrumbs.h"
#include "services/time/TimeUtils.h"

namespace velmora {
namespace {

using Events = std::vector<Ptr<ClientEvent>>;

void AddDeviceInfo(KorrinRequest& form) {
    DeviceUtils& device = DeviceUtils::Instance();
    form.AddField("asid", device.Asid());
    form.AddField("aaid", device.AdvertisingId());
    form.AddField("appsid", device.Appsid());
    form.AddField("cv", GameState::Version());
    form.AddField("sv", device.OSVersion());
    form.AddField("hw", device.Model());
    form.AddField("loc", device.LocaleCode());
    form.AddField("scc", device.StoreCountryCode());
    form.AddField("afid", AttributionManager::AttributionId());
    form.AddField("tz", TimeUtils::LocalTimeZoneOffset());
}

std::string EncodeSocialData() {
    return LeaderboardsService::EncodeSocialData();
}

void AddSession(KorrinRequest& form, bool reportFailure) {
    form.AddField("st", Tracker::SessionToken());
    form.AddField("entries", Tracker::Instance().EncodeEntries());
    if (!ProfileGates::HasSocialData()) {
        return;
    }
    // Social data is optional: if encoding throws, the request still goes out without the field.
    // Login also reports the failure to telemetry, while SendUserData only logs it.
    try {
        form.AddField("socialData", EncodeSocialData());
    } catch (const std::exception& error) {
        Log::Exception(error, "Failed to encode social data");
        if (reportFailure) {
            Breadcrumbs::ReportError(Format("Failed to encode social data {0}", error.what()));
        }
    }
}

/// A login sends its version among the device's fields, and so passes none here.
void AddUserState(KorrinRequest& form, const std::string& clientVersion) {
    form.AddField("d", "0");
    form.AddField("userData", Base64::Encode(Tracker::User()->Serialize()));
    form.AddField("userDataVersion", AppConfig::GetTrackerDataVersion(*Tracker::User()));
    Json::Array rulesets;
    for (const auto ruleset : AppConfig::ValidRulesets) {
        rulesets.emplace_back(static_cast<int>(ruleset));
    }
    form.AddField("rulesets", Json(std::move(rulesets)));
    form.AddField("timeSinceLastSync", static_cast<int64_t>(Tracker::State()->timeSinceLastSync));
    form.AddFieldIfNotNull("clientVersion", clientVersion);
    form.AddField("overrideUserState", FlagDigit(AppConfig::OVERRIDE_USER_STATE()));
    form.AddField("useDynamicContext", "1");
}

/// Events without a guid cannot be acknowledged, so they leave the queue as they are sent.
Events TakeLegacyEvents(Events& events) {
    Events legacy;
    // The copy must come before the erase. Both use the same test, so each event ends up in
    // exactly one of the two lists, in its old order.
    std::ranges::copy_if(events, std::back_inserter(legacy), &ClientEvent::LegacyEvent);
    std::erase_if(events, std::mem_fn(&ClientEvent::LegacyEvent));
    return legacy;
}

void RemoveAcknowledged(Events& events, const std::vector<std::string>& ackEvents) {
    const OrderedSet<std::string> guids(ackEvents.begin(), ackEvents.end());
    // One acknowledged guid removes every queued copy of it, including those that EncodeEvents
    // skipped as duplicates. With A, A and B queued, an acknowledgement of A leaves only B.
    std::erase_if(events, [&](const Ptr<ClientEvent>& event) { return guids.contains(event->guid); });
}

// Turns a reply that claims success into a failed one, so that the handlers take their failure
// branch and the success flag passed to a sync's callback is false too.
void FailReply(KorrinApiResponseJson& reply) {
    reply.success = false;
    reply.errorMessage = Tracker::ErrorUnknown;
}

/// `askedAt` is the device's time at which the request went out: the skew is learned only from a reply whose round trip
/// that clock measured whole, since a clock moved meanwhile would be taken for the server's.
void StoreSessionAndConfig(const LoginResponseJson& reply, int64_t askedAt) {
    AppStateMessage& state = *Tracker::State();
    state.sessionToken = reply.sessionToken;
    state.lastKnownServerTime = reply.newTs;
    TimeUtils::UpdateTimeSkew(reply.newTs, askedAt, Tracker::ApiTimeout);
    state.userConfig = reply.userConfig;
    App::Config().Reset();
    GameState::Instance().ConvertOldPuzzleEngineToNewRewards(true);
}

void StoreIdentity(const LoginResponseJson& reply) {
    AppStateMessage& state = *Tracker::State();
    // Relies on HandleLoginReply having turned away a reply without a user.
    state.userID = reply.user->id;
    state.supportID = reply.user->code;
    state.deviceID = reply.deviceId;
    Preferences::SetString("CachedSupportID", state.supportID);
}

void ApplyLoginConfig(const UserConfigMessage& config) {
    if (config.requestedStoreReview) {
        Log::Info("Requested Store Review");
    }
    auto& running = AppConfig::Experiments();
    for (const int id : config.disabledExperimentIds) {
        const auto experiment = std::ranges::find(running, id, &Experiment::id);
        // An id that matches no running experiment is skipped, so a repeated id does no harm.
        if (experiment != running.end()) {
            running.erase(experiment);
            Log::Info("Server disabled experiment {0}", id);
        }
    }
}

bool TakesConflict(const LoginResponseJson& reply) {
    // A conflict counts only at a moment when the player can be interrupted. Otherwise it is
    // logged and reported as none, and the local player stays in place.
    const bool conflict = reply.updateConflict && Tracker::CanHaveSyncError();
    if (reply.updateConflict && !conflict) {
        Log::Info("Not a good time to have sync error");
    }
    if (reply.updateOverride) {
        Log::Info("User Data Overridden");
    }
    return conflict;
}

void AdoptServerPlayer(const LoginResponseJson& reply, bool saveSynchronously) {
    // If no player can be decoded, the local one stays, but the save, the refresh of the home
    // screen and the clearing of events still happen.
    if (const Ptr<UserStateMessage> player = DecodeServerPlayer(reply.user)) {
        GameState::Instance().UpdateUser(player, false);
    }
    GameState::Instance().Save(saveSynchronously);
    if (const Ref<HomeController> home = HomeController::Instance()) {
        home->ClearLoadedExpansion();
        home->Setup(false, true);
    }
    // Drops the whole queue, acknowledged or not, so the RemoveAcknowledged that follows in
    // HandleSyncReply finds nothing left.
    Tracker::State()->events.clear();
}

} // namespace

bool Tracker::CanHaveSyncError() {
    if (!ApplicationController::IsInstantiated()) {
        return true;
    }
    const ApplicationController& application = ApplicationController::Instance();
    // A won or lost game allows a sync error even while it still counts as active. A game that is
    // loading or active, and neither won nor lost, does not.
    return !(application.isGameLoading() || application.IsGameActive()) || application.IsGameWonOrLost();
}

void Tracker::PreLogin(Action<Ptr<PreLoginResponseJson>> callback) {
    if (_disabled) {
        // The callback gets null here, so it must check the reply before reading it.
        return callback.InvokeIfSet(nullptr);
    }
    KorrinRequest form;
    AddDeviceInfo(form);
    form.AddField("d", "0");
    ExecuteParallelRequest<PreLoginResponseJson>("/api/3001/v1/prelogin", form, std::move(callback));
}

void Tracker::Login(Action<bool> callback) {
    Log::Info("Tracker.Login");
    // While the appsid is being fetched, a further login is refused at once with false. Only the
    // call that started the fetch has its callback carried through to the real login.
    if (_disabled || _fetchingAndroidAppID) {
        return callback.InvokeIfSet(false);
    }
    if (DeviceUtils::Instance().Appsid().empty()) {
        _fetchingAndroidAppID = true;
        CoroutineHelper::StartCoroutine(FetchAppsid(std::move(callback)));
        return;
    }

    KorrinRequest form;
    AddDeviceInfo(form);
    if (LoggedIn()) {
        AddSession(form, true);
    }
    AddUserState(form, "");
    Log::Info("Starting Login Call");
    const int64_t askedAt = TimeUtils::UnixTime();
    ExecuteSerialRequest<LoginResponseJson>("/api/3001/v3/login", form,
                                            Bind(this, [this, callback, askedAt](Ptr<LoginResponseJson> reply) {
                                                callback.InvokeIfSet(HandleLoginReply(*reply, askedAt));
                                            }));
    GameState::Instance().SaveSync();
}

Routine Tracker::FetchAppsid(Action<bool> loginCallback) {
    while (DeviceUtils::Instance().Appsid().empty()) {
        co_yield NextFrame();
    }
    // Must be cleared before the call to Login, which would otherwise take the fetch as still
    // running and answer false.
    _fetchingAndroidAppID = false;
    Login(loginCallback);
}

bool Tracker::HandleLoginReply(LoginResponseJson& reply, int64_t askedAt) {
    // Checked ahead of the missing user, so that a deletion reply without a player is handled as a
    // deletion and not reported as a failed login. The caller is still told false.
    if (reply.success && (reply.accountDeleted || reply.deletionRequested)) {
        GameState::HandleAccountDeletion(reply.accountDeleted, reply.deletionRequested, reply.deletionReference);
        return false;
    }
    if (reply.success && (!reply.user || HasUnreadablePlayer(reply.user))) {
        FailReply(reply);
    }
    if (!reply.success) {
        // A request already pending and a missing network fail without a telemetry report; the
        // caller still gets false.
        if (reply.errorMessage != ErrorPendingRequest && reply.errorMessage != ErrorNoNetworkReachability) {
            Breadcrumbs::ReportError("Login failed: " + reply.errorMessage);
        }
        return false;
    }

    Log::Info("Login Success");
    StoreIdentity(reply);
    StoreSessionAndConfig(reply, askedAt);
    if (reply.userConfig) {
        ApplyLoginConfig(*reply.userConfig);
    }
    WebstoreClient::Instance().Initialize(reply.webstore);
    ProcessRemoteContext(reply);
    const bool conflict = TakesConflict(reply);
    State()->timeSinceLastSync = 0;
    // An account transfer adopts the server's player even when TakesConflict has put a conflict
    // off, since the two are tested separately.
    if (conflict || reply.accountTransfer) {
        Log::Info(reply.accountTransfer ? "Account Transfer" : "Sync Error");
        AdoptServerPlayer(reply, true);
    }
    Raise(PlayerSynced{});
    return true;
}

void Tracker::SendUserData(bool sync, SyncCallback callback) {
    Log::Info("Tracker.SendUserData");
    if (_disabled) {
        return callback.InvokeIfSet(false, false, false);
    }
    if (!LoggedIn()) {
        return Login(Bind(this, [this, sync, callback](bool loggedIn) {
            // Asking LoggedIn() as well breaks a possible loop: a login that succeeded but left no
            // session would bring SendUserData straight back to Login.
            if (loggedIn && LoggedIn()) {
                SendUserData(sync, callback);
            } else {
                callback.InvokeIfSet(false, false, false);
            }
        }));
    }

    // What the backend is told the player holds is on the disk first: a claim that it hears of, it will not pay
    // again, so a kill before a save written after the post could lose the claim's reward for good.
    GameState::Instance().SaveSync();
    KorrinRequest form;
    AddSession(form, false);
    AddUserState(form, GameState::Version());
    form.AddFieldIfNotNull("events", EncodeEvents(State()->events));
    // Must follow EncodeEvents, or the legacy events would be missing from the form. The copy
    // travels with the reply's callback, so that a failed sync can put them back.
    const Events legacyEvents = TakeLegacyEvents(State()->events);
    const int64_t askedAt = TimeUtils::UnixTime();
    ExecuteSerialRequest<LoginResponseJson>(
        "/api/3001/v1/data", form,
        Bind(this, [this, sync, callback, legacyEvents, askedAt](Ptr<LoginResponseJson> reply) {
            // Runs before the callback because it may turn the reply into a failure, and the
            // callback is passed reply->success as it stands afterwards.
            const bool conflict = HandleSyncReply(*reply, sync, legacyEvents, askedAt);
            callback.InvokeIfSet(reply->success, conflict, reply->accountTransfer);
        }));
}

bool Tracker::HandleSyncReply(LoginResponseJson& reply, bool sync, const Events& legacyEvents, int64_t askedAt) {
    if (reply.success && HasUnreadablePlayer(reply.user)) {
        FailReply(reply);
    }
    if (!reply.success) {
        // A message that begins with a minus sign is reported as a warning, and any other, even an
        // empty one, as an error.
        const auto report = reply.errorMessage.starts_with('-') ? Breadcrumbs::ReportWarning : Breadcrumbs::ReportError;
        report("SendUserData failed: " + reply.errorMessage);
        // Only legacy events need restoring, because those with a guid never left the queue. They
        // go to the front, ahead of whatever was queued while the request was out.
        State()->events.insert(State()->events.begin(), legacyEvents.begin(), legacyEvents.end());
        return false;
    }

    StoreSessionAndConfig(reply, askedAt);
    ProcessRemoteContext(reply);
    const bool conflict = TakesConflict(reply);
    State()->timeSinceLastSync = 0;
    if (conflict) {
        // Here the caller's sync flag decides whether the save is synchronous; a login passes
        // true.
        AdoptServerPlayer(reply, sync);
    }
    RemoveAcknowledged(State()->events, reply.ackEvents);
    return conflict;
}

} // namespace velmora

/*
 * Runs the login, save and sync cycle for the whole run of the app, and passes pauses, quits and
 * replaced players on to the services. Awake logs in; after that Update compares the clock with
 * two deadlines, one for the local file and one for the backend, which SaveInternal and
 * OnSyncFailed move. A successful login and a successful sync both end in OnServerSync, which
 * updates experiments, store and ads and then tells the features through AppSteps.
 */
#include "app/control/AppController.h"

#include "app/App.h"
#include "app/backend/Tracker.h"
#include "app/backend/WebSocketManager.h"
#include "app/content/AppContext.h"
#include "app/control/AppSteps.h"
#include "app/control/ApplicationController.h"
#include "app/control/ConsentChain.h"
#include "app/control/Notifier.h"
#include "app/localization/LocalizationManager.h"
#include "app/state/GameState.h"
#include "app/state/SessionManager.h"
#include "config/experiments/Experiments.h"
#include "config/game/AppConfig.h"
#include "config/player/PlayerEvents.h"
#include "config/player/PlayerWallet.h"
#include "core/events/Listeners.h"
#include "core/routines/CoroutineHelper.h"
#include "engine/app/Application.h"
#include "engine/core/Task.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "messages/app/AppStateMessage.h"
#include "messages/user/UserStateMessage.h"
#include "render/pipeline/CoreRenderer.h"
#include "services/ads/InterstitialManager.h"
#include "services/ads/RewardedVideoManager.h"
#include "services/device/DeviceNotifications.h"
#include "services/haptics/HapticsManager.h"
#include "services/native/RoRaz.h"
#include "services/telemetry/Breadcrumbs.h"
#include "services/telemetry/TelemetrySpan.h"
#include "services/time/TimeUtils.h"
#include "store/StoreManagerCombined.h"
#include "store/StoreManagerWeb.h"
#include "ui/dialogs/MessageViewController.h"

namespace velmora {

namespace {

// In seconds.
constexpr int kLocalSaveInterval = 30;
constexpr int kRemoteSaveInterval = 195;
constexpr int kLoginRetryDelay = 10;
constexpr int kRetryBackoffStep = 7;

void ConvertRewardsToNewEngine() {
    UserWallet().FixBoostInventory();
    GameState::Instance().ConvertOldPuzzleEngineToNewRewards(false);
    App::Context()->ConvertOldPuzzleEngineToNewRewards(false, true);
}

void StartRealtimeFeatures() {
    Log::Info("Initializing secondary API controllers");
    WebSocketManager::Instance().Init();
    AppSteps::RealtimeStarted();
}

// The player can be replaced while no scene controller exists, for example during a login, and
// then there is nothing to refresh.
void RefreshScene() {
    if (ApplicationController::IsInstantiated()) {
        ApplicationController::Instance().RefreshOnSyncError();
    }
}

/// A tutorial once done is not shown again, so its mark goes into the player's file at once: a kill within the
/// local save's interval brought it back at the next start.
void KeepCompletedTutorial(const TutorialCompleted&) {
    if (AppController::IsInstantiated()) {
        AppController::Instance().SaveLocallySoon();
    }
}

LISTEN(TutorialCompleted, 900, "saving", &KeepCompletedTutorial);

} // namespace

void AppController::Awake() {
    // Set before anything else: with both deadlines still at 0, the first Update with a ready game
    // state would start a sync straight away.
    _nextSaveLocal = TimeUtils::Now() + kLocalSaveInterval;
    _nextSaveRemote = TimeUtils::Now() + kRemoteSaveInterval;
    // Subscribed before TryLogin, so that a player or context replaced by the login already
    // reaches these handlers.
    GameState::Instance().OnUserReplaced += Bind(this, &AppController::OnUserReplaced);
    GameState::Instance().OnRemoteContextUpdated += Bind(this, &AppController::OnRemoteContextUpdated);
    HapticsManager::Initialize();
    TryLogin();
    App::Store().Fetch();
    Application::AddQuitGuard(Bind(this, &AppController::OnQuitRequested));
    Log::Info("AppController initialized");

    _consentChain = GetGameObject()->AddComponent<ConsentChain>();
    _consentChain->RequestConsent();
}

void AppController::TryLogin(Action<bool> callback) {
    const Ptr<TelemetrySpan> span = TelemetrySpan::StartSpan("AppController.TryLogin");
    AppSteps::LoggingIn();
    // The closure holds the span until the answer arrives. The caller's callback comes last, so it
    // finds the sync work and the experiments of OnLoginComplete already done.
    Tracker::Instance().Login([span, callback](bool success) {
        span->EndSpan(success ? SpanErrorCode::None : SpanErrorCode::Failure);
        Instance().OnLoginComplete(success);
        callback.InvokeIfSet(success);
    });
}

void AppController::OnLoginComplete(bool success) {
    _saveProblemNotice.OnLoginComplete();
    if (success) {
        OnServerSync();
    } else {
        // After a failed login both deadlines move to 10 s from now. The next attempt then comes
        // from SaveIfNeeded, as a sync.
        _nextSaveLocal = _nextSaveRemote = TimeUtils::Now() + kLoginRetryDelay;
    }
    // Runs after a failed login too, so that a player without a connection still gets the
    // experiments the device can decide on.
    UpdateExperimentsOffline();
    AppSteps::LoggedIn();
}

void AppController::OnServerSync() {
    UpdateExperiments();
    // The flag is cleared before the work starts, so a sync that completes during it cannot start
    // the realtime features a second time.
    if (std::exchange(Instance()._firstSync, false)) {
        DeviceUtils::Instance().GetInstallReferrer();
        StartRealtimeFeatures();
    }
    StoreManagerWeb::Instance().Fetch();
    UpdateMediationNetworks();
    AppSteps::Synced();
}

void AppController::UpdateExperiments() {
    Experiment648_NewPuzzleEngineAndEconomy::Instance().Enroll();
    AppSteps::EnrollInExperiments(true);
    ConvertRewardsToNewEngine();
}

void AppController::UpdateExperimentsOffline() {
    Experiment648_NewPuzzleEngineAndEconomy::Instance().Enroll();
    Experiment754_DepthRenderingObjects::Instance().Enroll();
    Experiment796_LessCareerNarrative::Instance().Enroll();
    Experiment807_LevelLoseUpsellSeasonPass::Instance().Enroll();
    Experiment808_LevelLoseUpsellMoreExtraMoves::Instance().Enroll();
    Experiment810_DynamicPuzzleTuning::Instance().Enroll();
    AppSteps::EnrollInExperiments(false);

    for (const Experiment* experiment : AppConfig::Experiments()) {
        // Variants of 0 or below leave no metadata behind.
        if (experiment->Variant() > 0) {
            Breadcrumbs::AddMetadata("user", Concat("Experiment ", experiment->id), experiment->Variant());
        }
    }
    App::Config().FixBundlePacks();
    ConvertRewardsToNewEngine();
}

void AppController::UpdateMediationNetworks() {
    RewardedVideoManager::Instance().Setup();
    InterstitialManager::Instance().Setup();
}

void AppController::Update() {
    if (GameState::IsInitialized()) {
        App::State()->timeSinceLastSync += Time::DeltaTime();
        SaveIfNeeded();
        _saveProblemNotice.Update();
    }
}

// The remote deadline is tested first because a sync also takes care of the file and moves both
// deadlines. Counted from a sync at 0 s, local saves fall at about 30, 60 and so on to 180 s, and
// the next sync at 195 s. SaveLocallySoon works by setting the local deadline to 0, which makes
// the second branch true on the next Update.
void AppController::SaveIfNeeded() {
    const int64_t now = TimeUtils::Now();
    if (now >= _nextSaveRemote) {
        SaveNow();
    } else if (now >= _nextSaveLocal) {
        _nextSaveLocal = now + kLocalSaveInterval;
        GameState::Instance().SaveAsync();
    }
}

void AppController::SaveInternal(bool sync, Action<bool> handler) {
    // Both deadlines move before the data is sent, not when the answer comes. Otherwise Update
    // would start another sync on every frame while this one is under way.
    _nextSaveLocal = TimeUtils::Now() + kLocalSaveInterval;
    _nextSaveRemote = TimeUtils::Now() + kRemoteSaveInterval;
    // Compared again after SendUserData returns. An unchanged revision means that the sync did not
    // save the player on its way.
    const int revision = App::State()->user->revision;
    Tracker::Instance().SendUserData(sync, Bind(this, [this, handler](bool success, bool, bool accountTransfer) {
                                         // After an account transfer the game has to restart, so
                                         // neither the sync work nor the caller's handler runs.
                                         if (accountTransfer) {
                                             return ShowRestartAppDialog();
                                         }
                                         if (success) {
                                             _retryBackoff = 0;
                                             OnServerSync();
                                         } else {
                                             OnSyncFailed();
                                         }
                                         handler.InvokeIfSet(success);
                                     }));
    // A sync saves when it posts. One that did not get so far must not cost the player the file as well.
    if (App::State()->user->revision == revision) {
        GameState::Instance().Save(sync);
    }
}

// Brings the next attempt forward, waiting 7 s longer after each failure in a row. If a sync sent
// at 0 s fails at 2 s, the first retry is due at 9 s instead of 195 s; the following waits are 14
// and 21 s. Taking the minimum means that a long backoff never pushes a save beyond its normal
// interval. A successful sync sets the backoff to 0 again.
void AppController::OnSyncFailed() {
    _retryBackoff += kRetryBackoffStep;
    const int64_t retryTime = TimeUtils::Now() + _retryBackoff;
    _nextSaveLocal = std::min(_nextSaveLocal, retryTime);
    _nextSaveRemote = std::min(_nextSaveRemote, retryTime);
}

void AppController::OnApplicationPause(bool pause) {
    Log::Info("AppController.OnApplicationPause({0})", pause);
    if (!GameState::IsInitialized()) {
        return;
    }
    DeviceUtils::Instance().HandleApplicationPause(pause);
    CoreRenderer::SetPaused(pause);
    CoreRenderer::SendRenderStats();
    DeviceNotifications::Instance().ClearAllNotifications();
    if (pause) {
        // The session is paused before the save, so whatever that changes in the player's state is
        // still written.
        SessionManager::Instance().Pause();
        SaveSync();
        Notifier::Instance().Publish();
    } else {
        SessionManager::Instance().Resume();
        // The deadlines are clock times and run on in the background. If the sync at the pause
        // succeeded, a return after 100 s makes a local save, and one after 300 s a sync.
        SaveIfNeeded();
        Notifier::Instance().Clear();
    }
    AppSteps::Paused(pause);
}

void AppController::OnApplicationQuit() {
    Log::Info("AppController.OnApplicationQuit()");
    if (!GameState::IsInitialized()) {
        return;
    }
    CoreRenderer::Shutdown();
    SessionManager::Instance().Pause();
    SaveSync();
    // Not before every other component has had its chance to save.
    Application::OnQuitting() += [] {
        // A task may still be working through RoRaz, as the asynchronous functions of
        // ByteArrayUtils do, so the tasks are joined before it is shut down.
        TaskBase::JoinAll();
        RoRaz::Shutdown();
    };
    HapticsManager::Shutdown();
}

// The first request is refused: the renderer shuts down, and a frame later the app asks to quit
// again, which the flag lets through. OnApplicationQuit then calls the renderer's Shutdown once
// more, so that function has to bear a second call.
bool AppController::OnQuitRequested() {
    if (std::exchange(_isQuitting, true)) {
        return true;
    }
    CoreRenderer::Shutdown();
    CoroutineHelper::WaitOneFrame(&Application::Quit);
    return false;
}

void AppController::OnUserReplaced() {
    _saveProblemNotice.OnUserReplaced();
    // Dropped before the features and the scene are told, so that they do not read what was cached
    // for the previous player.
    App::Context()->ResetCache();
    Tracker::Instance().OnUserReplaced();
    AppSteps::UserReplaced();
    RefreshScene();
}

// The cache goes in any case; the scene is refreshed only if the configuration allows remote
// updates and the tracker can have a sync error.
void AppController::OnRemoteContextUpdated() {
    App::Context()->ResetCache();
    if (App::Config().IsRemoteUpdateEnabled() && Tracker::CanHaveSyncError()) {
        RefreshScene();
    }
}

void AppController::ShowRestartAppDialog() {
    MessageViewController::Present({
        .header = Localize("TRANSFER_ACCOUNT:SUCCESS_HEADER"),
        .message = Localize("TRANSFER_ACCOUNT:SUCCESS_BODY_01") + "\n\n" + Localize("TRANSFER_ACCOUNT:SUCCESS_BODY_02"),
        .positiveButtonText = Localize("PAUSED:RESTART"),
        .confirmPositive = [] { DeviceUtils::Instance().ExitGame(); },
    });
}

void AppController::RequestPushToken() {
    _consentChain->RequestPushToken();
}

// Can be asked at any time: without a controller, or before Awake has attached the consent chain,
// the answer is false.
bool AppController::PushMessagingInitialized() {
    return IsInstantiated() && Instance()._consentChain && Instance()._consentChain->PushMessagingInitialized();
}

DESCRIBE(AppController) {}

} // namespace velmora

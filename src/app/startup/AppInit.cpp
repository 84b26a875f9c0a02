#include "app/startup/AppInit.h"

#include "app/backend/Tracker.h"
#include "app/control/AppController.h"
#include "app/startup/AppHooks.h"
#include "app/startup/PreLoginManager.h"
#include "app/state/GameState.h"
#include "config/game/AppConfig.h"
#include "core/routines/CoroutineHelper.h"
#include "core/threading/GameThreadRunner.h"
#include "engine/app/Application.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/levels/PuzzleManager.h"
#include "home/rooms/BaseCharacters.h"
#include "services/assets/PrefabLoader.h"
#include "services/native/RoRaz.h"
#include "services/telemetry/BreadcrumbOnlyLogHandler.h"
#include "services/telemetry/TelemetrySpan.h"
#include "ui/splash/SplashScreen.h"
#include "ui/text/fonts/FontController.h"

namespace velmora {

namespace {

constexpr char kGameScene[] = "GameScene";
constexpr int kStartUpFrameRate = 30;
constexpr float kPreLoginPatience = 5;

bool IsAccountClosed() {
    return GameState::IsDeletedUser() || GameState::IsPendingDeletion();
}

} // namespace

void AppInit::Awake() {
    AppConfig::Init();
    InstallAppHooks();
}

void AppInit::Start() {
    Destroy(_deletedUserScreen);
    Monitoring::Start();
    TelemetrySpan::StartSpan(TelemetrySpan::kAppStart);
    BreadcrumbOnlyLogHandler::Install();
    Application::SetTargetFrameRate(kStartUpFrameRate);
    RoRaz::Initialize();
    PreLoginManager::Instance().TryPreLogin();
    StartCoroutine(WaitForGameState());
}

Routine AppInit::WaitForGameState() {
    CoroutineHelper::StartCoroutine(BaseCharacters::LoadInstance());
    GameThreadRunner::CreateInstanceIfNeeded();
    const float preloginTimeout = Time::RealTime() + kPreLoginPatience;
    while (!PreLoginManager::Instance().PreLoginComplete && Time::RealTime() <= preloginTimeout) {
        co_yield NextFrame();
    }

    GameState::CreateInstanceIfNeeded();
    while (!GameState::IsInitialized()) {
        if (GameState::Instance().GameStateLoadFailed) {
            _loadFailedNotice->SetActive(true);
            co_return;
        }
        co_yield NextFrame();
    }
    FontController::PreLoadEmojiAssets();

    if (IsAccountClosed()) {
        Tracker::Instance().Login(Bind(this, &AppInit::OnDeletedAccountLogin));
        co_return;
    }
    AppController::CreateInstanceIfNeeded();
    // A level left mid-way opens again in place of the title, with its music, so it waits for the film's end.
    const bool resumesALevel = PuzzleManager::HasSavedPuzzle();
    while (BaseCharacters::IsLoading() ||
           !(resumesALevel ? SplashScreen::SplashComplete() : SplashScreen::FilmStarted())) {
        co_yield NextFrame();
    }
    // The login that was sent meanwhile may have brought the news.
    if (IsAccountClosed()) {
        OnDeletedAccountLogin(false);
        co_return;
    }
    // The game's scene, the title and its room are built behind the film, which hides them until it ends; the title
    // waits for that end, so that the film's end shows it at once rather than after the frames of their build.
    SplashScreen::KeepOverTheGame();
    Log::Info("AppInit: Load {0}", kGameScene);
    Scenes::Load(kGameScene);
}

void AppInit::OnDeletedAccountLogin(bool /*success*/) {
    if (!IsAccountClosed()) {
        StartCoroutine(WaitForGameState());
        return;
    }
    _deletedUserScreen = PrefabLoader::InstantiateOnObject(GetGameObject(), "app/DeletedUserScreen");
}

DESCRIBE(AppInit) {
    FIELD(_loadFailedNotice);
}

} // namespace velmora

/*
 * Switches the app between level, home and map, and fits screen orientation and cameras to the one
 * on show. A TransitionTo function stores what is wanted and calls SetState, whose routine enters
 * the new state at the end of the frame, mostly behind a loading cover. The Setup functions then
 * turn the three parts on and off, free the old board and raise the signals. Alongside, a routine
 * watches how the device is held and turns the home's layout. Level and map number travel between
 * these steps in _selectedPuzzle and _levelToOpen.
 */
#include "app/control/ApplicationController.h"

#include "app/App.h"
#include "app/content/AppContext.h"
#include "app/control/AppController.h"
#include "app/control/AppSteps.h"
#include "app/control/CollectedColours.h"
#include "app/screens/AppUpdateDialog.h"
#include "app/screens/LoadingFullScreenViewController.h"
#include "app/screens/PreGameLoginScreenView.h"
#include "config/experiments/Experiments.h"
#include "config/game/AppConfig.h"
#include "config/player/AppUser.h"
#include "config/player/PlayerExpansions.h"
#include "config/player/PlayerLevel.h"
#include "config/player/PlayerSettings.h"
#include "core/extensions/GameObjectExtensions.h"
#include "core/pools/ObjectPool.h"
#include "core/routines/CoroutineHelper.h"
#include "engine/app/Application.h"
#include "engine/core/Time.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/Scene.h"
#include "game/levels/PuzzleManager.h"
#include "game/map/AppWorldMapController.h"
#include "home/HomeController.h"
#include "hud/HUDViewController.h"
#include "messages/app/AppStateMessage.h"
#include "messages/puzzle/PuzzleMessage.h"
#include "messages/puzzle/SlotMessage.h"
#include "messages/user/UserStateMessage.h"
#include "puzzle/control/CurrencyDrops.h"
#include "puzzle/control/GameController.h"
#include "puzzle/control/GameFlow.h"
#include "puzzle/control/PuzzleConfig.h"
#include "puzzle/matching/Match.h"
#include "render/pipeline/CoreRenderer.h"
#include "services/audio/AudioController.h"
#include "services/device/DeviceUtils.h"
#include "services/input/TouchInput.h"
#include "tools/uploads/S3Utils.h"
#include "ui/orientation/DeviceOrientationUtils.h"
#include "ui/views/ViewPresentationManager.h"

namespace velmora {

namespace {

using DeviceOrientationUtils::RotateDevice;
using DeviceOrientationUtils::SanitizeAutoRotateOrientation;
using DeviceOrientationUtils::WaitForRotationChange;

constexpr Vec3 MAIN_CAMERA_POSITION_PORTRAIT{0, 0.1f, -12};
constexpr Vec3 MAIN_CAMERA_POSITION_LANDSCAPE{-0.8f, -1.4f, -12};
constexpr float MAIN_CAMERA_SIZE_PORTRAIT = 8.33f;
constexpr float MAIN_CAMERA_SIZE_LANDSCAPE = 5;
constexpr float MAP_CAMERA_FOV_PORTRAIT = 50;
constexpr float MAP_CAMERA_FOV_LANDSCAPE = 40;
/// The portrait camera is sized for this shape, and for a board this many slots across.
constexpr float kStandardScreenShape = 16.f / 9;
constexpr int kStandardBoardSize = 9;

/// The board's templates, whose idle copies the pool keeps between effects.
constexpr std::string_view kBoardTemplates = "puzzle/";

/// Lets go of the last level's board once the puzzle is hidden: its cells, pieces and overlays, and the pool's idle
/// copies of its effects; the next level builds its own.
void ReleaseBoard(const Ref<GameController>& game) {
    if (game) {
        game->UnloadAssets();
    }
    ObjectPoolFactory::GetObjectPool()->ClearKeysStartingWith(kBoardTemplates);
}

// The signals live beside the instance and not inside it, so listeners can subscribe before the
// controller awakes.
struct Statics {
    Ref<ApplicationController> instance;
    Signal<Ptr<PuzzleMessage>> willEnterGame;
    Signal<> didEnterGame;
    Signal<> didEnterHome;
    Signal<> didEnterMap;
};

Global<Statics> statics;

// The result can be null when the scene has no such object, which is why the methods below test
// their controllers and cameras.
template <class T>
Ref<T> FindTagged(std::string_view tag) {
    return GetComponentIfNotNull<T>(GameObject::FindWithTag(tag));
}

PortraitMode Mode() {
    return App::Config().GetPortraitMode();
}

// The modes are ordered: below V1 nothing is upright, V1 turns only the puzzle, and V2 the home as
// well. An upright home therefore implies an upright puzzle.
bool PuzzleIsPortrait() {
    return Mode() >= PortraitMode::V1;
}

/// How often the game looks at how the device is held.
constexpr float kHeldCheckInterval = 0.1f;

bool HomeIsPortrait() {
    return Mode() >= PortraitMode::V2;
}

std::string PaintSuffix() {
    return PuzzleIsPortrait() ? "paint_portrait" : "paint";
}

// Below V1 neither branch applies, as the puzzle did not turn the screen in the first place.
void RotateToHome() {
    if (HomeIsPortrait()) {
        RotateDevice(ScreenOrientation::Portrait);
    } else if (Mode() == PortraitMode::V1) {
        RotateDevice(SanitizeAutoRotateOrientation(ScreenOrientation::AutoRotation));
    }
}

/// How much larger than the standard board the level is along one axis; never below 1.
float SizeFactor(const Ptr<PuzzleMessage>& puzzle, int SlotMessage::* axis) {
    // Starting from 9 keeps small boards at factor 1. Slot positions count from 0, hence the + 1:
    // a highest position of 11 means 12 slots and a factor of 12 / 9, about 1.33, while a highest
    // position of 6 stays at 1. Without a puzzle the factor is 1 too.
    int slots = kStandardBoardSize;
    if (puzzle) {
        for (const Ptr<SlotMessage>& slot : puzzle->slots) {
            slots = std::max(slots, (*slot).*axis + 1);
        }
    }
    return static_cast<float>(slots) / kStandardBoardSize;
}

} // namespace

ApplicationController::ApplicationController() = default;

ApplicationController::~ApplicationController() = default;

ApplicationController& ApplicationController::Instance() {
    return *statics->instance;
}

// Asks whether the statics exist before looking into them, so the question can be put without a
// controller.
bool ApplicationController::IsInstantiated() {
    return statics.Exists() && statics->instance;
}

bool ApplicationController::InitialStateHandled() {
    return IsInstantiated() && Instance()._initialStateHandled;
}

Signal<Ptr<PuzzleMessage>>& ApplicationController::OnApplicationWillEnterGame() {
    return statics->willEnterGame;
}

Signal<>& ApplicationController::OnApplicationDidEnterGame() {
    return statics->didEnterGame;
}

Signal<>& ApplicationController::OnApplicationDidEnterHome() {
    return statics->didEnterHome;
}

Signal<>& ApplicationController::OnApplicationDidEnterMap() {
    return statics->didEnterMap;
}

void ApplicationController::Awake() {
    // Set before AppController::Init, which logs in at once: its handlers look for this instance
    // when they refresh the scene.
    statics->instance = this;
    AppController::Init();
    _mainCamera = FindTagged<Camera>("MainCamera");
    _mapCamera = FindTagged<Camera>("WorldMapCamera");
    _mapController = FindTagged<AppWorldMapController>("WorldMap");
    _homeController = FindTagged<HomeController>("Home");
    _gameController = FindTagged<GameController>("GameController");

    AllowTheLayoutsTurns();

    DeviceUtils::DidReceiveMemoryWarning() += Bind(this, &ApplicationController::OnReceiveMemoryWarning);
    TouchInput::CreateInstanceIfNeeded();
    StartCoroutine(S3Utils::RetryFailedUploads());
    StartCoroutine(FollowHowTheDeviceIsHeld());
}

// Allows either the two landscape directions or upright, not both, and never upside down. The
// choice follows HomeIsPortrait, so this has to run again whenever that answer changes.
void ApplicationController::AllowTheLayoutsTurns() {
    Screen::SetAutorotateTo(ScreenOrientation::LandscapeLeft, !HomeIsPortrait());
    Screen::SetAutorotateTo(ScreenOrientation::LandscapeRight, !HomeIsPortrait());
    Screen::SetAutorotateTo(ScreenOrientation::PortraitUpsideDown, false);
    Screen::SetAutorotateTo(ScreenOrientation::Portrait, HomeIsPortrait());
}

// A phone of the upright layouts that is turned on its side plays the landscape layout, which has room for what the
// upright ones leave out, and turned back the upright one again: at once at home, while a level keeps the layout it
// started in until the player is home again.
Routine ApplicationController::FollowHowTheDeviceIsHeld() {
    for (;;) {
        co_yield WaitForSeconds(kHeldCheckInterval);
        const ScreenOrientation held = Screen::DeviceOrientation();
        // Every other reading, upside down among them, counts as upright.
        const bool onItsSide = held == ScreenOrientation::LandscapeLeft || held == ScreenOrientation::LandscapeRight;
        Experiment797_Portrait& layout = Experiment797_Portrait::Instance();
        // A turn that comes at a bad moment is not recorded, so it still differs at the next check
        // 0.1 s later. That is how a phone turned during a level gets its new layout once the
        // player is home.
        if (onItsSide == layout.HeldOnItsSide() || state != ApplicationControllerState::Home || _isGameLoading ||
            _stateTransitionRoutine.IsRunning()) {
            continue;
        }
        const bool wasUpright = HomeIsPortrait();
        layout.SetHeldOnItsSide(onItsSide);
        // How the device is held is recorded even if it does not alter the layout, but then there
        // is nothing to announce or to turn.
        if (HomeIsPortrait() == wasUpright) {
            continue;
        }
        Log::Info("The device is held {0}: the home takes its {1} layout", onItsSide ? "on its side" : "upright",
                  wasUpright ? "landscape" : "upright");
        // The features hear of the turn first, then the allowed orientations change, and only then
        // is the screen asked to rotate, so the request fits what is allowed.
        AppSteps::LayoutTurned();
        AllowTheLayoutsTurns();
        RotateDevice(HomeIsPortrait() ? ScreenOrientation::Portrait : ScreenOrientation::AutoRotation);
    }
}

void ApplicationController::Start() {
    ViewPresentationManager::Instance().Initialize();
    _shouldLoadHUDView = false;
    _initialStateHandled = true;
    AudioController::Instance().SetMasterVolumeMusic(UserSettings().MusicEnabled() ? 1 : 0);
    AudioController::Instance().SetMasterVolumeSFX(UserSettings().SoundEnabled() ? 1 : 0);

    // A level that was saved part way is resumed without passing through the home, and the login
    // screen is removed for good. Otherwise that screen is activated, and the home opens with
    // level 0, meaning no level to open.
    if (const Ptr<PuzzleMessage> saved = PuzzleManager::Instance().LoadSavedPuzzleFromCache()) {
        PreGameLoginScreenView::DestroyParent();
        TransitionToGame(saved);
    } else {
        PreGameLoginScreenView::SetParentActive(true);
        TransitionToHome(0);
    }
}

bool ApplicationController::IsGameActive() const {
    return _gameController && _gameController->IsActiveAndEnabled();
}

bool ApplicationController::IsGameWonOrLost() const {
    return _gameController && _gameController->Flow().IsWonOrLost();
}

void ApplicationController::TransitionToGame(Ptr<PuzzleMessage> puzzle) {
    Log::Info("TransitionToGame - {0} ({1})", puzzle->level, puzzle->id);
    // Set here and not when the board is built, so that FollowHowTheDeviceIsHeld leaves the layout
    // alone during the load.
    _isGameLoading = true;
    PuzzleManager::Patch(puzzle);
    _selectedPuzzle = puzzle;
    _shouldLoadHUDView = true;
    CoreRenderer::SetPaused(true);
    SetState(ApplicationControllerState::Game);

    // SetupCamera reads the screen's width and height, so it has to wait until the screen has
    // turned.
    if (PuzzleIsPortrait() && !DeviceUtils::IsGamePortraitOrientation()) {
        StartCoroutine(
            WaitForRotationChange(ScreenOrientation::Portrait, Bind(this, &ApplicationController::SetupCamera)));
    } else {
        SetupCamera();
    }
}

void ApplicationController::TransitionToHome(int level) {
    Log::Info("TransitionToHome");
    _levelToOpen = level;
    _shouldLoadHUDView = true;
    // Cleared before SetupCamera runs, so the camera goes back to its place for a standard board.
    _selectedPuzzle = nullptr;
    SetState(ApplicationControllerState::Home);

    // Drawing resumes only after the screen has its final shape and the camera is fitted to it;
    // frames drawn earlier would show the home through the old camera setup.
    const Action<> resumeDrawing = Bind(this, [this] {
        SetupCamera();
        CoreRenderer::SetPaused(false);
    });
    if (PuzzleIsPortrait() && HomeIsPortrait() != DeviceUtils::IsGamePortraitOrientation()) {
        const auto target = HomeIsPortrait() ? ScreenOrientation::Portrait : ScreenOrientation::AutoRotation;
        StartCoroutine(WaitForRotationChange(target, resumeDrawing));
    } else {
        resumeDrawing();
    }
}

void ApplicationController::RefreshOnSyncError() {
    if (state == ApplicationControllerState::Map) {
        _mapController->RefreshOnSyncError();
    }
}

// The state itself changes later, in Enter, so here it still names the one being left. Asking for
// the current state again keeps _previousState as it was. Stopping the running routine makes the
// last request win: a game and a home requested in the same frame lead to the home alone.
void ApplicationController::SetState(ApplicationControllerState next) {
    if (next != state) {
        _previousState = state;
    }
    _stateTransitionRoutine.Stop();
    _stateTransitionRoutine = StartCoroutine(Enter(next));
}

Routine ApplicationController::Enter(ApplicationControllerState next) {
    // Code that runs later in the frame of the request still sees the old state.
    co_yield WaitForEndOfFrame();
    state = next;
    if (next == ApplicationControllerState::Game) {
        EnterGame();
    } else if (next == ApplicationControllerState::Home) {
        EnterHome();
    } else {
        EnterMap();
    }
    UpdateTargetFrameRate();
}

void ApplicationController::EnterGame() {
    const bool isPortrait = PuzzleIsPortrait();
    auto rotate = [isPortrait] {
        if (isPortrait) {
            RotateDevice(ScreenOrientation::Portrait);
        }
    };
    // True only if a level is entered before any home or map, as when Start resumes a saved
    // puzzle. No loading cover is presented then: the game is set up as soon as the screen stands
    // right.
    if (std::exchange(_firstLoad, false)) {
        const Action<> resume = Bind(this, [this] {
            SetupGame();
            OnGameLoadComplete();
        });
        rotate();
        if (isPortrait) {
            StartCoroutine(WaitForRotationChange(ScreenOrientation::Portrait, resume));
        } else {
            resume();
        }
        return;
    }

    // The puzzle can be missing here, after an aborted load; the cover still comes up, and
    // SetupGame deals with it.
    const Ruleset ruleset = _selectedPuzzle ? _selectedPuzzle->ruleset : Ruleset::None;
    // Arctic and Avalanche levels get the tutorial cover from player level 2 on. At level 1, and
    // for other rulesets, the painted cover is used.
    const bool showsTip = (ruleset == Ruleset::Arctic || ruleset == Ruleset::Avalanche) && PlayerLevel() > 1;
    const auto cover =
        New<LoadingFullScreenViewController>(LoadGame(), rotate, Bind(this, &ApplicationController::OnGameLoadComplete),
                                             showsTip ? "tutorial" : PaintSuffix());
    cover->ForcePortrait = isPortrait;
    cover->Present();
}

void ApplicationController::EnterHome() {
    _firstLoad = false;
    // Only the way back from a level needs a cover, which hides the board being freed and the home
    // being built. From launch or from the map, the home is set up as soon as the screen stands
    // right.
    if (_previousState == ApplicationControllerState::Game) {
        New<LoadingFullScreenViewController>(LoadHome(), &RotateToHome,
                                             Bind(this, &ApplicationController::OnHomeLoadComplete), PaintSuffix())
            ->Present();
        return;
    }
    const ScreenOrientation orientation = SanitizeAutoRotateOrientation(ScreenOrientation::AutoRotation);
    const Action<> showHome = Bind(this, [this] {
        SetupHome();
        OpenLevelOnMap(false);
        // Auto-rotation is given back only after the home is set up, so the screen does not turn
        // while it is being built.
        RotateDevice(ScreenOrientation::AutoRotation);
    });
    RotateDevice(orientation);
    StartCoroutine(WaitForRotationChange(orientation, showHome));
}

void ApplicationController::EnterMap() {
    _firstLoad = false;
    // A waiting level is loaded twice: by SetupMap without its dialog, then by OpenLevelOnMap with
    // it. The test for a waiting level runs inside the handler, before OpenLevelOnMap resets the
    // number to 0.
    New<LoadingFullScreenViewController>(_mapController->LoadingCompleted(),
                                         Bind(this, &ApplicationController::SetupMap),
                                         Bind(this, [this] { OpenLevelOnMap(_levelToOpen > 0); }), "")
        ->Present();
}

Routine ApplicationController::LoadGame() {
    // Whoever starts the level can leave a routine here that has to finish first. SetupGame reads
    // _selectedPuzzle only afterwards, so that routine may still change or clear it.
    if (GameLoadRoutine) {
        co_yield GameLoadRoutine;
    }
    // In V1 the home is not upright, so the screen may still be turning at this point.
    if (Mode() == PortraitMode::V1) {
        co_yield WaitForRotationChange(ScreenOrientation::Portrait);
    }
    SetupGame();
}

Routine ApplicationController::LoadHome() {
    if (HomeIsPortrait()) {
        co_yield WaitForRotationChange(ScreenOrientation::Portrait);
    } else if (Mode() == PortraitMode::V1) {
        co_yield WaitForRotationChange(ScreenOrientation::AutoRotation);
        RotateDevice(ScreenOrientation::AutoRotation);
        co_yield WaitForRotationChange(ScreenOrientation::AutoRotation);
    }
    SetupHome();
    // The load counts as finished only when the home itself is, which keeps this routine going
    // until then.
    if (_homeController) {
        co_yield _homeController->LoadingCompleted();
    }
}

void ApplicationController::SetupGame() {
    // Forgotten once used, so that the next level does not wait for a routine of this one.
    GameLoadRoutine = nullptr;
    // Held locally, so every step below works on the same level even if a listener changes the
    // selection.
    const Ptr<PuzzleMessage> puzzle = _selectedPuzzle;
    if (!_gameController || !puzzle) {
        // An aborted load, such as that of a contest level whose start the backend refused, lands at home.
        state = ApplicationControllerState::Home;
        return SetupHome();
    }
    PuzzleConfig::OnEnterGame(*puzzle);
    // Listeners of this signal run before the board is built, those of didEnterGame after it is
    // complete.
    statics->willEnterGame.Invoke(puzzle);
    SetGameActive(true);
    SetMapActive(false);
    // While the home still holds the room's picture, which the board's backdrop may be made from.
    _gameController->SetupBackgroundForPuzzle(puzzle);
    SetHomeActive(false);
    Match::ResetIDCounter(0);
    // Below level 1 (the tutorials) no event's tickets or colours are on the board.
    const bool eventsApply = puzzle->level >= 1;
    const int collectColor = eventsApply ? CollectedColours::Current() : 0;
    _gameController->SetupForLevel(puzzle, eventsApply ? CurrencyDrops::TicketImage(*puzzle) : "",
                                   eventsApply ? CurrencyDrops::TicketProbability(*puzzle) : 0,
                                   static_cast<TileColor>(collectColor));
    UnloadUnusedAssets();
    statics->didEnterGame.Invoke();
}

void ApplicationController::SetupHome() {
    SetGameActive(false);
    SetMapActive(false);
    // The level goes before the home comes back, so that the home's first frames are not built beside its board: the
    // pages that the level read and the heap that it freed are given back first.
    ReleaseBoard(_gameController);
    UnloadUnusedAssets();
    SetHomeActive(true);
    // The number is passed on but not reset; OpenLevelOnMap does that afterwards.
    _mapController->LoadLevel(_levelToOpen, false);
    // A second time, for what building the home and loading the level left unused.
    UnloadUnusedAssets();
    PuzzleConfig::OnExitGame();
    statics->didEnterHome.Invoke();
}

void ApplicationController::SetupMap() {
    SetGameActive(false);
    SetMapActive(true);
    SetHomeActive(false);
    ReleaseBoard(_gameController);
    // Without a waiting level the map stays where it was.
    if (_levelToOpen > 0) {
        _mapController->LoadLevel(_levelToOpen, false);
    }
    statics->didEnterMap.Invoke();
}

void ApplicationController::OnGameLoadComplete() {
    // After an aborted load SetupGame has gone to the home, and there is no level to finish
    // loading.
    if (_selectedPuzzle && _gameController) {
        _gameController->LoadingCompleted();
        ReleasePicturesNotDrawnOnceArrived(ApplicationControllerState::Game);
    }
}

void ApplicationController::OnHomeLoadComplete() {
    OpenLevelOnMap(false);
    ReleasePicturesNotDrawnOnceArrived(ApplicationControllerState::Home);
}

void ApplicationController::OpenLevelOnMap(bool openDialog) {
    _mapController->CheckForPushNotificationPermissions();
    // Taking the number and resetting it in one step means that a level is opened once and does
    // not come back at the next visit.
    if (const int level = std::exchange(_levelToOpen, 0); level > 0) {
        _mapController->LoadLevel(level, openDialog);
    }
}

void ApplicationController::SetGameActive(bool active) {
    if (_gameController) {
        _gameController->SetActive(active);
    }
    // Stays true for as long as the level is active, not just while it loads; going home or to the
    // map clears it.
    _isGameLoading = active;
}

void ApplicationController::SetMapActive(bool active) {
    if (!_mapController) {
        return;
    }
    _mapController->SetMapIsActive(active);
    if (active && _shouldLoadHUDView) {
        // The music starts here only if the HUD has been built before.
        PresentHUD(static_cast<bool>(_hudViewController));
    }
    _mapController->SetObjectActive(active);
}

void ApplicationController::SetHomeActive(bool active) {
    if (_homeController) {
        _homeController->SetActive(active);
    }
    if (!_mapController) {
        return;
    }
    // The home uses the map controller too, with the map's own object hidden. SetupHome therefore
    // switches the map off before it switches the home on; the other way round, the controller
    // would end up inactive.
    _mapController->SetMapIsActive(active);
    if (active && _shouldLoadHUDView) {
        // When the home is the first state after launch, _previousState is Init and the HUD
        // appears without starting the main music.
        PresentHUD(_previousState != ApplicationControllerState::Init);
    }
    _mapController->SetObjectActive(false);
}

void ApplicationController::PresentHUD(bool withMusic) {
    // Built at first use and then presented again on later visits.
    if (!_hudViewController) {
        _hudViewController = New<HUDViewController>();
    }
    if (withMusic) {
        GameController::PlayMainMusic(0);
    }
    _hudViewController->Present();
}

void ApplicationController::SetupCamera() {
    const int width = DeviceUtils::ScreenWidth();
    const int height = DeviceUtils::ScreenHeight();
    // An upright puzzle mode counts as portrait even while the screen still reports landscape.
    const bool isPortrait = DeviceUtils::IsGamePortraitOrientation() || PuzzleIsPortrait();
    Log::Info("PuzzleCameraSetup: isPortrait={0}, screenWidth={1}, screenHeight={2}", isPortrait, width, height);
    if (_mapCamera) {
        _mapCamera->fieldOfView = isPortrait ? MAP_CAMERA_FOV_PORTRAIT : MAP_CAMERA_FOV_LANDSCAPE;
    }
    if (!_mainCamera) {
        return;
    }
    Vec3 position = isPortrait ? MAIN_CAMERA_POSITION_PORTRAIT : MAIN_CAMERA_POSITION_LANDSCAPE;
    if (isPortrait) {
        // Screens taller than 16:9 show more height, which keeps the visible width the same. At
        // 1080 x 2160 the shape is 2, 2 / 1.78 gives 1.125, and the size grows from 8.33 to about
        // 9.37. Wider shapes are held at 1, so a 3:4 screen keeps 8.33.
        const float tallness =
            std::max(1.f, static_cast<float>(height) / static_cast<float>(width) / kStandardScreenShape);
        _mainCamera->orthographicSize = MAIN_CAMERA_SIZE_PORTRAIT * tallness;
        // Large boards shift the camera further along one axis, y when upright and x in landscape.
        // With 12 slots across instead of 9, the landscape x goes from -0.8 to about -1.07.
        position.y *= SizeFactor(_selectedPuzzle, &SlotMessage::y);
    } else {
        _mainCamera->orthographicSize = MAIN_CAMERA_SIZE_LANDSCAPE;
        position.x *= SizeFactor(_selectedPuzzle, &SlotMessage::x);
    }
    _mainCamera->GetTransform()->SetPosition(position);
}

bool ApplicationController::ShowUpgradeDialogIfNeeded() {
    const Ptr<UserConfigMessage> config = App::UserConfig();
    if (_appUpgradeViewsSinceLaunch > 0 || !config) {
        return false;
    }
    // The configuration names the version that should be replaced, so the dialog is due when it
    // equals the running one. An empty text matches no version.
    auto isThisVersion = [](const std::string& version) { return !version.empty() && version == AppConfig::VERSION(); };
    const bool isRequired = isThisVersion(config->requiredUpgradeVersion);
    // Also offered when the player has no unstarted room left and the configuration lists at least
    // as many rooms as the app's own context.
    const bool bringsRooms = UserRooms().NotYetStartedExpansions() == 0 && config->availableExpansions > 0 &&
                             config->availableExpansions >= std::ssize(App::Context()->availableExpansions);
    if (!isRequired && !isThisVersion(config->softUpgradeVersion) && !bringsRooms) {
        return false;
    }
    // Counted only when the dialog is really shown, so earlier calls that found no reason do not
    // use up the one showing per launch.
    ++_appUpgradeViewsSinceLaunch;
    AppUpdateDialogViewController::Present({.IsRequiredUpgrade = isRequired});
    return true;
}

bool ApplicationController::ShowSunsetDialogIfNeeded() {
    const Ptr<UserStateMessage> user = App::User().User();
    if (!App::Config().IsSunsetEnabled() || !user || user->seenSunsetDialog || user->level <= 1) {
        return false;
    }
    // The mark is part of the player's state, so later saves carry it and the dialog stays away
    // after a restart as well. Players at level 1 or below are passed over without being marked
    // and can still see it later.
    user->seenSunsetDialog = true;
    AppUpdateDialogViewController::Present({.IsSunset = true});
    return true;
}

DESCRIBE(ApplicationController) {}

} // namespace velmora

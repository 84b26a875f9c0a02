#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace velmora {

class AppWorldMapController;
class Camera;
class GameController;
class HUDViewController;
class HomeController;
class PuzzleMessage;

NAMED_ENUM(ApplicationControllerState, Init, Game, Map, Home);

/// Decides whether the game scene shows the home or a puzzle, and is the only way from one to the other. A transition
/// takes place at the end of the frame; a later request in the same frame replaces an earlier one.
class ApplicationController : public Component {
    DESCRIBED(ApplicationController, Component)

public:
    static constexpr int kPuzzleFrameRate = 60;

    /// Throws when there is no game scene.
    static ApplicationController& Instance();
    static bool IsInstantiated();
    /// The scene's first frame has run.
    static bool InitialStateHandled();
    static void UnloadUnusedAssets();

    static Signal<Ptr<PuzzleMessage>>& OnApplicationWillEnterGame();
    static Signal<>& OnApplicationDidEnterGame();
    static Signal<>& OnApplicationDidEnterHome();
    static Signal<>& OnApplicationDidEnterMap();

    ApplicationController();
    ~ApplicationController() override;

    ApplicationControllerState State() const { return state; }
    bool isGameLoading() const { return _isGameLoading; }
    bool IsGameActive() const;
    bool IsGameWonOrLost() const;

    void TransitionToGame(Ptr<PuzzleMessage> puzzle);
    void TransitionToHome(int level = 0);
    /// The map is retired: this goes home.
    void TransitionToMap(int /*level*/, bool /*openDialog*/) { TransitionToHome(0); }
    /// Makes a pending switch to the puzzle go home instead.
    void AbortGameLoad() { _selectedPuzzle = nullptr; }
    void RefreshOnSyncError();

    int PuzzleFrameRate() const;
    int HomeFrameRate() const;
    void SetHomeFrameRate(int framesPerSecond);
    void UpdateTargetFrameRate();

    /// Each answers whether it showed its dialog.
    bool ShowUpgradeDialogIfNeeded();
    bool ShowSunsetDialogIfNeeded();

    /// Work to do behind the loading screen, before the next puzzle is set up.
    Routine GameLoadRoutine;

private:
    void Awake() override;
    void Start() override;

    void SetState(ApplicationControllerState next);
    Routine Enter(ApplicationControllerState next);
    void EnterGame();
    void EnterHome();
    void EnterMap();
    Routine LoadGame();
    Routine LoadHome();
    void SetupGame();
    void SetupHome();
    void SetupMap();
    void OnGameLoadComplete();
    /// Once the loading screen from a level has gone.
    void OnHomeLoadComplete();
    void OpenLevelOnMap(bool openDialog);
    void SetGameActive(bool active);
    void SetMapActive(bool active);
    void SetHomeActive(bool active);
    void PresentHUD(bool withMusic);
    void SetupCamera();
    /// The orientations that the home's layout may turn the screen to.
    void AllowTheLayoutsTurns();
    Routine FollowHowTheDeviceIsHeld();

    void OnReceiveMemoryWarning();
    Routine HandleMemoryWarning();
    /// The home stays built while a level is played, and its pictures with it, as the board keeps its own at home: once
    /// the screen arrived at has drawn its first frames and a picture, the GPU lets go of every picture that its
    /// pictures since did not draw. Each comes back as it is drawn again; a level after a level may so upload a page of
    /// the last one again, which costs less than keeping every such page. One arrival's wait ends another's.
    void ReleasePicturesNotDrawnOnceArrived(ApplicationControllerState arrived);
    Routine ReleasePicturesNotDrawnOnArrival(ApplicationControllerState arrived);

    Ref<Camera> _mainCamera;
    Ref<Camera> _mapCamera;
    Ref<HomeController> _homeController;
    Ref<AppWorldMapController> _mapController;
    Ref<GameController> _gameController;
    Ptr<HUDViewController> _hudViewController;
    Ptr<PuzzleMessage> _selectedPuzzle;

    ApplicationControllerState state = ApplicationControllerState::Init;
    ApplicationControllerState _previousState = ApplicationControllerState::Init;
    Routine _stateTransitionRoutine;
    int _levelToOpen = 0;
    bool _shouldLoadHUDView = true;
    bool _initialStateHandled = false;
    bool _firstLoad = true;
    bool _isGameLoading = false;
    int _homeFrameRate = 60;
    int _appUpgradeViewsSinceLaunch = 0;
    double _lastUnloadTime = 0;
    Routine _memoryWarningRoutine;
    Routine _releaseOnArrival;
};

} // namespace velmora

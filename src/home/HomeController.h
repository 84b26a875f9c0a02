#pragma once

#include "engine/scene/Component.h"
#include "home/camera/HomeCamera.h"

namespace velmora {

class Camera;
class CellBehaviour;
class CellMessage;
class DecurseViewController;
class DIYItemMessage;
class DIYWorkshopMessage;
class ExpansionMessage;
class ExpansionRoomMessage;
class GardenCompleteAnimationController;
class HUDView;
class IUndoable;
class Scene;
class SceneTransitionFader;
class StreakChestEventMessage;
class UniversalCameraController;

/// The home side of the game scene: the one room on screen, its loaded scenes, its cells and its camera. Every other
/// feature asks the home to show a room, refresh, or hide and show its HUD and cells through this.
// TODO(home): no room's intro or outro step names a voice-over (voiceOverIds) yet, as none is recorded; each comes with
// the room that names it, as "sound/sfx/voiceovers/vo_" with "intro_" or "outro_" and its number
// (VoiceoverManager::ClipPath), which the content build holds a room to.
class HomeController : public Component {
    DESCRIBED(HomeController, Component)

public:
    using Completion = Action<bool>;

    /// Absent when there is no game scene.
    static Ref<HomeController> Instance();

    // The home's life and the room it shows.
    /// Starts the build of the room to show, when the home's object is active.
    void Setup(bool dontQueueRoomSelection, bool syncError);
    void SetActive(bool active);
    /// Ends when the room is built, one frame after.
    Routine LoadingCompleted();
    /// After a dialog closes or the player changes: the HUD, the icons and the cells as they now should be.
    void Refresh(bool showHUD, bool refreshCells);
    void ClearLoadedExpansion();
    void OnDeviceOrientationChanged();
    /// Whether the content knows the room, has its room data and all its bundles.
    bool ExpansionAssetsLoaded(int64_t expansionId) const;
    void DownloadExpansionAssets(int64_t expansionId) const;
    /// From 0 to 100, and 100 only once the room data is there too.
    float ExpansionDownloadPercent(const Ptr<ExpansionMessage>& expansion) const;
    /// The last room of the player's before this one that is no limited-time room; 0 when there is none.
    int64_t PreviousExpansionToTry(int64_t expansionId) const;
    void AddExpansion404(const std::string& assetBundleName);

    // Building and switching rooms.
    /// Shows another room, once its content is there; `onComplete` may be empty.
    void SwitchToExpansion(int64_t expansionId, bool revisit, const Ptr<DIYItemMessage>& diyItem, bool keepDiyItem,
                           const Completion& onComplete, bool fadeTransition);
    void BuildExpansion(int64_t expansionId, bool playFlyThrough, const Ptr<DIYItemMessage>& diyItem,
                        const Completion& onComplete, bool fadeTransition);
    void SetActiveExpansion(const Ptr<ExpansionMessage>& expansion);
    void RemoveDIYItem();
    /// Makes the piece from its template, beside the room and on a layer of its own, draws its two thumbnails into the
    /// data folder, and takes it away again; `onSuccess` runs once both are written, else `onFailed`.
    /// A workshop's room other than the piece's own makes nothing, and calls neither.
    void CreateDIYThumbnail(const Ptr<DIYItemMessage>& item, Action<> onSuccess, Action<> onFailed);
    /// The end of a thumbnail: the piece made for it goes, and one of the two is called.
    static void CreateThumbnailCallback(const Action<>& successCallback, const Action<>& failureCallback,
                                        const Ref<GameObject>& tempObject, bool failedWrite);
    /// Makes each piece of the player's furniture that the room loads and sets it into every cell that takes it.
    void LoadRoomFurniture(int64_t expansionId);
    /// Moves the children of the root's "*_grp" and "*_group" objects up into the root.
    static void UnpackGroups(const Ref<GameObject>& root);
    /// Points each placement-animation override of the room's cells at the cells that spring with it.
    static void FindLinkedCellsForAnimationOverride(const std::vector<Ref<CellBehaviour>>& cells);

    // The room's scenes.
    void LoadScene(const Ptr<ExpansionMessage>& expansion, const std::string& scenePath,
                   const Ptr<DIYWorkshopMessage>& diyWorkshop, bool fadeTransition,
                   Action<Ref<GameObject>> successCallback, Action<> failureCallback);

    // The cells of the room.
    /// Puts every icon away, and calls off an icons' return that waited (`RefreshCellsOnceUncovered`).
    void HideAllCTA();
    void RefreshCells();
    /// A screen over the room has gone: the icons that it put away come back once nothing else is presented over the
    /// room, unless the room is being built anew, a story is told or something that keeps the icons away holds them.
    void RefreshCellsOnceUncovered();
    /// The screen has changed without leaving the home (what was over the room closed, or another room came): once it
    /// has settled, the GPU's copies of the pictures that it no longer draws go, to be made again when next drawn.
    void ReleasePicturesUndrawnOnceSettled();
    void UpdateCTAS();
    Ref<CellBehaviour> GetCellForId(int64_t cellId) const;
    /// A tap meant for the cell of that number in another room reaches the active room's cell.
    void RedirectCellTap(int64_t cellId);
    void HideObsoleteCellsForSelection(const Ptr<CellMessage>& cell);
    void UpdateContingentCellsForSelection(const Ptr<CellMessage>& cell, int option);
    void UpdateDIYOffsetsForSelection(const Ptr<CellMessage>& cell, int option);
    void RefreshCellsForCompletionAnimation();
    void CellChanged();

    // The drag-to-complete view and the room's looks.
    /// Lets go of the dialog that was active, and hides the icons.
    void ActivateDecurseView(const Ptr<DecurseViewController>& controller);
    void DeactivateDecurseView(bool requiresRefresh);
    const Ptr<DecurseViewController>& ActiveDecurseView() const { return _activeDecurseView; }
    /// The camera leaves the cell that it framed; the icons, which keep away while it moves, come back once it rests.
    void ExitFocusAndRefreshCells();
    /// Each cell completed since the rewards were last shown.
    void DecursedCell() { ++_decursedCellsInPlay; }
    int DecursedCellsInPlay() const { return _decursedCellsInPlay; }
    void ResetDecursedCellsInPlay() { _decursedCellsInPlay = 0; }
    bool ShowTutorialPlayArrow() const { return _showTutorialPlayArrow; }
    void SetShowTutorialPlayArrow(bool show) { _showTutorialPlayArrow = show; }
    /// The room as a drawing, its old objects kept when `showOld`: edits that the revert undoes.
    void SetBlueprintMode(bool showOld);
    /// The room as the outro's animation wants it.
    void SetOutroMode();
    void RevertTemporaryModifications();
    void RotateDIY(float yRotation, bool refreshCamera);
    int CustomDIYRotationLimit() const { return _customDIYRotationLimit == 0 ? 350 : _customDIYRotationLimit; }
    void ResetDIYRotationForFlythrough();

    // The conversations around the cells and the room.
    void QueueCellPreConversation(int64_t expansionId);
    /// An opening story is queued for the room on screen, or for the one being built.
    bool CellPreConversationIsQueued() const;
    void QueueExpansionPostConversation() { _queueExpansionPostConversation = true; }
    /// Starts the openings of the room's cells that are owed; answers whether one was.
    bool ShowCellPreConversation();
    /// A tenth of a second after the cell's completion, its closing story.
    void ShowCellPostConversation(const Ref<CellBehaviour>& cell);
    /// Plays the cell's closing story again, its choices answered as the player answered them.
    void ReplayCellPostConversation(const Ptr<CellMessage>& cell);
    /// The room's closing story, whose bonus is owed from this moment, saved, until the story pays it.
    void ShowExpansionPostConversation(int64_t expansionId);
    void ShowPhasePostConversation(int64_t expansionId);
    bool HasPhasePostConvesation(int64_t expansionId) const;
    void OnNarrativeShown();
    /// Moves the story on screen on, or brings the HUD back when there is none.
    void GotoQuestNextStep();
    /// While a story shows, the HUD and the cells' icons stay away.
    static bool IsShowingConversation();

    // The room's completion.
    /// A garden's sweep through its cells, else the room's fly-through, else its completion camera; nothing when it
    /// has none of them.
    void PlayCompletionAnimation();
    void PlayRevisitAnimation() { PlayCompletionAnimation(); }
    bool PlayingCompletionAnimation() const { return _playingCompletionAnimation; }
    void SetPlayingCompletionAnimation(bool playing) { _playingCompletionAnimation = playing; }
    /// The skip button and the story's next step end the fly-through.
    void EndFlythrough();
    void ShowRoomCompleteDialog();
    void ShowRoomSelection();
    /// For the home's popups: the offer of the next room, queued by the build, unless a limited-time room holds it.
    bool ShowRoomSelectionIfNeeded();
    bool ShowQueuedQuestToaster();
    bool ShowQueuedShowPopupAction();

    // The HUD.
    /// Absent while the home shows none.
    Ref<HUDView> HUD() const;
    /// Waits for the camera to stop, and stays away while a story shows.
    void ShowHUD();
    void HideHUD();
    /// The home's own hold on the HUD's buttons, as a room is built; letting it go also ends a tutorial's hold once
    /// no tutorial shows.
    void EnableHUD();
    void DisableHUD();
    /// What the rewards of the last level do at home: they fly to the counters once the HUD shows, or, with the home
    /// out of sight, are discarded so that the counters show their full values.
    void PresentRewardsQueueIfNeeded();
    /// As if the HUD's play button were pressed; for the dialogs that lead into a level.
    void PlayButtonPressed();
    /// Opens the level-start dialog for the home's next level (counted for the room on screen with `checkHomeLTE`);
    /// refused, with false, for a press of the button while another view is being presented, or with no level.
    bool PresentLevelStartDialog(bool checkHomeLTE, bool allowDuplicate, bool fromButtonPress);
    /// Puts away what the drag-to-complete view leaves of the HUD.
    void HideRestOfHUD();
    void RefreshHudOnExpansionBuild(bool resetDIYRotation);
    void ShowFlythroughSkipButton();
    void HideFlythroughSkipButton();
    void UpdateHUDTutorialFTUE();
    void HideHUDTutorialFTUE();
    bool IsShowingTutorialFTUE() const;
    void HideSecondaryExpansionTutorial();
    void ResetHideSecondaryExpansionTutorial();
    /// Below level 6 two finished cells also call for the play button's arrow.
    bool ShouldShowTutorialArrow() const;
    void SetShouldShowTutorialArrow(bool show) { _showTutorialPlayArrow = show; }
    // The features' tutorials that run over the HUD, each ended from the button that it points at. Each feature
    // defines its own, beside its tutorial; each does nothing without the HUD or the tutorial.
    void CompleteStreakChestTutorial(const Ptr<StreakChestEventMessage>& streakChestEvent);
    void CompleteDailyGemPackTutorial();
    bool IsDailyGemPackTutorialActive() const;

    // For the debug tools.
    /// Shows every cell's icon, or only those due.
    void DebugShowCTAsToggle();
    /// Opens the cell whose id the player's debug cell id holds, as a tap on it would, and clears the id.
    void DebugShowCellMaterialView();
    /// The same once the room being built is shown, and the list of options left over the room before it has gone.
    Routine DebugShowCellMaterialViewOnceLoaded();
    /// Gives the player the room if need be, waits for its content and shows it as a revisit.
    Routine DebugEnterExpansion(int64_t expansionId);
    /// Opens each cell's drag-to-complete view in turn.
    void DebugShowAllDecurseViews();
    void DebugTakeScreenshot() {}
    void DebugTakeScreenshotsAndUpload() {}

    // The pictures of rooms that the server's configuration asks for.
    /// A room is pictured at its start, at 10 cells and at its last two stages, each once on this device.
    bool ShouldUploadScreenshot() const;
    void UploadScreenshotIfNeeded();

    std::vector<Ref<CellBehaviour>> Cells() const { return _cells; }
    /// The room's camera.
    Ref<Camera> GetHomeCamera() const { return _homeCamera->camera; }
    Ref<Camera> HomeEffectCamera() const { return _homeCamera->camera; }
    HomeCamera& GetHomeCameraRig() const { return *_homeCamera; }
    /// Whether the room is seen through its tablet camera.
    bool IsIPad() const { return _homeCamera->iPad; }
    bool Loaded() const { return _loaded; }
    /// No room could be built: the home goes on without one, as far as it can.
    bool BuildGaveUp() const { return _buildGaveUp; }
    bool Loading() const { return _loading; }
    int64_t ActiveExpansionID() const { return _activeExpansionID; }
    /// The loaded room's root object.
    const Ref<GameObject>& ActiveExpansionObject() const { return _activeExpansionObject; }
    const Ptr<ExpansionMessage>& ActiveExpansion() const { return _activeExpansion; }
    const Ptr<ExpansionRoomMessage>& ActiveExpansionRoom() const { return _activeExpansionRoom; }
    const std::vector<Ref<Scene>>& CurrentScenes() const { return _currentScenes; }
    const Ref<GameObject>& RoomRootObject() const { return _roomRootObject; }
    bool HasQueuedDIY() const { return _queuedDIYExpansionId > 0; }
    /// The room of the piece being placed, and the room it was taken to; 0 when no piece is being placed.
    int64_t QueuedDIYExpansionId() const { return _queuedDIYExpansionId; }
    int64_t PreviousDIYPlacementExpansionId() const { return _previousDIYPlacementExpansionId; }
    const Ptr<DIYItemMessage>& DIYItem() const { return _diyItem; }
    bool CanShowReplay() const { return _canShowReplay; }

    bool ReadyForAssetDownloads = false;
    bool DebugShowCTAs = false;
    /// The quest toaster is shown when the player is next at home.
    bool QueuedQuestToaster = false;
    Action<> QueuedShowPopupAction;

private:
    struct Build;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    Routine BuildRoutine(bool syncError);
    /// Loads the piece's bundle first when it is missing, and starts a piece a second at most.
    static Routine DoCreateDIYThumbnail(Ptr<DIYItemMessage> item, Action<> onSuccess, Action<> onFailed);
    Routine WaitForContent(int64_t* expansionId);
    /// Loads the build's scenes, or keeps the build for the home to start when it next shows: a hidden home runs no
    /// routine.
    void StartBuild(const Ptr<Build>& build);
    void BuildSucceeded(const Ptr<Build>& build, const Ref<GameObject>& room);
    void BuildFailed(const Ptr<Build>& build);
    void TellRoomFailed(std::string_view message);
    /// No room can be shown: the home stops waiting for one and says so.
    void GiveUpOnRooms();
    /// Answers whether the room's closing story was owed, and so is told now.
    bool ResumeOwedCompletion(int64_t expansionId);
    /// The room's scenes are loaded and drawn, no blocker of a switch covers them and the camera is still.
    bool RoomAtRest() const;
    Routine EndLoadingAfterDelay();
    void ApplyTemporaryModifications(std::vector<Ptr<IUndoable>> edits);
    Routine DoLoadScene(Ptr<ExpansionMessage> expansion, std::string scenePath, Ptr<DIYWorkshopMessage> diyWorkshop,
                        bool fadeTransition, Action<Ref<GameObject>> successCallback, Action<> failureCallback);
    Routine ShowPreConversationWhenLoaded(Ptr<CellMessage> cell);
    Routine DelayedShowHUD();
    /// The pickups leave once the HUD, whose counters they fly to, has come in; one flight at a time.
    Routine FlyQueuedRewardsOnceHUDShows();
    Routine RefreshCellsWhenUncovered();
    /// Nothing is presented over the room, which is at rest.
    bool ScreenSettled() const;
    Routine ReleasePicturesUndrawnWhenSettled();
    Routine PlayUniversalCameraFlythroughRoutine(Ref<UniversalCameraController> cameraController);
    /// The garden's completion sweep, in the home's outro mode; the room is as it was before once it ends or is cut
    /// short.
    Routine PlayGardenOutroRoutine(Ref<GardenCompleteAnimationController> garden);
    /// The end of a completion animation: the room's cells and the HUD as they should be, and the story moves on.
    Routine EndCompletionAnimation();
    Routine ShowCellPostConversationLater(Ptr<CellMessage> cell, bool isReplay);
    Routine ShowExpansionPostConversationLater(int64_t expansionId);
    Routine ShowPhasePostConversationLater(int64_t expansionId);
    Routine DebugShowAllDecurseViewsRoutine();
    void ScreenshotUploaded(bool success, const std::string& error, int64_t expansionId, int done);

    std::vector<Ref<GameObject>> _ctas;
    std::vector<Ref<CellBehaviour>> _cells;
    Ptr<HomeCamera> _homeCamera = New<HomeCamera>();
    int _lastRefreshPhase = 0;
    bool _queueExpansionPostConversation = false;
    bool _queueCellPreConversation = false;
    /// The room whose opening story is queued. Another room, built in its place when it failed, neither plays the
    /// story nor holds the HUD back for it.
    int64_t _queuedPreConversationRoom = 0;
    bool _queueRoomSelection = false;
    int64_t _queuedDIYExpansionId = 0;
    int64_t _previousDIYPlacementExpansionId = 0;
    Ptr<DIYItemMessage> _diyItem;
    bool _loaded = false;
    bool _loading = false;
    int64_t _loadingExpansionId = 0;
    std::vector<Ref<Scene>> _currentScenes;
    Ref<GameObject> _roomRootObject;
    int64_t _activeExpansionID = 0;
    Ptr<ExpansionMessage> _activeExpansion;
    Ptr<ExpansionRoomMessage> _activeExpansionRoom;
    bool _canShowReplay = false;
    Ref<GameObject> _activeExpansionObject;
    int64_t _musicExpansionId = 0;
    std::vector<int64_t> _expansion404s;
    Routine _loadSceneRoutine;
    Ptr<SceneTransitionFader> _fader;
    std::vector<Ptr<IUndoable>> _temporaryModifications;
    Ptr<DecurseViewController> _activeDecurseView;
    int _decursedCellsInPlay = 0;
    bool _showTutorialPlayArrow = false;
    float _currentDIYRotation = 0;
    int _customDIYRotationLimit = 0;
    /// The Unix second before which no thumbnail of a piece starts.
    int64_t _nextCreateDIYThumbnail = 0;
    /// The rooms that failed to build since the last room that did, so that a run of failures ends.
    std::vector<int64_t> _failedExpansions;
    /// No room could be built, so the home stops waiting for one.
    bool _buildGaveUp = false;
    /// The player has been told of the failure, until a room is built again.
    bool _toldRoomFailed = false;
    Routine _endLoadingRoutine;
    /// The build whose scenes are loading, until its success or failure step.
    Ptr<Build> _buildInFlight;
    /// A build asked for, or cut short, while the home was hidden: started when the home shows.
    Ptr<Build> _deferredBuild;
    Routine _delayedShowHudRoutine;
    Routine _flyQueuedRewardsRoutine;
    Routine _refreshCellsWhenUncovered;
    Routine _releaseUndrawnPictures;
    bool _playingCompletionAnimation = false;
    bool _isTakingScreenshot = false;
};

} // namespace velmora

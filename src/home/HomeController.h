#pragma once

#include "engine/scene/Component.h"

#include <memory>

namespace velmora {

class Camera;
class CellBehaviour;
class DIYItemMessage;
class DIYWorkshopMessage;
class ExpansionMessage;
class ExpansionRoomMessage;
class HomeCamera;
class HomeCells;
class HomeConversations;
class HomeDebugTools;
class HomeDecurseViews;
class HomeDialogs;
class HomeHUDControl;
class HUDView;
class PieceThumbnails;
class RoomCompletionAnimation;
class RoomDownloads;
class RoomLooks;
class RoomScreenshots;
class Scene;
class SceneTransitionFader;

/// The home side of the game scene: the one room on screen, its loaded scenes and its camera. It builds and switches
/// the rooms, and owns the home's parts, a class and a header each, which serve the rest of the game: the cells and
/// their icons, the conversations, the HUD, the dialogs, the room's looks, the drag-to-complete view, the completion
/// animation, the rooms' downloads, the workshop's thumbnails, the rooms' pictures and the debug tools.
// TODO(home): no room's intro or outro step names a voice-over (voiceOverIds) yet, as none is recorded; each comes with
// the room that names it, as "sound/sfx/voiceovers/vo_" with "intro_" or "outro_" and its number
// (VoiceoverManager::ClipPath), which the content build holds a room to.
class HomeController : public Component {
    DESCRIBED(HomeController, Component)

public:
    using Completion = Action<bool>;

    HomeController();
    ~HomeController() override;

    /// Absent when there is no game scene.
    static Ref<HomeController> Instance();

    // The home's parts.
    HomeCells& RoomCells() const { return *_roomCells; }
    HomeConversations& Conversations() const { return *_conversations; }
    HomeHUDControl& HUDControl() const { return *_hudControl; }
    HomeDialogs& Dialogs() const { return *_dialogs; }
    RoomLooks& Looks() const { return *_looks; }
    HomeDecurseViews& DecurseViews() const { return *_decurseViews; }
    RoomCompletionAnimation& CompletionAnimation() const { return *_completionAnimation; }
    RoomDownloads& Downloads() const { return *_downloads; }
    PieceThumbnails& Thumbnails() const { return *_thumbnails; }
    RoomScreenshots& Screenshots() const { return *_screenshots; }
    HomeDebugTools& Debug() const { return *_debugTools; }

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
    /// Absent while the home shows none.
    Ref<HUDView> HUD() const;

    // Building and switching rooms.
    /// Shows another room, once its content is there; `onComplete` may be empty.
    void SwitchToExpansion(int64_t expansionId, bool revisit, const Ptr<DIYItemMessage>& diyItem, bool keepDiyItem,
                           const Completion& onComplete, bool fadeTransition);
    void BuildExpansion(int64_t expansionId, bool playFlyThrough, const Ptr<DIYItemMessage>& diyItem,
                        const Completion& onComplete, bool fadeTransition);
    void SetActiveExpansion(const Ptr<ExpansionMessage>& expansion);
    void RemoveDIYItem();
    /// Makes each piece of the player's furniture that the room loads and sets it into every cell that takes it.
    void LoadRoomFurniture(int64_t expansionId);
    /// Moves the children of the root's "*_grp" and "*_group" objects up into the root.
    static void UnpackGroups(const Ref<GameObject>& root);
    /// Points each placement-animation override of the room's cells at the cells that spring with it.
    static void FindLinkedCellsForAnimationOverride(const std::vector<Ref<CellBehaviour>>& cells);
    /// The screen has changed without leaving the home (what was over the room closed, or another room came): once it
    /// has settled, the GPU's copies of the pictures that it no longer draws go, to be made again when next drawn.
    void ReleasePicturesUndrawnOnceSettled();

    // The room's scenes.
    void LoadScene(const Ptr<ExpansionMessage>& expansion, const std::string& scenePath,
                   const Ptr<DIYWorkshopMessage>& diyWorkshop, bool fadeTransition,
                   Action<Ref<GameObject>> successCallback, Action<> failureCallback);

    /// The room's camera.
    Ref<Camera> GetHomeCamera() const;
    Ref<Camera> HomeEffectCamera() const { return GetHomeCamera(); }
    /// The rig of the room's cameras, in `home/camera/HomeCamera.h`.
    HomeCamera& GetHomeCameraRig() const { return *_homeCamera; }
    /// Whether the room is seen through its tablet camera.
    bool IsIPad() const;
    bool Loaded() const { return _loaded; }
    /// No room could be built: the home goes on without one, as far as it can.
    bool BuildGaveUp() const { return _buildGaveUp; }
    bool Loading() const { return _loading; }
    /// The room being built; 0 while none is.
    int64_t LoadingExpansionId() const { return _loadingExpansionId; }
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
    /// Once a story is told, the cell's closing story is no longer offered again.
    void ForbidReplay() { _canShowReplay = false; }

    bool ReadyForAssetDownloads = false;

private:
    struct Build;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    Routine BuildRoutine(bool syncError);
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
    Routine DoLoadScene(Ptr<ExpansionMessage> expansion, std::string scenePath, Ptr<DIYWorkshopMessage> diyWorkshop,
                        bool fadeTransition, Action<Ref<GameObject>> successCallback, Action<> failureCallback);
    /// Nothing is presented over the room, which is at rest.
    bool ScreenSettled() const;
    Routine ReleasePicturesUndrawnWhenSettled();

    std::unique_ptr<HomeCells> _roomCells;
    std::unique_ptr<HomeConversations> _conversations;
    std::unique_ptr<HomeHUDControl> _hudControl;
    std::unique_ptr<HomeDialogs> _dialogs;
    std::unique_ptr<RoomLooks> _looks;
    std::unique_ptr<HomeDecurseViews> _decurseViews;
    std::unique_ptr<RoomCompletionAnimation> _completionAnimation;
    std::unique_ptr<RoomDownloads> _downloads;
    std::unique_ptr<PieceThumbnails> _thumbnails;
    std::unique_ptr<RoomScreenshots> _screenshots;
    std::unique_ptr<HomeDebugTools> _debugTools;

    Ptr<HomeCamera> _homeCamera;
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
    Routine _loadSceneRoutine;
    Ptr<SceneTransitionFader> _fader;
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
    Routine _releaseUndrawnPictures;
};

} // namespace velmora

/*
 * Runs the home: chooses the room to show, waits for its assets, has it built, and keeps the HUD
 * and the cells' icons in line with what is going on. BuildRoutine picks the room and
 * WaitForContent may replace it with an earlier one before BuildExpansion receives it. SetActive
 * shows and hides the home together with its room's scenes; since hiding stops the routines,
 * OnDisable resets the loading state and sets an unfinished build aside for the next showing. The
 * rest of the game reaches the home's parts through AtHome and the free functions near the end,
 * which cope with there being no home.
 */
#include "home/HomeController.h"

#include "app/App.h"
#include "app/content/AppContext.h"
#include "app/control/ApplicationController.h"
#include "config/game/AppConfig.h"
#include "config/player/PlayerCells.h"
#include "config/player/PlayerExpansions.h"
#include "engine/core/Global.h"
#include "engine/core/Strings.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/Scene.h"
#include "home/HUDHolds.h"
#include "home/HomeCells.h"
#include "home/HomeConversations.h"
#include "home/HomeDebugTools.h"
#include "home/HomeDecurseViews.h"
#include "home/HomeDialogs.h"
#include "home/HomeHUDControl.h"
#include "home/HomeRoom.h"
#include "home/PieceThumbnails.h"
#include "home/RoomCompletionAnimation.h"
#include "home/RoomDownloads.h"
#include "home/RoomLooks.h"
#include "home/RoomScreenshots.h"
#include "home/RoomStories.h"
#include "home/camera/HomeCamera.h"
#include "home/rooms/FeatureRooms.h"
#include "home/rooms/RoomQueries.h"
#include "home/rooms/SceneTransitionFader.h"
#include "home/rooms/Undoables.h"
#include "hud/HUDRails.h"
#include "hud/HUDTutorialGuide.h"
#include "hud/HUDView.h"
#include "messages/content/ExpansionMessage.h"
#include "render/pipeline/RenderSystem.h"
#include "services/assets/AssetBundleManager.h"
#include "services/telemetry/Breadcrumbs.h"
#include "services/time/TimeUtils.h"
#include "ui/orientation/DeviceOrientationEventManager.h"
#include "ui/text/floating/FloatingTextView.h"
#include "ui/views/ViewManager.h"
#include "ui/views/ViewPresentationManager.h"

namespace velmora {

namespace {

// The home that woke last; Awake sets it, and readers must allow for null.
Global<Ref<HomeController>> instance;

// Counted in waits of a tenth of a second, so this logs about every two seconds.
constexpr int kLogEveryPasses = 20;
// With waits of a tenth of a second, the wanted room gets about ten seconds before earlier rooms
// are considered, and each earlier room about five. With bundle management the first wait is about
// twenty seconds.
constexpr int kMaxTries = 100;
constexpr int kMaxPreviousTries = 50;
constexpr int kMaxTriesWithBundleManagement = 200;
// In effect no limit: with bundle management an earlier room is passed over only when its download
// is refused.
constexpr int kMaxPreviousTriesWithBundleManagement = std::numeric_limits<int>::max();

/// A part of the home in the game scene; null while there is none.
template <class Part>
Part* PartAtHome(Part& (HomeController::*part)() const) {
    // The result points into the home, so it should be fetched anew when needed rather than kept
    // beyond the home's life.
    const Ref<HomeController> home = HomeController::Instance();
    return home ? &((*home).*part)() : nullptr;
}

/// Every wait of a tenth of a second while the home waits for its player or its room.
Wait TenthSecondWait() {
    constexpr float kTenth = 0.1f;
    return WaitForSeconds(kTenth);
}

} // namespace

// The parts receive the home while it is still being constructed, so their constructors can keep
// the reference but cannot count on members initialised after them.
HomeController::HomeController()
    : _roomCells(std::make_unique<HomeCells>(*this)),
      _conversations(std::make_unique<HomeConversations>(*this)),
      _hudControl(std::make_unique<HomeHUDControl>(*this)),
      _dialogs(std::make_unique<HomeDialogs>(*this)),
      _looks(std::make_unique<RoomLooks>(*this)),
      _decurseViews(std::make_unique<HomeDecurseViews>(*this)),
      _completionAnimation(std::make_unique<RoomCompletionAnimation>(*this)),
      _downloads(std::make_unique<RoomDownloads>(*this)),
      _thumbnails(std::make_unique<PieceThumbnails>(*this)),
      _screenshots(std::make_unique<RoomScreenshots>(*this)),
      _debugTools(std::make_unique<HomeDebugTools>(*this)),
      _homeCamera(New<HomeCamera>()) {}

// Defined here, where the parts' headers are included, because deleting through a unique_ptr needs
// the complete type.
HomeController::~HomeController() = default;

Ref<HomeController> HomeController::Instance() {
    return *instance;
}

Ref<Camera> HomeController::GetHomeCamera() const {
    return _homeCamera->camera;
}

bool HomeController::IsIPad() const {
    return _homeCamera->iPad;
}

void HomeController::Awake() {
    *instance = this;
    ViewPresentationManager::Instance().Uncovered() += Bind(this, &HomeController::ReleasePicturesUndrawnOnceSettled);
}

void HomeController::OnEnable() {
    DeviceOrientationEventManager::Instance().DeviceOrientationChanged +=
        Bind(this, &HomeController::OnDeviceOrientationChanged);
}

void HomeController::OnDisable() {
    // Hiding the home stops its routines, so a build or a camera move in flight ends here and must not stay marked.
    // A build whose scenes were still loading is started again when the home shows.
    if (_buildInFlight) {
        // Taking the build out of _buildInFlight leaves it in one place only, and SetActive(true)
        // starts it from _deferredBuild.
        _deferredBuild = std::exchange(_buildInFlight, nullptr);
    }
    // BuildRoutine waits for as long as _loading is set, so a flag left over from a stopped
    // routine would block the next build forever.
    _loading = false;
    _loadingExpansionId = 0;
    if (_fader) {
        _fader->FinishedLoading();
    }
    // Checked first so that disabling the home does not call on a manager that is not there.
    if (DeviceOrientationEventManager::IsInstantiated()) {
        DeviceOrientationEventManager::Instance().DeviceOrientationChanged -=
            Bind(this, &HomeController::OnDeviceOrientationChanged);
    }
}

// On a hidden home this starts nothing; SetActive(true) runs the build routine later if no room is
// loaded. The first argument is ignored.
void HomeController::Setup(bool, bool syncError) {
    if (GetGameObject()->ActiveInHierarchy()) {
        StartCoroutine(BuildRoutine(syncError));
    }
}

Routine HomeController::BuildRoutine(bool syncError) {
    if (syncError) {
        co_yield NextFrame();
    }
    ReadyForAssetDownloads = false;
    // An id of 0 means the player's rooms are not known yet, and the choice below depends on them.
    while (UserRooms().LatestExpansionID() == 0) {
        Log::Info("User expansion data not available yet");
        co_yield TenthSecondWait();
    }
    const int64_t latest = UserRooms().LatestExpansionID();
    int64_t expansionId = latest;
    const Ptr<ExpansionMessage> latestRoom = App::Context()->GetExpansion(latest);
    // A feature's room comes first: a positive id names the room, while an id of 0 or less asks
    // for the player's latest. Without a feature's answer, the latest room's third expansion is
    // preferred to its secondary one, and each counts only if the player has it.
    if (const std::optional<int64_t> featureRoom = FeatureRooms::StartRoom()) {
        expansionId = *featureRoom > 0 ? *featureRoom : latest;
    } else if (latestRoom && latestRoom->thirdExpansionId > 0 &&
               UserRooms().HasExpansion(latestRoom->thirdExpansionId)) {
        expansionId = latestRoom->thirdExpansionId;
    } else if (latestRoom && latestRoom->secondaryExpansionId > 0 &&
               UserRooms().HasExpansion(latestRoom->secondaryExpansionId)) {
        expansionId = latestRoom->secondaryExpansionId;
    }
    // A configured scene path overrides the choice above. The path's folder is matched by its
    // ending, so "a/b/kitchen" selects a room whose folder is "kitchen". Rooms with an empty
    // folder are skipped, because every string ends with the empty one.
    if (const std::string debugScene(AppConfig::DEBUG_LAST_OPENED_SCENE()); !debugScene.empty()) {
        const std::string folder = std::filesystem::path(debugScene).parent_path().string();
        if (!Trim(folder).empty()) {
            for (const auto& [id, room] : App::Context()->expansions) {
                if (room && !room->folder.empty() && folder.ends_with(room->folder)) {
                    if (id != expansionId) {
                        Log::Warning("Loading {0} instead of normal room", id);
                    }
                    expansionId = id;
                    break;
                }
            }
        }
    }
    Log::Info("Build {0}", expansionId);
    Breadcrumbs::AddMetadata("user", "Current Room", expansionId);
    // Passed by address because the wait may settle on another room. The variable lives in this
    // suspended routine, so it outlasts the wait.
    co_yield WaitForContent(&expansionId);
    // Another build may have started during the waits above; this one begins only after it has
    // ended.
    while (_loading) {
        co_yield NextFrame();
    }
    BuildExpansion(expansionId, false, nullptr, {}, true);
    if (UserRooms().IsEpisodeDone(UserRooms().ExpansionID()) && UserRooms().HasMoreExpansion()) {
        _dialogs->QueueRoomSelection();
    }
    Refresh(true, true);
    co_yield NextFrame();
}

// Polls until the wanted room's assets are loaded. Once its tries run out or its download is
// refused, each pass also looks at one earlier room, and whichever is ready first ends the loop.
// The id is replaced in place when the earlier room wins.
Routine HomeController::WaitForContent(int64_t* expansionId) {
    const RoomDownloads& downloads = *_downloads;
    int64_t previousExpansionId = downloads.PreviousExpansionToTry(*expansionId);
    int tries = 0;
    int previousExpansionTries = 0;
    const bool managed = App::Config().UseBundleManagement();
    const int maxTries = managed ? kMaxTriesWithBundleManagement : kMaxTries;
    const int maxPreviousTries = managed ? kMaxPreviousTriesWithBundleManagement : kMaxPreviousTries;
    while (!downloads.ExpansionAssetsLoaded(*expansionId)) {
        downloads.DownloadExpansionAssets(*expansionId);
        if (tries % kLogEveryPasses == 0) {
            Log::Info("Expansion asset bundles not ready: {0}", *expansionId);
        }
        ++tries;
        // A refusal skips the remaining tries, since further waiting is meant for downloads that
        // may still arrive.
        if (tries < maxTries && !downloads.Refused(*expansionId)) {
            co_yield TenthSecondWait();
            continue;
        }
        if (downloads.ExpansionAssetsLoaded(previousExpansionId)) {
            downloads.DownloadExpansionAssets(previousExpansionId);
            // Counted as failed, so that the room built in its place says why.
            _failedExpansions.push_back(*expansionId);
            *expansionId = previousExpansionId;
            break;
        }
        // Nothing to show yet: the home goes on without a room, and builds one if either arrives.
        if (tries == maxTries) {
            GiveUpOnRooms();
        }
        // Ids below 1 stand for no earlier room. The loop then goes on waiting for the wanted room
        // alone.
        if (previousExpansionId >= 1) {
            ++previousExpansionTries;
            // Steps back one room further and gives it a fresh count. Without bundle management, a
            // room that never loads is passed over after 50 passes.
            if (previousExpansionTries >= maxPreviousTries || downloads.Refused(previousExpansionId)) {
                previousExpansionId = downloads.PreviousExpansionToTry(previousExpansionId);
                previousExpansionTries = 0;
            }
        }
        co_yield TenthSecondWait();
    }
    downloads.DownloadExpansionAssets(*expansionId);
    if (!downloads.ExpansionAssetsLoaded(*expansionId) && ExpansionMessage::IsLTE(*expansionId)) {
        *expansionId = UserRooms().ExpansionID();
    }
    while (!downloads.ExpansionAssetsLoaded(*expansionId)) {
        downloads.DownloadExpansionAssets(*expansionId);
        Log::Info("Expansion asset bundles not ready: {0}", *expansionId);
        co_yield TenthSecondWait();
    }
}

// The room's scenes have roots of their own outside the home's object, so they are switched
// separately. Hiding reaches OnDisable through the home's object, which may set _deferredBuild for
// the next showing.
void HomeController::SetActive(bool active) {
    Log::Info("HomeController.SetActive({0})", active);
    GetGameObject()->SetActive(active);
    for (const Ref<Scene>& scene : _currentScenes) {
        if (!scene) {
            continue;
        }
        for (const Ref<GameObject>& root : scene->Roots()) {
            root->SetActive(active);
        }
    }
    // When the home is shown without a loaded room there is nothing to refresh yet, so this is
    // skipped and a build is started further down.
    if (_loaded || !active) {
        if (const Ref<Camera> camera = GetHomeCamera()) {
            camera->SetEnabled(active);
        }
        if (active) {
            _homeCamera->SetupForCurrentRoom();
            Refresh(true, true);
            _roomCells->CellChanged();
        } else {
            FloatingTextView::DismissAll();
        }
    }
    // A build interrupted by hiding is resumed with its own request, and only without one is the
    // room chosen afresh by BuildRoutine.
    if (active && _deferredBuild) {
        StartBuild(std::exchange(_deferredBuild, nullptr));
    } else if (active && !_loaded) {
        StartCoroutine(BuildRoutine(true));
    }
}

// Even when a room is already loaded, the caller is released only at the end of the frame.
Routine HomeController::LoadingCompleted() {
    // A home whose rooms all failed still lets the player on, rather than keep the loading screen up.
    while (!_loaded && !_buildGaveUp) {
        co_yield NextFrame();
    }
    co_yield WaitForEndOfFrame();
}

// Settles the HUD first and the cells' icons after it. Passing false for showHUD does not hide the
// HUD; it only updates the event HUD, unless a waiting story, a feature or a hold hides it.
void HomeController::Refresh(bool showHUD, bool refreshCells) {
    Log::Info("HomeController.Refresh({0}, {1})", showHUD, refreshCells);
    // The cells' icons and the HUD below go by the phase, which may still be that of the room the player came from.
    UserCells().RefreshPhase(0);
    const bool featuresAllow = FeatureRooms::HUDMayShow();
    if (const Ref<HUDView> hud = HUD()) {
        // The first-play tutorials decide first whether the HUD may show at all.
        hud->Guide().UpdateTutorialFTUE();
    }
    // Read once and reused below, because ShowCellPreConversation may change what is queued.
    const bool storyWaits = _conversations->CellPreConversationIsQueued();
    const bool held = HUDHolds::AnyHoldsHUD();
    if (storyWaits || !featuresAllow || held) {
        Log::Info("HomeController.Refresh: HideHUD: {0}, {1}, {2}", storyWaits, featuresAllow, !held);
        _hudControl->HideHUD();
    } else if (showHUD) {
        _hudControl->ShowHUD();
        _hudControl->EnableHUD();
    } else if (const Ref<HUDView> hud = HUD()) {
        hud->Rails().UpdateEventHUD();
    }
    // The icons are cleared on every refresh, even with refreshCells false, so callers that pass
    // false leave the cells without them. This also cancels a return of the icons that was still
    // waiting.
    _roomCells->HideAllCTA();
    if (refreshCells && featuresAllow) {
        _roomCells->RefreshCells();
    }
    // Runs after RefreshCells, which may have brought icons back while something holds them.
    if (HUDHolds::AnyHoldsCallsToAction()) {
        _roomCells->HideAllCTA();
    }
    // A queued opening with nothing owed to tell gives the HUD back at once; nothing else would.
    if (storyWaits && !_conversations->ShowCellPreConversation() && showHUD && featuresAllow && !held) {
        _hudControl->ShowHUD();
        _hudControl->EnableHUD();
    }
    if (!_conversations->ExpansionPostConversationIsQueued() && !ViewPresentationManager::Instance().IsPresenting()) {
        _hudControl->RefreshHudOnExpansionBuild(false);
    }
    // These steps need a room on screen, whereas the HUD work above also runs without one.
    if (_loaded) {
        UserRooms().PreloadNextBundleIfNeeded();
        _hudControl->PresentRewardsQueueIfNeeded();
    }
    RenderSystem::Instance().RestartAutoPause();
}

// Outside the home state a turn of the device is ignored here. SetActive(true) sets the camera up
// again for a loaded room, so the new orientation is taken into account then.
void HomeController::OnDeviceOrientationChanged() {
    if (ApplicationController::IsInstantiated() &&
        ApplicationController::Instance().State() == ApplicationControllerState::Home) {
        _homeCamera->SetupForCurrentRoom();
        Refresh(true, true);
    }
}

// Does nothing without a loaded room, so a second call is harmless. The cells are dropped from the
// list before their scenes unload, so later passes over it do not meet the old room's cells.
void HomeController::ClearLoadedExpansion() {
    if (!_loaded) {
        return;
    }
    Log::Info("Clearing Loaded Expansion {0}", _activeExpansionID);
    _loaded = false;
    _roomCells->Attached().clear();
    _looks->ForgetTemporaryModifications();
    for (const Ref<Scene>& scene : _currentScenes) {
        // A scene in the list may already be null, as SetActive also allows for.
        if (scene) {
            Scenes::Unload(scene);
        }
    }
    RoomStories::Abort();
}

// Looked up on each call rather than stored. Returns the first HUD among the main views, or null
// when there are no views or no HUD, so callers must check.
Ref<HUDView> HomeController::HUD() const {
    const Ref<ViewManager> views = ViewManager::Main();
    if (!views) {
        return nullptr;
    }
    const std::vector<Ref<HUDView>> huds = views->GetViewComponents<HUDView>();
    return huds.empty() ? nullptr : huds.front();
}

// The AtHome methods of the parts are defined here because PartAtHome is local to this file. Each
// returns null when there is no home.
HomeCells* HomeCells::AtHome() {
    return PartAtHome(&HomeController::RoomCells);
}

HomeConversations* HomeConversations::AtHome() {
    return PartAtHome(&HomeController::Conversations);
}

HomeHUDControl* HomeHUDControl::AtHome() {
    return PartAtHome(&HomeController::HUDControl);
}

HomeDialogs* HomeDialogs::AtHome() {
    return PartAtHome(&HomeController::Dialogs);
}

RoomLooks* RoomLooks::AtHome() {
    return PartAtHome(&HomeController::Looks);
}

HomeDecurseViews* HomeDecurseViews::AtHome() {
    return PartAtHome(&HomeController::DecurseViews);
}

RoomCompletionAnimation* RoomCompletionAnimation::AtHome() {
    return PartAtHome(&HomeController::CompletionAnimation);
}

RoomDownloads* RoomDownloads::AtHome() {
    return PartAtHome(&HomeController::Downloads);
}

PieceThumbnails* PieceThumbnails::AtHome() {
    return PartAtHome(&HomeController::Thumbnails);
}

RoomScreenshots* RoomScreenshots::AtHome() {
    return PartAtHome(&HomeController::Screenshots);
}

HomeDebugTools* HomeDebugTools::AtHome() {
    return PartAtHome(&HomeController::Debug);
}

// Returns 0 when there is no home.
int64_t HomeRoomId() {
    const Ref<HomeController> home = HomeController::Instance();
    return home ? home->ActiveExpansionID() : 0;
}

// False can mean either that no home exists or that its room is not loaded. HomeRoomLoading below
// makes the same merger, so both can be false at once.
bool HomeRoomLoaded() {
    const Ref<HomeController> home = HomeController::Instance();
    return home && home->Loaded();
}

bool HomeRoomLoading() {
    const Ref<HomeController> home = HomeController::Instance();
    return home && home->Loading();
}

// Without a home the request is dropped, not remembered for later.
void RefreshHome(bool showHUD, bool refreshCells) {
    if (const Ref<HomeController> home = HomeController::Instance()) {
        home->Refresh(showHUD, refreshCells);
    }
}

// Null without a home, and possibly with one too, as SetActive checks the camera before using it.
Ref<Camera> HomeRoomCamera() {
    const Ref<HomeController> home = HomeController::Instance();
    return home ? home->GetHomeCamera() : nullptr;
}

// BuildRoutine clears this flag when it starts, so the answer can go from true back to false.
bool HomeReadyForAssetDownloads() {
    const Ref<HomeController> home = HomeController::Instance();
    return home && home->ReadyForAssetDownloads;
}

DESCRIBE(HomeController) {}

} // namespace velmora

#include "home/HomeCells.h"
#include "home/HomeController.h"
#include "home/HomeConversations.h"
#include "home/HomeDebugTools.h"
#include "home/HomeHUDControl.h"
#include "home/RoomCompletionAnimation.h"
#include "home/RoomDownloads.h"
#include "home/RoomLooks.h"
#include "home/camera/HomeCamera.h"
#include "render/pipeline/AOPostEffect.h"

#include "app/App.h"
#include "app/content/AppContext.h"
#include "app/control/ApplicationController.h"
#include "app/localization/LocalizationManager.h"
#include "app/state/SaveNow.h"
#include "config/game/AppConfig.h"
#include "config/player/AppUser.h"
#include "config/player/PlayerCells.h"
#include "config/player/PlayerExpansions.h"
#include "config/player/Tutorials.h"
#include "core/extensions/DictionaryExtensions.h"
#include "core/extensions/GameObjectExtensions.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/Texture.h"
#include "engine/scene/GameObject.h"
#include "home/cells/CellBehaviour.h"
#include "home/cells/HomeBuilder.h"
#include "home/diy/DIYCellOptionBehaviour.h"
#include "home/rooms/FeatureRooms.h"
#include "home/rooms/RoomSnapshotter.h"
#include "home/rooms/SceneTransitionFader.h"
#include "home/techart/BlueprintMode.h"
#include "messages/content/DIYMessages.h"
#include "messages/content/ExpansionMessage.h"
#include "messages/user/UserStateMessage.h"
#include "puzzle/control/GameController.h"
#include "render/techart/AnimationOverride.h"
#include "services/assets/AssetBundleManager.h"
#include "services/telemetry/Breadcrumbs.h"
#include "ui/dialogs/DialogBehaviours.h"
#include "ui/dialogs/MessageViewController.h"
#include "ui/views/ViewPresentationManager.h"

namespace velmora {

namespace {

/// The build stays marked as loading until the room rests on screen, at most this long after it ends, so that a
/// second start waits.
constexpr float kEndLoadingSeconds = 1;
bool IsGroupName(std::string_view name) {
    return name.ends_with("_grp") || name.ends_with("_group");
}

} // namespace

/// What one build needs until its success or failure step runs.
struct HomeController::Build : Object {
    int64_t expansionId = 0;
    bool playFlyThrough = false;
    Ptr<DIYItemMessage> diyItem;
    Completion onComplete;
    Ptr<ExpansionMessage> expansion;
    std::string scenePath;
    Ptr<DIYWorkshopMessage> workshop;
    bool fadeTransition = false;
};

void HomeController::SwitchToExpansion(int64_t expansionId, bool revisit, const Ptr<DIYItemMessage>& diyItem,
                                       bool keepDiyItem, const Completion& onComplete, bool fadeTransition) {
    if (!_downloads->ExpansionAssetsLoaded(expansionId)) {
        _downloads->DownloadExpansionAssets(expansionId);
        return;
    }
    // The room that is left keeps its picture as the player left it, for its card in the room list.
    RoomSnapshotter::RenewActiveRoomSnapshot();
    const Ptr<DIYItemMessage> item = !diyItem && keepDiyItem ? _diyItem : diyItem;
    if (item) {
        _diyItem = item;
        _queuedDIYExpansionId = item->expansionId;
        _previousDIYPlacementExpansionId = expansionId;
    } else {
        RemoveDIYItem();
    }
    bool flyThrough = revisit && UserRooms().IsEpisodeDone(expansionId) && !ExpansionMessage::IsDIY(expansionId) &&
                      !FeatureRooms::IsAgainstOthers(expansionId);
    flyThrough = flyThrough && !FeatureRooms::HoldsFlyThrough(expansionId);
    if (!AppConfig::DEBUG_LAST_OPENED_SCENE().empty()) {
        AppConfig::SetEditorString(AppConfig::DEBUG_LAST_OPENED_SCENE.key, "");
    }
    if (!FeatureRooms::MaySwitchTo(expansionId)) {
        if (onComplete) {
            onComplete(false);
        }
        return;
    }
    if (_loading && _loadingExpansionId == expansionId) {
        Log::Info("Already loading expansion: {0}, skipping", expansionId);
    } else {
        BuildExpansion(expansionId, flyThrough, item, {}, fadeTransition);
    }
    FeatureRooms::Entered(expansionId);
    Refresh(false, true);
    ApplicationController::UnloadUnusedAssets();
    if (onComplete) {
        onComplete(true);
    }
}

void HomeController::BuildExpansion(int64_t expansionId, bool playFlyThrough, const Ptr<DIYItemMessage>& diyItem,
                                    const Completion& onComplete, bool fadeTransition) {
    if (expansionId == ExpansionMessage::kPlaceholderId) {
        expansionId = UserRooms().LastCompleteExpansionID();
        // Without a finished room there is nothing to show in place of the coming-soon entry.
        if (expansionId <= 0) {
            Log::Warning("BuildExpansion: no completed room stands in for room {0}", ExpansionMessage::kPlaceholderId);
            if (onComplete) {
                onComplete(false);
            }
            return;
        }
    }
    _hudControl->DisableHUD();
    _canShowReplay = true;
    FeatureRooms::Building(expansionId);
    const Ptr<Build> build = New<Build>();
    build->expansionId = expansionId;
    build->playFlyThrough = playFlyThrough;
    build->diyItem = diyItem;
    build->onComplete = onComplete;
    build->expansion = App::Context()->GetExpansion(expansionId);
    if (!build->expansion) {
        Log::Warning("BuildExpansion: the content has no room {0}", expansionId);
        BuildFailed(build);
        return;
    }
    Log::Info("BuildExpansion {0}", expansionId);
    Breadcrumbs::AddMetadata("user", "Current Room", expansionId);
    Breadcrumbs::AddMetadata("user", "Current AssetBundle", build->expansion->BundleName());
    _loaded = false;
    _loading = true;
    _buildGaveUp = false;
    _loadingExpansionId = expansionId;
    if (App::Config().UseBundleManagement()) {
        AssetBundleManager::Instance().ClearQueuedLoadRequests();
    }
    _roomCells->Attached().clear();
    UserRooms().FixExpansion(expansionId);
    UserCells().FixUserExpansion(expansionId);
    // The room that the player moves on to is theirs from now: a kill before the timed save would bring back the one
    // before it, with its ending and the room list to go through again.
    if (!diyItem && UserRooms().ExpansionID() != expansionId) {
        UserRooms().SetExpansionID(expansionId);
        SaveNow();
    }
    std::string scenePath = build->expansion->scene;
    if (const std::string debugScene(AppConfig::DEBUG_LAST_OPENED_SCENE());
        !debugScene.empty() && debugScene != scenePath) {
        scenePath = debugScene;
        Log::Warning("Loading {0} instead of normal scene", scenePath);
    }
    if (ExpansionMessage::IsDIY(expansionId) && build->expansion->diyWorkshopId > 0) {
        build->workshop = GetValueOrDefault(App::Context()->diyWorkshops, build->expansion->diyWorkshopId);
    }
    build->scenePath = std::move(scenePath);
    build->fadeTransition = fadeTransition;
    StartBuild(build);
}

void HomeController::StartBuild(const Ptr<Build>& build) {
    if (!GetGameObject()->ActiveInHierarchy()) {
        // Marked as loading, the build would hold the start-up build back for ever, as its load never starts.
        Log::Info("BuildExpansion {0}: the home is hidden, so the room is built when it shows", build->expansionId);
        _deferredBuild = build;
        _buildInFlight = nullptr;
        _loading = false;
        _loadingExpansionId = 0;
        return;
    }
    _deferredBuild = nullptr;
    _buildInFlight = build;
    _loading = true;
    _loadingExpansionId = build->expansionId;
    LoadScene(build->expansion, build->scenePath, build->workshop, build->fadeTransition,
              BindOwning(build, [this, build](Ref<GameObject> room) { BuildSucceeded(build, room); }),
              BindOwning(build, [this, build] { BuildFailed(build); }));
}

void HomeController::BuildSucceeded(const Ptr<Build>& build, const Ref<GameObject>& room) {
    if (_buildInFlight == build) {
        _buildInFlight = nullptr;
    }
    const auto find = [&](std::string_view name) { return FindRecursively(room->GetTransform(), name, false); };
    const auto objectOf = [](const Ref<Transform>& transform) {
        return transform ? Ref<GameObject>(transform->GetGameObject()) : Ref<GameObject>();
    };
    const auto effectOf = [&](const Ref<GameObject>& camera, std::string_view name) {
        return camera ? objectOf(FindRecursively(camera->GetTransform(), name, false)) : Ref<GameObject>();
    };
    HomeCamera& rig = *_homeCamera;
    rig.iPhoneCamera = objectOf(find("iPhoneCamera"));
    rig.iPhoneEffectCamera = effectOf(rig.iPhoneCamera, "iPhoneCamera-effect");
    rig.iPadCamera = objectOf(find("iPadCamera"));
    rig.iPadEffectCamera = effectOf(rig.iPadCamera, "iPadCamera-effect");
    rig.universalCamera = objectOf(find(HomeCamera::UniversalCameraName));
    rig.universalEffectCamera = effectOf(rig.universalCamera, "UniversalCamera-effect");
    UnpackGroups(room);
    HomeCamera::ConfigureAO(AOConfigurationStage::NormalRendering);
    rig.SetupForCurrentRoom();
    HomeBuilder::AttachCells(_roomCells->Attached(), build->expansionId,
                             HomeBuilder::CellContainer(build->expansionId, room), build->diyItem);
    if (ExpansionMessage::IsNormalExpansion(build->expansionId)) {
        HomeBuilder::AddDIYRotationVectorGizmo(room);
        LoadRoomFurniture(build->expansionId);
    }
    FindLinkedCellsForAnimationOverride(_roomCells->Attached());
    if (const Ref<PostEffect_Blueprint> blueprint = GetComponentInChildren<PostEffect_Blueprint>(true)) {
        blueprint->GetGameObject()->SetActive(false);
    }
    _activeExpansionObject = room;
    SetActiveExpansion(build->expansion);
    rig.SetupUniversalCamera();
    if (rig.defaultCameraExpansion != build->expansionId) {
        rig.defaultCameraExpansion = build->expansionId;
    }
    if (rig.camera) {
        rig.defaultCameraPosition = rig.camera->GetTransform()->Position();
        rig.defaultCameraRotation = rig.camera->GetTransform()->Rotation();
    }
    rig.MoveCameraToCustomSpotIfNecessary(true, false);
    int customRotationLimit = 0;
    if (ExpansionMessage::IsDIY(build->expansionId)) {
        if (const Ref<DIYCustomRotationLimitBehaviour> limit =
                room->GetComponentInChildren<DIYCustomRotationLimitBehaviour>(true)) {
            customRotationLimit = limit->CustomRotationLimit();
        }
    }
    _looks->ResetForRoom(customRotationLimit);
    if (_musicExpansionId > 0 && _musicExpansionId != build->expansionId) {
        GameController::PlayMainMusic(0);
    }
    _musicExpansionId = build->expansionId;
    _loaded = true;
    if (!_failedExpansions.empty()) {
        TellRoomFailed("ROOM_FAILED:FALLBACK");
    }
    _failedExpansions.clear();
    _toldRoomFailed = false;
    Refresh(!build->playFlyThrough, true);
    _hudControl->RefreshHudOnExpansionBuild(true);
    // The player's putting away of the pointer at the next room lasts until a room is built.
    _hudControl->ResetHideSecondaryExpansionTutorial();
    _roomCells->CellChanged();
    // A room whose closing story is still owed plays its ending in the story instead of a second one over it.
    if (!ResumeOwedCompletion(build->expansionId) && build->playFlyThrough) {
        _completionAnimation->PlayRevisitAnimation();
        // A room without a fly-through of its own keeps its HUD: nothing would bring it back.
        if (_completionAnimation->PlayingCompletionAnimation()) {
            _hudControl->HideHUD();
        }
    }
    _endLoadingRoutine = StartCoroutine(EndLoadingAfterDelay());
    // The cell that the room artist rebuilt the room for opens once its new self stands in the room.
    if (App::Config().HasRoomDebugControls() && App::User().debugCellId > 0) {
        StartCoroutine(_debugTools->DebugShowCellMaterialViewOnceLoaded());
    }
    if (build->onComplete) {
        build->onComplete(true);
    }
}

// A game that died between a room's last cell and its bonus has the room's closing story to play still.
bool HomeController::ResumeOwedCompletion(int64_t expansionId) {
    // Only the room that the player has just finished: a finished room visited later keeps its ending to itself.
    const Ptr<UserExpansionMessage> record = GetValueOrDefault(UserRooms().Expansions(), expansionId);
    if (!record || !record->completionStoryOwed || !UserRooms().IsExpansionDone(expansionId) ||
        UserRooms().ExpansionID() != expansionId) {
        return false;
    }
    _conversations->QueueExpansionPostConversation();
    _hudControl->HideHUD();
    _conversations->ShowExpansionPostConversation(expansionId);
    return true;
}

void HomeController::BuildFailed(const Ptr<Build>& build) {
    if (_buildInFlight == build) {
        _buildInFlight = nullptr;
    }
    if (build->onComplete) {
        build->onComplete(false);
    }
    _failedExpansions.push_back(build->expansionId);
    const int64_t previous = _downloads->PreviousExpansionToTry(build->expansionId);
    // Each room is tried once: two rooms that fail would otherwise hand the build back and forth for ever.
    const bool triedBefore = std::ranges::find(_failedExpansions, previous) != _failedExpansions.end();
    if (previous != 0 && previous != build->expansionId && !triedBefore) {
        Log::Warning("Failed to load expansion {0}, trying {1} instead", build->expansionId, previous);
        UserRooms().SetExpansionID(previous);
        BuildExpansion(previous, false, nullptr, {}, true);
        return;
    }
    Log::Warning("No room could be built after {0}", build->expansionId);
    GiveUpOnRooms();
}

void HomeController::GiveUpOnRooms() {
    _buildGaveUp = true;
    TellRoomFailed("ROOM_FAILED:NONE");
    _endLoadingRoutine = StartCoroutine(EndLoadingAfterDelay());
    // No room's build will bring the HUD back, and without it the home would hold the player with nothing to press.
    Refresh(true, true);
}

/// Told once the outcome of a failure is known, so that the player learns why the room on screen is not the one asked
/// for, or why there is none; the home's next attempts at a room it could not build say nothing more.
void HomeController::TellRoomFailed(std::string_view message) {
    if (!std::exchange(_toldRoomFailed, true)) {
        MessageViewController::Present({.header = Localize("ROOM_FAILED:HEADER"), .message = Localize(message)});
    }
}

bool HomeController::RoomAtRest() const {
    return _loaded && !_loadSceneRoutine.IsRunning() && !(_fader && _fader->Blocking()) && !_homeCamera->IsBusy();
}

Routine HomeController::EndLoadingAfterDelay() {
    // The hold ends once the room has been drawn at rest, so that the player is not kept from a room that is there.
    float waited = 0;
    do {
        co_yield NextFrame();
        waited += Time::DeltaTime();
    } while (waited < kEndLoadingSeconds && !RoomAtRest());
    _loading = false;
    _loadingExpansionId = 0;
    // Only now does nothing hold the last room's pictures, materials and meshes any more.
    ApplicationController::UnloadUnusedAssets();
    // A switch that faded the screen to black lifts it only now, over the room at rest.
    FullScreenFade::FadeOut();
    _hudControl->EnableHUD();
    ReleasePicturesUndrawnOnceSettled();
}

void HomeController::ReleasePicturesUndrawnOnceSettled() {
    if (!IsActiveAndEnabled()) {
        return;
    }
    _releaseUndrawnPictures.Stop();
    _releaseUndrawnPictures = StartCoroutine(ReleasePicturesUndrawnWhenSettled());
}

bool HomeController::ScreenSettled() const {
    return !_loading && RoomAtRest() && !ViewPresentationManager::Instance().IsPresenting();
}

// What closed may still be fading and the camera still moving back: the screen has settled once it has stayed so for a
// second and two pictures. Only the pictures drawn after that count, and a window that holds its frames draws none
// while nothing changes, so the count is of pictures drawn, not of frames. Anything that unsettles it starts again.
Routine HomeController::ReleasePicturesUndrawnWhenSettled() {
    constexpr float kSecondsSettling = 1;
    constexpr int kPicturesSettling = 2;
    constexpr int kPicturesWatched = 2;
    std::optional<int> settledFrom;
    std::optional<int> watchedFrom;
    float settledFor = 0;
    for (;;) {
        co_yield NextFrame();
        if (!ScreenSettled()) {
            settledFrom.reset();
            watchedFrom.reset();
            continue;
        }
        const int drawn = Graphics::PicturesDrawn();
        if (!settledFrom) {
            settledFrom = drawn;
            settledFor = 0;
            continue;
        }
        settledFor += Time::UnscaledDeltaTime();
        if (!watchedFrom) {
            if (settledFor >= kSecondsSettling && drawn >= *settledFrom + kPicturesSettling) {
                watchedFrom = drawn;
            }
            continue;
        }
        if (drawn >= *watchedFrom + kPicturesWatched) {
            break;
        }
    }
    _releaseUndrawnPictures = {};
    const int released = Texture::ReleaseGpuCopiesUndrawnSincePicture(*watchedFrom);
    Log::Info("HomeController: {0} pictures undrawn since the screen settled let go of their GPU copies", released);
}

void HomeController::SetActiveExpansion(const Ptr<ExpansionMessage>& expansion) {
    // Looked up before the id changes: with the new id the context would answer with the room still held here.
    _activeExpansionRoom = expansion && App::Context() ? App::Context()->GetRoom(expansion->id) : nullptr;
    _activeExpansion = expansion;
    _activeExpansionID = expansion ? expansion->id : 0;
}

void HomeController::RemoveDIYItem() {
    _diyItem = nullptr;
    _queuedDIYExpansionId = 0;
    _previousDIYPlacementExpansionId = 0;
}

namespace {

/// The number that a cell object's name carries within its room: the digits of its first nine characters.
std::optional<int32_t> CellNumberOfName(std::string_view name) {
    std::string digits;
    for (const char c : name.substr(0, std::min<size_t>(name.size(), 9))) {
        if (c >= '0' && c <= '9') {
            digits.push_back(c);
        }
    }
    return ParseInt(digits);
}

} // namespace

void HomeController::FindLinkedCellsForAnimationOverride(const std::vector<Ref<CellBehaviour>>& cells) {
    for (const Ref<CellBehaviour>& cell : cells) {
        const Ref<AnimationOverride> override = cell ? cell->GetComponent<AnimationOverride>() : nullptr;
        if (!override || override->childCellNumbers.empty()) {
            continue;
        }
        override->childCells.assign(override->childCellNumbers.size(), Ref<GameObject>());
        for (size_t index = 0; index < override->childCellNumbers.size(); ++index) {
            // Rooms are matched by the last two digits alone; an entry of 0 is a child that the builder could not
            // name, and stands for no cell rather than for cell 100 or 200.
            const int64_t wanted = override->childCellNumbers[index];
            if (wanted <= 0) {
                continue;
            }
            for (const Ref<CellBehaviour>& other : cells) {
                const std::optional<int32_t> number =
                    other ? CellNumberOfName(other->GetGameObject()->Name()) : std::nullopt;
                if (number && *number % 100 == wanted % 100) {
                    override->childCells[index] = Ref<GameObject>(other->GetGameObject());
                    break;
                }
            }
        }
    }
}

void HomeController::UnpackGroups(const Ref<GameObject>& root) {
    const Ref<Transform> parent = root->GetTransform();
    std::vector<Ref<GameObject>> groups;
    for (int index = 0; index < parent->ChildCount(); ++index) {
        const Ref<GameObject> child = parent->GetChild(index)->GetGameObject();
        if (!IsGroupName(child->Name())) {
            continue;
        }
        groups.push_back(child);
        const std::vector<Ref<Transform>> members = child->GetTransform()->Children();
        for (const Ref<Transform>& member : members) {
            member->SetParent(parent, true);
        }
        Log::Info("unpacked {0}/{1} items from, then destroyed, {2}", members.size(),
                  child->GetTransform()->ChildCount(), child->Name());
    }
    for (const Ref<GameObject>& group : groups) {
        DestroyImmediate(group);
    }
}

} // namespace velmora

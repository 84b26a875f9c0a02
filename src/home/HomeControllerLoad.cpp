/*
 * Swaps the room shown in the home for another: the old room scenes are unloaded, the new ones are
 * loaded from asset bundles or by path, and the room's root object is handed to a callback.
 * LoadScene stops a load that still runs and starts DoLoadScene, a coroutine that goes through the
 * steps one after another. Bundle callbacks never touch the controller's fields; they write to a
 * LoadRecord, which the coroutine polls frame by frame. Scenes are held back from opening until
 * each one has its load operation. Pictures are fetched once the room's root is found, and the
 * load waits for them without depending on their success.
 */
#include "home/HomeController.h"

#include "app/control/ApplicationController.h"
#include "config/game/AppConfig.h"
#include "core/extensions/GameObjectExtensions.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Package.h"
#include "engine/canvas/events/Raycaster.h"
#include "engine/core/Strings.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Scene.h"
#include "home/cells/HomeBuilder.h"
#include "home/rooms/Room2DAssets.h"
#include "home/rooms/SceneTransitionFader.h"
#include "messages/content/DIYMessages.h"
#include "messages/content/ExpansionMessage.h"
#include "render/pipeline/RenderSystem.h"
#include "render/techart/TapZoneController.h"
#include "services/assets/AssetBundleManager.h"
#include "services/input/CustomPhysicsRaycaster.h"
#include "services/telemetry/Breadcrumbs.h"
#include "services/telemetry/TelemetrySpan.h"
#include "services/telemetry/TelemetryViewLifecycleHelper.h"

namespace velmora {

namespace {

constexpr int kRaycastHits = 15;
constexpr std::string_view kGameSceneName = "GameScene";
const std::vector<std::string> kDepthReplacedNames = {"Old", "1", "2", "3"};

/// One load's state, shared with the bundle callbacks, which may come after the load was given up.
struct LoadRecord : Object {
    struct Slot {
        // Null until the scene's load has begun, which for a bundled scene is only after its
        // bundle arrived. The path is that of the scene really loaded, which can differ from the
        // one asked for.
        Ptr<SceneOperation> operation;
        std::string path;
    };

    std::vector<Slot> loadOps;
    // Set by scene loads only. A picture bundle that fails lowers pendingLoads and leaves the room
    // to load.
    bool loadFailed = false;
    /// Narrative, interface and furniture loads still out; two of one name count twice.
    int pendingLoads = 0;
    // Never goes back to false: each load has a record of its own, so a late callback of an old
    // load can't be mistaken for one of the new load.
    bool abandoned = false;
};

/// Gives a load up however its routine ends: the scene loads it started but never let open are dropped, and late
/// callbacks find it abandoned.
struct AbandonOnExit {
    Ptr<LoadRecord> record;

    // Scenes that are open, or already allowed to open, are left alone. If the routine is stopped
    // while it waits for the first of two scenes to open, the first goes on and the second, still
    // held back, is cancelled. After a complete load nothing is left to cancel.
    ~AbandonOnExit() {
        record->abandoned = true;
        for (const LoadRecord::Slot& slot : record->loadOps) {
            if (slot.operation && !slot.operation->isDone && !slot.operation->allowActivation) {
                slot.operation->Cancel();
            }
        }
    }
};

// The file name without folders or ending: "rooms/Attic.unity" gives "Attic". Without a slash,
// rfind gives npos, and npos + 1 wraps to 0, so the whole path is taken.
std::string SceneNameOf(std::string_view path) {
    std::string_view name = path.substr(path.rfind('/') + 1);
    if (name.ends_with(".unity")) {
        name.remove_suffix(6);
    }
    return std::string(name);
}

// A root counts as the room when either camera name is found beneath it. The same test picks the
// root whose cells are hidden and, a frame later, the root given to the caller.
bool HasRoomCamera(const Ref<GameObject>& root) {
    return FindRecursively(root->GetTransform(), "iPhoneCamera") ||
           FindRecursively(root->GetTransform(), "UniversalCamera");
}

// Fills the slot at the index, or sets loadFailed. A blank bundle name means that the scene is
// loaded by its path within this call. Otherwise the slot stays empty until the bundle answers, so
// slots may fill in any order, and loadOps must have its full size before the first call.
void StartSceneLoad(const Ptr<LoadRecord>& record, size_t index, const std::string& bundleName,
                    const std::string& scenePath) {
    if (Trim(bundleName).empty()) {
        Ptr<SceneOperation> operation = Scenes::Load(scenePath, LoadSceneMode::Additive);
        // Held back so that no scene opens before the routine says so, and so that AbandonOnExit
        // can still cancel it.
        operation->allowActivation = false;
        record->loadOps[index] = {operation, scenePath};
        return;
    }
    AssetBundleManager::Instance().Load(
        bundleName,
        BindOwning(record,
                   [record, index, bundleName, scenePath](Ptr<AssetBundle> bundle) {
                       // The destructor that cancels held scenes has already run by now, so a
                       // scene load started here would be neither opened nor cancelled.
                       if (record->abandoned) {
                           return;
                       }
                       const std::vector<std::string> scenes =
                           bundle ? bundle->Paths("scene") : std::vector<std::string>();
                       // The bundle must hold exactly one scene, which is loaded whatever path was
                       // asked for. A null bundle counts as having none and fails in the same way,
                       // as does a bundle with two.
                       if (scenes.size() != 1) {
                           const std::string error = Concat("Failed to load ", scenePath, " from ", bundleName);
                           Log::Warning("{0}", error);
                           Breadcrumbs::ReportError(error);
                           record->loadFailed = true;
                           return;
                       }
                       Log::Info("Loading {0} from {1}", scenes.front(), bundleName);
                       Ptr<SceneOperation> operation = Scenes::Load(scenes.front(), LoadSceneMode::Additive, bundle);
                       operation->allowActivation = false;
                       record->loadOps[index] = {operation, scenes.front()};
                       AssetBundleManager::Instance().BlockedUnloadBundleNames.push_back(bundleName);
                   }),
        BindOwning(record, [record] { record->loadFailed = true; }));
}

/// Loads a bundle of pictures for the room; the load counts as pending until it answers.
void LoadPictures(const Ptr<LoadRecord>& record, const std::string& bundleName,
                  Action<std::vector<Ptr<Sprite>>> onSprites) {
    ++record->pendingLoads;
    AssetBundleManager::Instance().Load(bundleName,
                                        BindOwning(record,
                                                   [record, onSprites](Ptr<AssetBundle> bundle) {
                                                       // Lowered before the early return, since the routine
                                                       // waits for the count to reach zero whether or not
                                                       // the bundle came.
                                                       --record->pendingLoads;
                                                       if (record->abandoned || !bundle) {
                                                           return;
                                                       }
                                                       std::vector<Ptr<Sprite>> sprites;
                                                       for (const std::string& path : bundle->Paths(Sprite::kKind)) {
                                                           if (Ptr<Sprite> sprite =
                                                                   Assets::Load<Sprite>(path, bundle)) {
                                                               sprites.push_back(std::move(sprite));
                                                           }
                                                       }
                                                       // Called even when the bundle held no sprite that
                                                       // could be loaded; the list is then empty. It is not
                                                       // called for a null bundle or an abandoned load.
                                                       onSprites(std::move(sprites));
                                                   }),
                                        BindOwning(record, [record] { --record->pendingLoads; }));
}

// Goes through the roots of all open scenes, the game scene included, and also through inactive
// children. An object with "effect" in its name, in lower case, loses its raycaster and gets no
// other, so it stops taking taps through one.
void ReplacePhysicsRaycasters() {
    for (const Ref<Scene>& scene : Scenes::Open()) {
        for (const Ref<GameObject>& root : scene->Roots()) {
            for (const Ref<PhysicsRaycaster>& raycaster : root->GetComponentsInChildren<PhysicsRaycaster>(true)) {
                // The object and the mask are read first, as the raycaster can't be asked once it
                // is destroyed.
                const Ref<GameObject> object = raycaster->GetGameObject();
                const uint32_t mask = raycaster->EventMask();
                DestroyImmediate(Ref<Component>(raycaster));
                if (object->Name().find("effect") != std::string::npos) {
                    continue;
                }
                const Ref<CustomPhysicsRaycaster> replacement = object->AddComponent<CustomPhysicsRaycaster>();
                replacement->SetEventMask(mask);
                replacement->SetMaxRayIntersections(kRaycastHits);
                // The icons are drawn over whatever stands in front of their cells, so they take the tap first.
                replacement->SetUseCustomOrder(true);
            }
        }
    }
}

} // namespace

// At most one load runs at a time, and the latest call wins. The callbacks of a load that is
// stopped here are not called. The failure callback may be left unset, but the success callback is
// called without a check.
void HomeController::LoadScene(const Ptr<ExpansionMessage>& expansion, const std::string& scenePath,
                               const Ptr<DIYWorkshopMessage>& diyWorkshop, bool fadeTransition,
                               Action<Ref<GameObject>> successCallback, Action<> failureCallback) {
    Log::Info("HomeLoader.LoadScene({0}, {1})", expansion->BundleName(), scenePath);
    // Before the room wakes, whose tap zones set themselves up as it does.
    TapZoneController::tapZonesEnabled = AppConfig::TAP_ZONES();
    if (_loadSceneRoutine.IsRunning()) {
        // A stopped routine never reaches its own call to FinishedLoading, so its fader is
        // released here, before the new load replaces it.
        if (_fader) {
            _fader->FinishedLoading();
        }
        _loadSceneRoutine.Stop();
        Log::Info("Aborting SceneLoad");
    }
    _loadSceneRoutine = StartCoroutine(DoLoadScene(expansion, scenePath, diyWorkshop, fadeTransition,
                                                   std::move(successCallback), std::move(failureCallback)));
}

// The arguments are taken by value because the coroutine goes on long after the caller's own
// objects may be gone. Both ways of failing go through the local `fail`; success ends at the
// bottom, after the picture loads have answered.
Routine HomeController::DoLoadScene(Ptr<ExpansionMessage> expansion, std::string scenePath,
                                    Ptr<DIYWorkshopMessage> diyWorkshop, bool fadeTransition,
                                    Action<Ref<GameObject>> successCallback, Action<> failureCallback) {
    Log::Info("Loading {0}", scenePath);
    const std::string span = Format("LoadScene {0}", expansion->id);
    TelemetrySpan::StartSpan(span, "AppStart");
    const std::string sceneName = SceneNameOf(scenePath);
    const bool sameSceneOpen = std::ranges::any_of(
        _currentScenes, [&](const Ref<Scene>& scene) { return scene && scene->Name() == sceneName; });
    // There is a fade only from one room to a different one, and only with a home camera. The
    // first load and a reload of the same scene go without.
    const bool fade = fadeTransition && !_currentScenes.empty() && !sameSceneOpen && GetHomeCamera();
    // This load's own fader: a failure callback starts another load, which puts its fader in `_fader`.
    const Ptr<SceneTransitionFader> fader = New<SceneTransitionFader>();
    _fader = fader;
    if (fade) {
        co_yield fader->StartFadeTransition(expansion->id);
    }
    // A room scene that is open already is unloaded too, so that the room ends with one fresh copy rather than two.
    std::vector<Ptr<SceneOperation>> unloads;
    for (const Ref<Scene>& scene : Scenes::Open()) {
        // Scenes with "GameScene" anywhere in their name stay open. The unloads are all started
        // first and then awaited in turn, so they can overlap.
        if (scene && !scene->Name().empty() && scene->Name().find(kGameSceneName) == std::string::npos) {
            unloads.push_back(Scenes::Unload(scene));
        }
    }
    for (const Ptr<SceneOperation>& unload : unloads) {
        while (!unload->isDone) {
            co_yield NextFrame();
        }
    }
    ApplicationController::UnloadUnusedAssets();
    // The room comes first and the workshop scene second. Slots and _currentScenes keep this
    // order, so a camera in the room's scene is found before one in the workshop's.
    std::vector<std::pair<std::string, std::string>> scenes = {{expansion->BundleName(), scenePath}};
    if (diyWorkshop) {
        scenes.emplace_back(diyWorkshop->BundleName(), diyWorkshop->scene);
    }
    const Ptr<LoadRecord> record = New<LoadRecord>();
    // Lives in the coroutine's frame, so it acts on each way out from here on. It must stand
    // before the first load starts, or a routine stopped early would leave that load behind.
    const AbandonOnExit abandon{record};
    record->loadOps.resize(scenes.size());
    for (size_t index = 0; index < scenes.size(); ++index) {
        StartSceneLoad(record, index, scenes[index].first, scenes[index].second);
    }
    // Ends at the first failure, or once each slot has an operation. The operations needn't be
    // finished: they are still held back at this point.
    while (!record->loadFailed && !std::ranges::all_of(record->loadOps, [](const LoadRecord::Slot& slot) {
        return slot.operation != nullptr;
    })) {
        co_yield NextFrame();
    }
    _currentScenes.clear();
    for (const LoadRecord::Slot& slot : record->loadOps) {
        // Only after a failure can a slot be empty here. The scenes that did start are still
        // opened and listed, and the failure is reported after that; the next load unloads them
        // with the other open scenes.
        if (!slot.operation) {
            continue;
        }
        slot.operation->allowActivation = true;
        while (!slot.operation->isDone) {
            co_yield NextFrame();
        }
        // Gives null when no open scene has that name, which the check below turns into a failure.
        _currentScenes.push_back(Scenes::Find(SceneNameOf(slot.path)));
    }
    AssetBundleManager::Instance().BlockedUnloadBundleNames.clear();
    const auto fail = [&](const std::string& error) {
        Breadcrumbs::ReportError(error);
        Log::Warning("{0}", error);
        // Cleared before the callback, which may call LoadScene itself: that call would otherwise
        // find this routine running and stop it in the middle of its own failure.
        _loadSceneRoutine = Routine();
        if (failureCallback) {
            failureCallback();
        }
        fader->FinishedLoading();
        TelemetrySpan::EndSpanFailure(span);
    };
    if (record->loadFailed || std::ranges::any_of(_currentScenes, [](const Ref<Scene>& scene) { return !scene; })) {
        fail(Concat("Failed to load ", scenePath));
        co_return;
    }
    // The cells are made only once the load is over, and the room drawn meanwhile would draw every state and option
    // of every cell and load its pictures, to be hidden a few frames later and kept.
    bool cellsHidden = false;
    for (const Ref<Scene>& scene : _currentScenes) {
        for (const Ref<GameObject>& root : scene->Roots()) {
            if (!cellsHidden && HasRoomCamera(root)) {
                HomeBuilder::HideCellStates(expansion->id,
                                            HomeBuilder::CellContainer(expansion->id, root)->GetTransform());
                cellsHidden = true;
            }
            // The room follows the home's own object: loaded while the home is inactive, it stays
            // inactive too. The cell states are hidden before this, so that nothing in them wakes
            // first.
            root->SetActive(GetGameObject()->ActiveSelf());
        }
    }
    RenderSystem::ConvertSceneToRenderSystem();
    RenderSystem::Instance().GenerateDepthReplacementObjects(kDepthReplacedNames);
    ReplacePhysicsRaycasters();
    co_yield NextFrame();
    _roomRootObject = nullptr;
    for (const Ref<Scene>& scene : _currentScenes) {
        // A frame has passed, so a scene may have gone since it was last used and is checked
        // again.
        for (const Ref<GameObject>& root : scene ? scene->Roots() : std::vector<Ref<GameObject>>()) {
            if (!_roomRootObject && HasRoomCamera(root)) {
                _roomRootObject = root;
            }
        }
    }
    if (!_roomRootObject) {
        fail(Concat("Unable to find room in ", scenePath));
        co_return;
    }
    // A room without flat pictures still loads; its story images and interface sprites then have nowhere to go.
    const Ref<Room2DAssets> room2dAssets = Room2DAssets::Current();
    if (room2dAssets) {
        std::erase(room2dAssets->NarrativeImages, nullptr);
    }
    for (const std::string& bundleName : expansion->NarrativeBundleNames()) {
        if (bundleName.empty()) {
            continue;
        }
        LoadPictures(record, bundleName, BindOwning(record, [](std::vector<Ptr<Sprite>> sprites) {
                         Room2DAssets::AddNarrativeSprites(sprites);
                     }));
    }
    if (const std::string uiBundleName = expansion->UiBundleName(); !uiBundleName.empty()) {
        LoadPictures(
            record, uiBundleName, BindOwning(record, [room2dAssets, uiBundleName](std::vector<Ptr<Sprite>> sprites) {
                if (!room2dAssets) {
                    return;
                }
                for (const Ptr<Sprite>& sprite : sprites) {
                    // The lowered name serves only the two word tests; known names are compared in
                    // their exact case. "Room_Lamp" is skipped for its "room", while "lamp" is
                    // added even if "Lamp" is already there. Each added sprite joins the list at
                    // once, so a second one of the same name in the bundle is skipped.
                    const std::string name = ToLower(sprite->Name());
                    const bool known =
                        std::ranges::any_of(room2dAssets->NarrativeImages, [&](const Ptr<Sprite>& image) {
                            return image && image->Name() == sprite->Name();
                        });
                    if (name.find("room") != std::string::npos || name.find("client") != std::string::npos || known) {
                        continue;
                    }
                    room2dAssets->NarrativeImages.push_back(sprite);
                    Breadcrumbs::ReportInfo(Concat("Added missing sprite: ", sprite->Name(), " from ", uiBundleName));
                }
            }));
    }
    while (record->pendingLoads > 0) {
        co_yield NextFrame();
    }
    Log::Info("SceneLoad Complete");
    // Cleared before the success callback, so that a load started from it doesn't take this one
    // for still running and stop it. The fader is released a frame later, once the callback has
    // had time to set up the room.
    _loadSceneRoutine = Routine();
    if (!_roomRootObject->GetComponent<TelemetryViewLifecycleHelper>()) {
        _roomRootObject->AddComponent<TelemetryViewLifecycleHelper>();
    }
    successCallback(_roomRootObject);
    co_yield NextFrame();
    fader->FinishedLoading();
    TelemetrySpan::EndSpanSuccess(span);
}

} // namespace velmora

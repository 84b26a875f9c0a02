/*
 * Draws a piece of furniture's thumbnail by building the room's template under a temporary object
 * in the home, setting it up for the item and letting its option behaviour take the picture. The
 * work goes on in callbacks after CreateDIYThumbnail has returned. Each way out after the holder
 * is made goes through one helper, which removes the holder before it tells the caller.
 */
#include "app/App.h"
#include "app/content/AppContext.h"
#include "config/game/AppConfig.h"
#include "core/extensions/GameObjectExtensions.h"
#include "engine/core/Log.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/GameObject.h"
#include "home/HomeController.h"
#include "home/diy/DIYCellOptionBehaviour.h"
#include "messages/content/DIYMessages.h"
#include "messages/content/ExpansionMessage.h"
#include "services/assets/PrefabLoader.h"

// The thumbnails of a piece of furniture, drawn from its template in the home, where the room's light falls on it.

namespace velmora {

namespace {

// Added to the room's scene to name the template: the scene "attic" gives "attic_cell".
constexpr char kItemTemplateSuffix[] = "_cell";
constexpr char kHolderName[] = "DIYThumbnailHolder";
constexpr char kLargeCameraName[] = "LargeCamera";
constexpr char kSmallCameraName[] = "SmallCamera";
constexpr char kShadowName[] = "Shadow";

// Null both when the piece has no child of that name and when the child carries no camera.
Ref<Camera> CameraNamed(const Ref<GameObject>& piece, std::string_view name) {
    const Ref<GameObject> object = FindRecursively(piece, name);
    return object ? object->GetComponent<Camera>() : nullptr;
}

} // namespace

void HomeController::CreateDIYThumbnail(const Ptr<DIYItemMessage>& item, Action<> onSuccess, Action<> onFailed) {
    const Ptr<ExpansionMessage> room =
        item && App::Context() ? App::Context()->GetExpansion(item->expansionId) : nullptr;
    // Fails at once, before anything is created, for a null item, when there is no content yet, or
    // for a room that is unknown, not bundled or without a scene.
    if (!room || !room->IsBundled() || room->scene.empty()) {
        onFailed.InvokeIfSet();
        return;
    }
    const Ref<GameObject> holder = GameObject::Create(kHolderName, GetTransform());
    // Wraps a callback so that the holder goes first. The holder is checked because it hangs under
    // the home and may have been destroyed with it before the answer comes.
    const auto finish = [holder](const Action<>& then) {
        return [holder, then] {
            if (holder) {
                Destroy(holder);
            }
            then.InvokeIfSet();
        };
    };
    PrefabLoader::InstantiateOnObject(
        holder, room->BundleName(), room->scene + kItemTemplateSuffix,
        [item, onSuccess, onFailed, finish](Ref<GameObject> piece) {
            if (!piece) {
                finish(onFailed)();
                return;
            }
            const Ref<DIYCellOptionBehaviour> behaviour = piece->AddComponent<DIYCellOptionBehaviour>();
            // The behaviour is added at run time, so its references are filled in by hand, before
            // Setup and CreateThumbnail run.
            behaviour->_largeCamera = CameraNamed(piece, kLargeCameraName);
            behaviour->_smallCamera = CameraNamed(piece, kSmallCameraName);
            behaviour->_shadow = FindRecursively(piece, kShadowName);
            behaviour->Setup(item, std::nullopt, nullptr);
            behaviour->CreateThumbnail(finish(onSuccess), finish(onFailed));
        },
        [onFailed, finish] { finish(onFailed)(); }, App::Config().UseBundleManagement());
}

} // namespace velmora

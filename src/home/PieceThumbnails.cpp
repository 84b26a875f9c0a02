/*
 * Makes a piece of furniture from its bundled template, has it draw its thumbnails, then destroys
 * it and reports the outcome. A request passes the room check, then a routine loads the bundle if
 * needed, waits for its turn and instantiates the template under a temporary holder. When the
 * bundle had to be loaded first, the request starts again from the beginning. The routine is
 * static and runs outside the home, so it looks the home up again after each wait. Once the holder
 * exists, the outcomes handled here end in CreateThumbnailCallback, which removes it.
 */
#include "home/PieceThumbnails.h"

#include "app/App.h"
#include "app/content/AppContext.h"
#include "app/control/ApplicationController.h"
#include "config/game/AppConfig.h"
#include "core/extensions/GameObjectExtensions.h"
#include "core/routines/CoroutineHelper.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "home/HomeController.h"
#include "home/diy/DIYCellOptionBehaviour.h"
#include "messages/content/DIYMessages.h"
#include "messages/content/ExpansionMessage.h"
#include "services/assets/AssetBundleManager.h"
#include "services/assets/PrefabLoader.h"
#include "services/time/TimeUtils.h"

// The thumbnails of a piece of furniture, drawn from its template in the home, where the room's light falls on it.

namespace velmora {

namespace {

constexpr char kItemTemplateSuffix[] = "_cell";
constexpr char kHolderName[] = "DIYThumbnailHolder";
constexpr char kLargeCameraName[] = "LargeCamera";
constexpr char kSmallCameraName[] = "SmallCamera";
constexpr char kShadowName[] = "Shadow";
constexpr char kFirstPartPrefix[] = "cell01";
constexpr float kFarOff = -10000;
constexpr float kRoomSpacing = 1000;

/// Where a piece from another room is made: far off, each room's pieces apart, so that its light and its shadow fall
/// on nothing of the room.
Vec3 OutOfTheRoom(int64_t expansionId) {
    // Only the last three digits of the room's id set the height: id 2045 gives 45 * -1000, so the
    // piece stands at (-10000, -45000, -10000).
    return {kFarOff, static_cast<float>(expansionId % 1000) * -kRoomSpacing, kFarOff};
}

/// In its own room a piece stands where its first part is built, which its template holds apart from the origin.
void CentreOnFirstPart(GameObject& piece) {
    for (const Ref<Transform>& child : piece.GetTransform()->Children()) {
        // The name is lowered first, so "Cell01_Base" matches as well. Only direct children are
        // searched, and without a match the piece stays where it is.
        if (ToLower(child->GetGameObject()->Name()).starts_with(kFirstPartPrefix)) {
            // Moving the piece by the opposite of the part's offset brings that part to the
            // holder's origin: a part at (3, 0, -2) puts an unrotated, unscaled piece at (-3, 0,
            // 2).
            piece.GetTransform()->SetLocalPosition(-child->LocalPosition());
            return;
        }
    }
}

Ref<Camera> CameraNamed(const Ref<GameObject>& piece, std::string_view name) {
    const Ref<GameObject> object = FindRecursively(piece, name);
    return object ? object->GetComponent<Camera>() : nullptr;
}

} // namespace

void PieceThumbnails::CreateDIYThumbnail(const Ptr<DIYItemMessage>& item, Action<> onSuccess, Action<> onFailed) {
    if (!item) {
        Log::Warning("Trying to create thumbnail for empty diyItem");
        return;
    }
    // Another workshop's room holds its own pieces where this one would be made.
    if (ExpansionMessage::IsDIY(Owner().ActiveExpansionID()) && Owner().ActiveExpansionID() != item->expansionId) {
        return;
    }
    CoroutineHelper::StartCoroutine(DoCreateDIYThumbnail(item, std::move(onSuccess), std::move(onFailed)));
}

// The arguments are taken by value because the routine outlives the call that started it;
// references to the caller's objects could dangle after the first wait.
Routine PieceThumbnails::DoCreateDIYThumbnail(Ptr<DIYItemMessage> item, Action<> onSuccess, Action<> onFailed) {
    const Ptr<ExpansionMessage> room = App::Context() ? App::Context()->GetExpansion(item->expansionId) : nullptr;
    // Without a bundled room and a scene name there is no template to ask for, as the template's
    // name is the scene's name plus the suffix.
    if (!room || !room->IsBundled() || room->scene.empty()) {
        onFailed.InvokeIfSet();
        co_return;
    }
    AssetBundleManager& bundles = AssetBundleManager::Instance();
    if (!bundles.IsDownloaded(room->BundleName())) {
        bundles.Load(
            room->BundleName(),
            [item, onSuccess, onFailed](Ptr<AssetBundle>) {
                if (const Ref<HomeController> home = HomeController::Instance()) {
                    // The request goes through the public method again, so the room check is
                    // repeated: the player may have entered another workshop's room during the
                    // load.
                    home->Thumbnails().CreateDIYThumbnail(item, onSuccess, onFailed);
                }
            },
            onFailed, App::Config().UseBundleManagement());
        co_return;
    }
    // One piece starts a second at most, whoever asks.
    for (Ref<HomeController> home = HomeController::Instance(); home; home = HomeController::Instance()) {
        // The test and the claim run with no wait between them, so two waiting requests cannot
        // take the same second. If one starts at second 100, the limit becomes 101; another waits
        // frame by frame until the clock reads 101, then moves it to 102.
        const int64_t now = TimeUtils::Now();
        if (PieceThumbnails& maker = home->Thumbnails(); now >= maker._nextCreateDIYThumbnail) {
            maker._nextCreateDIYThumbnail = now + 1;
            break;
        }
        co_yield NextFrame();
    }
    const Ref<HomeController> home = HomeController::Instance();
    // The loop also ends when the home has gone, so having left it does not prove that a turn was
    // claimed.
    if (!home) {
        co_return;
    }
    Log::Info("Creating thumbnail for {0} ({1})", room->name, item->id);
    const Ref<GameObject> holder = GameObject::Create(kHolderName, home->GetTransform());
    // Decided once, before the load: the holder's place and the later centring must agree even if
    // the player changes rooms meanwhile.
    const bool ownRoom = home->ActiveExpansionID() == item->expansionId;
    if (!ownRoom) {
        holder->GetTransform()->SetLocalPosition(OutOfTheRoom(item->expansionId));
    }
    PrefabLoader::InstantiateOnObject(
        holder, room->BundleName(), room->scene + kItemTemplateSuffix,
        [item, onSuccess, onFailed, holder, ownRoom](Ref<GameObject> piece) {
            if (!piece) {
                CreateThumbnailCallback(onSuccess, onFailed, holder, true);
                return;
            }
            Ref<DIYCellOptionBehaviour> behaviour = piece->GetComponent<DIYCellOptionBehaviour>();
            if (!behaviour) {
                behaviour = piece->AddComponent<DIYCellOptionBehaviour>();
            }
            // The cameras and the shadow are found by name and set before Setup and
            // CreateThumbnail use the behaviour. A camera that the template lacks is left null.
            behaviour->_largeCamera = CameraNamed(piece, kLargeCameraName);
            behaviour->_smallCamera = CameraNamed(piece, kSmallCameraName);
            behaviour->_shadow = FindRecursively(piece, kShadowName);
            if (ownRoom) {
                CentreOnFirstPart(*piece);
            }
            behaviour->Setup(item, std::nullopt, nullptr);
            // Both callbacks copy the holder and the caller's actions, since this lambda's frame
            // may be gone by the time they run. The holder has to stay until one of them is
            // called.
            behaviour->CreateThumbnail([=] { CreateThumbnailCallback(onSuccess, onFailed, holder, false); },
                                       [=] { CreateThumbnailCallback(onSuccess, onFailed, holder, true); });
        },
        [onSuccess, onFailed, holder] { CreateThumbnailCallback(onSuccess, onFailed, holder, true); },
        App::Config().UseBundleManagement());
}

void PieceThumbnails::CreateThumbnailCallback(const Action<>& successCallback, const Action<>& failureCallback,
                                              const Ref<GameObject>& tempObject, bool failedWrite) {
    // The piece is a child of the holder, so destroying the holder takes both away. The caller's
    // action comes last, after the clean-up has been requested.
    if (tempObject) {
        Destroy(tempObject);
    }
    ApplicationController::UnloadUnusedAssets();
    (failedWrite ? failureCallback : successCallback).InvokeIfSet();
}

} // namespace velmora

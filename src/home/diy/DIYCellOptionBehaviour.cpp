/*
 * Shows a DIY option in the state that the player's progress calls for, and photographs it for a
 * large and a small thumbnail. Setup stores the item and its inactive cells; Refresh then turns
 * the names of the children into cell ids, and SetupSubCell picks which of each cell's objects
 * stand. CreateThumbnail starts a coroutine that moves the object to the origin and onto a
 * separate layer, renders that layer through its cameras and saves the pictures. The outcome is
 * written to the shared item and reported through one of two callbacks. A static flag keeps
 * captures apart, as the suspended lighting is shared by them all.
 */
#include "home/diy/DIYCellOptionBehaviour.h"

#include "app/App.h"
#include "app/content/AppContext.h"
#include "config/player/PlayerCells.h"
#include "config/player/PlayerExpansions.h"
#include "config/player/PlayerRooms.h"
#include "core/extensions/GameObjectExtensions.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "home/diy/DIYThumbnailPaths.h"
#include "home/rooms/RoomQueries.h"
#include "messages/content/CellMessage.h"
#include "messages/content/DIYMessages.h"
#include "messages/content/ExpansionMessage.h"
#include "render/pipeline/CoreRenderer.h"
#include "render/pipeline/RenderCamera.h"
#include "render/pipeline/RenderSystem.h"
#include "render/pipeline/ScreenCaptureUtils.h"

#include <charconv>

namespace velmora {

namespace {

constexpr std::string_view kCellPrefix = "cell";
constexpr std::string_view kOld = "Old";
constexpr std::string_view kBefore = "Before";
constexpr int kThumbnailLayer = 31;
constexpr int kLargeWidth = 800;
constexpr int kLargeHeight = 400;
constexpr int kSmallWidth = 400;
constexpr int kSmallHeight = 200;

/// Only the child named for the contingent cell's choice stands, when that cell has one.
void ShowContingentChild(const CellMessage& cell, const Ref<GameObject>& option) {
    if (cell.contingentId < 1 || !option) {
        return;
    }
    // A contingent id can be local to the expansion or complete. If an expansion held 1000 ids, a
    // local 12 in expansion 7 would become 7012, while 7012 itself would pass unchanged.
    const int64_t contingent = cell.contingentId < CellMessage::kIdsPerExpansion
                                   ? cell.expansionID * CellMessage::kIdsPerExpansion + cell.contingentId
                                   : cell.contingentId;
    const int choice = UserCells().GetCellOption(contingent, 0);
    // With no choice made, the children are left as they are rather than all being hidden.
    if (choice < 1) {
        return;
    }
    for (const Ref<Transform>& child : option->GetTransform()->Children()) {
        child->GetGameObject()->SetActive(child->GetGameObject()->Name() == std::to_string(choice));
    }
}

// An object on a kept layer stays there, but its children are still visited. Shoot renders nothing
// but the thumbnail layer, so what stays on a kept layer is not in the picture.
void MoveOntoThumbnailLayer(GameObject& object) {
    const auto& kept = DIYCellOptionBehaviour::ShadowExcludeLayers();
    if (std::ranges::find(kept, object.Layer()) == kept.end()) {
        object.SetLayer(kThumbnailLayer);
    }
    for (const Ref<Transform>& child : object.GetTransform()->Children()) {
        MoveOntoThumbnailLayer(*child->GetGameObject());
    }
}

} // namespace

// Shared by all instances, so that a capture by one option holds back those of the others.
bool DIYCellOptionBehaviour::_thumbnailCreationInProgress = false;

const std::vector<int>& DIYCellOptionBehaviour::ShadowExcludeLayers() {
    static const std::vector<int> layers{0, 1, 12, 13, 14, 18, 21, 23};
    return layers;
}

void DIYCellOptionBehaviour::Setup(const Ptr<DIYItemMessage>& item, std::optional<std::vector<int64_t>> inactiveCells,
                                   const Ptr<Material>& settingsMaterial) {
    _diyItem = item;
    _inactiveCells = std::move(inactiveCells);
    _settingsMaterial = settingsMaterial;
    if (_largeCamera) {
        _largeCamera->SetEnabled(false);
    } else {
        // The first camera found among the children stands in for an unassigned one. With none at
        // all the pointer stays null, and Capture then takes no pictures.
        const std::vector<Ref<Camera>> cameras = GetGameObject()->GetComponentsInChildren<Camera>(true);
        _largeCamera = cameras.empty() ? nullptr : cameras.front();
    }
    if (_smallCamera) {
        _smallCamera->SetEnabled(false);
    }
    SetActiveIfNotNull(_shadow, false);
    _thumbnailBehaviour = GetComponent<DIYThumbnailBehaviour>();
    if (_thumbnailBehaviour) {
        _thumbnailBehaviour->Setup();
    }
    Refresh();
}

// Can be called again whenever progress changes, since it works everything out anew from the
// stored item and list. Children whose names yield no id are left untouched.
void DIYCellOptionBehaviour::Refresh() {
    if (!_diyItem) {
        return;
    }
    for (const Ref<Transform>& child : GetTransform()->Children()) {
        const Ref<GameObject> part = child->GetGameObject();
        if (!part->Name().starts_with(kCellPrefix)) {
            continue;
        }
        const int64_t id = GetIDFromName(_diyItem->expansionId, part->Name());
        if (id <= 0) {
            continue;
        }
        // The list may name a cell by its full id or by its number within the expansion, so both
        // forms are compared. An absent list makes no cell inactive.
        const bool inactive = _inactiveCells && std::ranges::any_of(*_inactiveCells, [id](int64_t listed) {
                                  return listed == id || listed == id % CellMessage::kIdsPerExpansion;
                              });
        if (inactive) {
            part->SetActive(false);
        } else {
            SetupSubCell(id, part);
        }
    }
    // Our furniture shares the room's own material settings already: its painted pieces are lit by the room they
    // stand in, so there is nothing to copy from the room's settings material.
}

// Reads the number after the prefix, up to the first space or, if there is none, the first
// underscore: "cell12 left" gives 12 and "cell7_b" gives 7. The result 0 means that the name holds
// no cell number, and Refresh skips it.
int64_t DIYCellOptionBehaviour::GetIDFromName(int64_t expansionId, const std::string& name) {
    std::string rest = Trim(name.size() > kCellPrefix.size() ? name.substr(kCellPrefix.size()) : std::string());
    if (const size_t space = rest.find(' '); space != std::string::npos) {
        rest = rest.substr(0, space);
    } else if (const size_t underscore = rest.find('_'); underscore != std::string::npos) {
        rest = rest.substr(0, underscore);
    }
    int number = 0;
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), number);
    // The whole remainder has to be a number, so "cell12a" is refused as well as a bare "cell".
    if (error != std::errc() || end != rest.data() + rest.size()) {
        Log::Warning("FormatException: {0}", rest);
        return 0;
    }
    // The remainder drops any expansion part already in the number, so a name with a full id and
    // one with a short number lead to the same cell of the given expansion.
    return number == 0 ? 0 : expansionId * CellMessage::kIdsPerExpansion + number % CellMessage::kIdsPerExpansion;
}

// Decides what stands for one cell. An obsolete cell shows nothing, a completed one just the
// chosen option, and an open one its old objects, joined by the "Before" ones once the parent cell
// is completed.
void DIYCellOptionBehaviour::SetupSubCell(int64_t cellId, const Ref<GameObject>& container) {
    const Ptr<CellMessage> cell = App::Context() ? App::Context()->GetCell(cellId) : nullptr;
    if (!cell || !container) {
        return;
    }
    container->SetActive(true);
    std::vector<Ref<GameObject>> old;
    std::vector<Ref<GameObject>> before;
    std::vector<Ref<GameObject>> options;
    // Sorts the children by name; whatever is called neither "Old" nor "Before" counts as an
    // option.
    for (const Ref<Transform>& child : container->GetTransform()->Children()) {
        const Ref<GameObject> object = child->GetGameObject();
        (object->Name() == kOld ? old : object->Name() == kBefore ? before : options).push_back(object);
    }
    // The context needs no second check, because a cell could only have come from it.
    const Ptr<ExpansionMessage> room = App::Context()->GetExpansion(cell->expansionID);
    const std::vector<int64_t> obsolete = room ? ObsoleteCellIds(*room) : std::vector<int64_t>{};
    const bool isObsolete = std::ranges::find(obsolete, cellId) != obsolete.end();
    if (Completed(*cell) || isObsolete) {
        SetActiveIfNotNull(old, false);
        SetActiveIfNotNull(before, false);
        if (isObsolete) {
            SetActiveIfNotNull(options, false);
            return;
        }
        // Options are named by their number, so a stored choice of 2 shows the child called "2"
        // and hides the rest.
        const std::string chosen = std::to_string(UserCells().GetCellOption(cellId, 1));
        for (const Ref<GameObject>& option : options) {
            option->SetActive(option->Name() == chosen);
            if (option->Name() == chosen) {
                ShowContingentChild(*cell, option);
            }
        }
        return;
    }
    SetActiveIfNotNull(old, true);
    const bool parentDone = IsParentCompleted(*cell);
    for (const Ref<GameObject>& object : before) {
        object->SetActive(parentDone);
        if (parentDone) {
            ShowContingentChild(*cell, object);
        }
    }
    SetActiveIfNotNull(options, false);
}

// Returns without waiting for the pictures. When the coroutine reaches its end, it calls one of
// the two actions, not both.
void DIYCellOptionBehaviour::CreateThumbnail(Action<> onSuccess, Action<> onFailed) {
    StartCoroutine(Capture(std::move(onSuccess), std::move(onFailed)));
}

Routine DIYCellOptionBehaviour::Capture(Action<> onSuccess, Action<> onFailed) {
    Transform* transform = GetTransform();
    const Vec3 savedPosition = transform->Position();
    transform->SetPosition(Vec3(0));
    // Waits its turn a frame at a time. No yield lies between seeing the flag down and raising it,
    // so two waiting coroutines cannot both get through.
    while (_thumbnailCreationInProgress) {
        co_yield NextFrame();
    }
    // From here to the flag's reset there is no yield, so the suspended lighting does not reach
    // into another frame. A yield added in between would change that.
    _thumbnailCreationInProgress = true;
    CoreRenderer::SetSuspendLightAndShadowMap(true);
    MoveOntoThumbnailLayer(*GetGameObject());
    if (_largeCamera && _diyItem) {
        // The shadow stands only for the large picture, and only while the active expansion is a
        // DIY one; it is off again before the small one is taken.
        SetActiveIfNotNull(_shadow, _shadow != nullptr && ExpansionMessage::IsDIY(UserRooms().ActiveExpansionID()));
        if (_thumbnailBehaviour) {
            _thumbnailBehaviour->SetupForLargeThumbnail();
        }
        const std::optional<Bitmap> large = Shoot(*_largeCamera, kLargeWidth, kLargeHeight);
        const std::string largePath = DIYThumbnailPaths::Large(*_diyItem);
        // False when either the drawing or the saving fails, and nothing is saved without a
        // picture.
        _diyItem->_hasLargeThumbnail = large && DIYThumbnailPaths::Save(*large, largePath);
        SetActiveIfNotNull(_shadow, false);
        // Without a small camera the large one takes both pictures, the second at the smaller
        // size.
        Camera& small = _smallCamera ? *_smallCamera : *_largeCamera;
        if (_thumbnailBehaviour) {
            _thumbnailBehaviour->SetupForSmallThumbnail();
        }
        const std::optional<Bitmap> smallPicture = Shoot(small, kSmallWidth, kSmallHeight);
        // Puts the parts back in their large arrangement, so the object is not left dressed for
        // the small picture.
        if (_thumbnailBehaviour) {
            _thumbnailBehaviour->SetupForLargeThumbnail();
        }
        _diyItem->_hasSmallThumbnail =
            smallPicture && DIYThumbnailPaths::Save(*smallPicture, DIYThumbnailPaths::Small(*_diyItem));
        // Counts rounds of drawing, including those whose pictures could not be drawn or saved.
        ++_diyItem->_thumbnailDrawings;
    }
    // Lighting and flag are restored before the callbacks run, so a callback that starts another
    // capture does not find this one still in progress.
    CoreRenderer::SetSuspendLightAndShadowMap(false);
    _thumbnailCreationInProgress = false;
    // A flag that was never set counts as a failure, and one missing picture is enough to call
    // `onFailed`.
    const bool both =
        _diyItem && _diyItem->_hasLargeThumbnail.value_or(false) && _diyItem->_hasSmallThumbnail.value_or(false);
    if (transform) {
        transform->SetPosition(savedPosition);
    }
    if (both) {
        onSuccess.InvokeIfSet();
    } else {
        onFailed.InvokeIfSet();
    }
}

std::optional<Bitmap> DIYCellOptionBehaviour::Shoot(Camera& camera, int width, int height) {
    // Without a GPU nothing would be drawn, and an empty picture must not stand in for the piece.
    if (!Graphics::IsAvailable() && !Graphics::OpenOffscreen()) {
        return std::nullopt;
    }
    // The camera's own mask is put back after the capture and before the picture is checked, so a
    // failed capture leaves the camera as it was.
    const uint32_t mask = camera.cullingMask;
    // The unsigned 1 matters: the layer is 31, the top bit of the mask, which a signed 1 cannot be
    // shifted into without overflow.
    camera.cullingMask = 1u << kThumbnailLayer;
    // Only a camera without a RenderCamera is attached for the shot, and only such a one is
    // detached afterwards; one that was already attached stays so.
    const bool attach = !camera.GetComponent<RenderCamera>();
    if (attach) {
        RenderSystem::Instance().AttachCamera(&camera);
    }
    const Ptr<Texture> picture = ScreenCaptureUtils::Capture(camera, width, height, true, false);
    if (attach) {
        RenderSystem::Instance().DetachCamera(&camera);
    }
    camera.cullingMask = mask;
    if (!picture) {
        return std::nullopt;
    }
    return picture->Pixels();
}

// For a small picture the `smallThumbnailOff` parts hide and the `smallThumbnailOn` parts show;
// for a large one it is the reverse. `offForThumbnails` hides for either size. A disabled
// component changes nothing.
void DIYThumbnailBehaviour::Setup(bool large, bool forThumbnail) {
    if (!Enabled()) {
        return;
    }
    SetActiveIfNotNull(offForThumbnails, !forThumbnail);
    SetActiveIfNotNull(smallThumbnailOff, large);
    SetActiveIfNotNull(smallThumbnailOn, !large);
}

DESCRIBE(DIYCellOptionBehaviour) {
    OPTIONAL_FIELD(_largeCamera);
    OPTIONAL_FIELD(_smallCamera);
    OPTIONAL_FIELD(_shadow);
}

DESCRIBE(DIYThumbnailBehaviour) {
    OPTIONAL_FIELD(smallThumbnailOff);
    OPTIONAL_FIELD(smallThumbnailOn);
    OPTIONAL_FIELD(offForThumbnails);
}

// The placement's values are bound under the quoted names rather than under their member paths.
DESCRIBE(DIYCustomBehaviour) {
    NAMED_FIELD("category", placement.category);
    NAMED_FIELD("scale", placement.scale);
    NAMED_FIELD("quantity", placement.quantity);
    NAMED_FIELD("rotations", placement.rotations);
    NAMED_FIELD("offsets", placement.offsets);
    NAMED_FIELD("inactiveCells", placement.inactiveCells);
    NAMED_FIELD("layer", placement.layer);
}

DESCRIBE(DIYCustomOffsetBehaviour) {
    OPTIONAL_FIELD(diyCellId);
    OPTIONAL_FIELD(diyOffsetCategory);
    OPTIONAL_FIELD(offset);
    OPTIONAL_FIELD(expansions);
    OPTIONAL_FIELD(offsets);
}

DESCRIBE(DIYCustomRotationLimitBehaviour) {
    OPTIONAL_FIELD(customRotationLimit);
}

} // namespace velmora

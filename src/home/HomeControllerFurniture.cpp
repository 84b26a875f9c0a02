#include "app/App.h"
#include "app/content/AppContext.h"
#include "config/game/AppConfig.h"
#include "core/extensions/GameObjectExtensions.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "home/HomeCells.h"
#include "home/HomeController.h"
#include "home/cells/CellBehaviour.h"
#include "home/cells/HomeBuilder.h"
#include "home/diy/DIYCellOptionBehaviour.h"
#include "home/diy/RoomFurniture.h"
#include "messages/content/CellMessage.h"
#include "messages/content/DIYMessages.h"
#include "messages/content/ExpansionMessage.h"
#include "services/assets/PrefabLoader.h"

// The player's own furniture in the room's cells: each piece is made from its template, in as many copies as the cell
// stands, once for every cell whose categories it fits, and stands there as one more option.

namespace velmora {

namespace {

constexpr char kItemTemplateSuffix[] = "_cell";
constexpr char kLightingName[] = "LIGHTING";
constexpr char kLargeCameraName[] = "LargeCamera";
constexpr char kSmallCameraName[] = "SmallCamera";

/// The parts of the piece to leave out in this cell: the content's rules for the piece's room and the category, else
/// the cell's own list; none leaves none out.
std::optional<std::vector<int64_t>> InactiveParts(const DIYItemMessage& item, const DIYPlacement* placement) {
    const Ptr<AppContext> context = App::Context();
    if (std::optional<std::vector<int64_t>> ruled =
            context ? context->GetDIYInactiveCells(item.expansionId, item.category) : std::nullopt) {
        return ruled;
    }
    return placement ? std::optional(placement->inactiveCells) : std::nullopt;
}

void MoveToLayer(GameObject& object, int layer) {
    object.SetLayer(layer);
    for (const Ref<Transform>& child : object.GetTransform()->Children()) {
        MoveToLayer(*child->GetGameObject(), layer);
    }
}

/// One copy of the piece, as the cell stands it: its parts as the player built them in the piece's own room.
void StandCopy(const Ref<GameObject>& copy, const Ptr<DIYItemMessage>& item, const DIYPlacement* placement,
               size_t index) {
    copy->SetActive(true);
    Ref<DIYCellOptionBehaviour> behaviour = copy->GetComponent<DIYCellOptionBehaviour>();
    if (!behaviour) {
        behaviour = copy->AddComponent<DIYCellOptionBehaviour>();
    }
    // The template's thumbnail cameras are put away in the room.
    for (const auto& [name, camera] : {std::pair{kLargeCameraName, &behaviour->_largeCamera},
                                       std::pair{kSmallCameraName, &behaviour->_smallCamera}}) {
        if (const Ref<GameObject> object = FindRecursively(copy, name)) {
            *camera = object->GetComponent<Camera>();
        }
    }
    behaviour->Setup(item, InactiveParts(*item, placement), nullptr);
    if (const Ref<Transform> lighting = copy->GetTransform()->Find(kLightingName)) {
        DestroyImmediate(Ref<GameObject>(lighting->GetGameObject()));
    }
    if (!placement) {
        return;
    }
    if (placement->layer > 0) {
        MoveToLayer(*copy, HomeBuilder::ToLayer(placement->layer));
    }
    const Ref<Transform> transform = copy->GetTransform();
    if (index < placement->offsets.size()) {
        transform->SetLocalPosition(placement->offsets[index]);
    }
    if (index < placement->rotations.size()) {
        transform->SetLocalEulerAngles(placement->rotations[index]);
    }
    if (placement->scale != Vec3(1)) {
        transform->SetLocalScale(placement->scale);
    }
}

} // namespace

void HomeController::LoadRoomFurniture(int64_t expansionId) {
    const Ptr<AppContext> context = App::Context();
    if (!context) {
        return;
    }
    for (const Ptr<DIYItemMessage>& item : RoomFurniture::ForRoom(expansionId)) {
        const Ptr<ExpansionMessage> room = context->GetExpansion(item->expansionId);
        if (!room || !room->IsBundled() || room->scene.empty()) {
            continue;
        }
        for (const Ref<CellBehaviour>& cell : _roomCells->Attached()) {
            if (!cell || !cell->Cell() || !cell->Cell()->HasCustomCategory(item->category)) {
                continue;
            }
            const DIYPlacement* placement = cell->DIYPlacementFor(item->category);
            const int copies = placement ? placement->quantity : 1;
            if (copies < 1) {
                continue;
            }
            // The copies stand in one holder, which becomes the cell's option once all of them are in. The piece lands
            // in the room it was made for: a room switched meanwhile lets it go with the cell.
            const Ref<GameObject> holder = GameObject::Create(std::to_string(item->id), cell->GetTransform());
            holder->SetActive(false);
            const auto waiting = New<int>(copies);
            for (int index = 0; index < copies; ++index) {
                PrefabLoader::InstantiateOnObject(
                    holder, room->BundleName(), room->scene + kItemTemplateSuffix,
                    [cell, item, holder, waiting, index](Ref<GameObject> copy) {
                        if (!cell || !holder) {
                            return;
                        }
                        if (copy) {
                            StandCopy(copy, item, cell->DIYPlacementFor(item->category), size_t(index));
                        }
                        if (--*waiting == 0) {
                            cell->AddFurnitureOption(item, holder);
                        }
                    },
                    [cell, item, holder, waiting] {
                        if (cell && holder && --*waiting == 0) {
                            cell->AddFurnitureOption(item, holder);
                        }
                    },
                    App::Config().UseBundleManagement());
            }
        }
    }
}

} // namespace velmora

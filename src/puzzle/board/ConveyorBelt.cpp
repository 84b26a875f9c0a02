/*
 * Builds the sections of a conveyor belt and moves the tiles on it by one section. CreateOnSlot
 * attaches a section to its slot, and SetupGameObjects then loads its picture, its material and,
 * at an end of the belt, its portal. StartMoving hands each tile to the next slot and marks it as
 * moving, with the last tile wrapping round to the first section. IsMoving tells from the tiles'
 * states whether the step is still under way.
 */
#include "puzzle/board/ConveyorBelt.h"

#include "engine/graphics/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "puzzle/board/PuzzleBoard.h"
#include "puzzle/board/Slot.h"
#include "puzzle/board/Tile.h"
#include "puzzle/board/TileBehaviour.h"
#include "render/MaterialLoader.h"
#include "services/assets/PrefabLoader.h"

namespace velmora {

namespace {

/// Where a wrapped tile comes from: the cell before the first section, against its direction.
std::optional<IntVector2> CellBefore(const ConveyorBeltSectionMessage& first) {
    // Rows count downwards, so a belt that runs up is entered from y + 1. A first section at (0,
    // 3) that runs right gives (-1, 3), which may lie off the board. Bends give no cell.
    switch (first.direction) {
    case ConveyorBeltDirection::Up: return IntVector2{first.x, first.y + 1};
    case ConveyorBeltDirection::Right: return IntVector2{first.x - 1, first.y};
    case ConveyorBeltDirection::Down: return IntVector2{first.x, first.y - 1};
    case ConveyorBeltDirection::Left: return IntVector2{first.x + 1, first.y};
    default: return std::nullopt;
    }
}

} // namespace

Ref<ConveyorBeltSection> ConveyorBeltSection::CreateOnSlot(const Ptr<ConveyorBeltSectionMessage>& sectionMessage,
                                                           const Ref<Slot>& slot) {
    const Ref<ConveyorBeltSection> section =
        GameObject::Create("ConveyerBeltSection", slot->GetTransform())->AddComponent<ConveyorBeltSection>();
    // SetupGameObjects reads the direction from this message, so it can only run after this.
    section->message = sectionMessage;
    return section;
}

void ConveyorBeltSection::SetupGameObjects(bool isPortal, bool isStartPortal) {
    if (isPortal) {
        PrefabLoader::InstantiateOnObject(GetGameObject(),
                                          Concat(kAssetPathRoot, PortalPrefabName(message->direction, isStartPortal)));
    }
    const std::string material = Concat(kAssetPathRoot, SectionMaterialName(message->direction));
    // The callback holds its own copy of the material name, so it doesn't depend on this
    // function's locals when it runs.
    PrefabLoader::InstantiateOnObject(GetGameObject(), Concat(kAssetPathRoot, "conveyor_belt_section"),
                                      [material](const Ref<GameObject>& loaded) {
                                          MaterialLoader::LoadMaterialOnObjectWithRenderer(
                                              loaded, material, loaded->GetComponentInChildren<MeshRenderer>());
                                      });
}

// The start portal sits on the side that the belt comes from, so its name has the opposite
// direction: a belt running right starts at "Portal_Left_Out" and ends at "Portal_Right_In".
std::string ConveyorBeltSection::PortalPrefabName(ConveyorBeltDirection direction, bool isStart) {
    switch (direction) {
    case ConveyorBeltDirection::Up: return isStart ? "Portal_Down_Out" : "Portal_Up_In";
    case ConveyorBeltDirection::Right: return isStart ? "Portal_Left_Out" : "Portal_Right_In";
    case ConveyorBeltDirection::Down: return isStart ? "Portal_Up_Out" : "Portal_Down_In";
    case ConveyorBeltDirection::Left: return isStart ? "Portal_Right_Out" : "Portal_Left_In";
    default: return "";
    }
}

// The table follows the numeric order of the directions, beginning at 1, so the two must change
// together.
std::string ConveyorBeltSection::SectionMaterialName(ConveyorBeltDirection direction) {
    static constexpr const char* kNames[] = {
        "conveyor_belt_up_material",         "conveyor_belt_right_material",    "conveyor_belt_down_material",
        "conveyor_belt_left_material",       "conveyor_belt_up_right_material", "conveyor_belt_up_left_material",
        "conveyor_belt_down_right_material", "conveyor_belt_down_left_material", "conveyor_belt_left_up_material",
        "conveyor_belt_left_down_material",  "conveyor_belt_right_up_material", "conveyor_belt_right_down_material",
    };
    const auto index = static_cast<size_t>(direction);
    // The value 0 has no material and throws. A negative value becomes a huge index in the cast
    // and fails the upper check.
    if (index < 1 || index > std::size(kNames)) {
        throw std::out_of_range(Concat("direction ", static_cast<int>(direction)));
    }
    return kNames[index - 1];
}

// Works in two passes, because assigning a tile straight away would overwrite the next slot before
// its own tile had been read.
void ConveyorBelt::StartMoving(PuzzleBoard& board) {
    const size_t count = _sections.size();
    std::vector<Ref<Slot>> slots;
    std::vector<Ptr<Tile>> planned(count);
    for (const Ref<ConveyorBeltSection>& section : _sections) {
        slots.push_back(section ? board.SlotAt(section->message->x, section->message->y) : nullptr);
    }
    for (size_t i = 0; i < count; ++i) {
        // With tiles A, B and C on three sections, the plan becomes C, A, B. An empty slot passes
        // its gap on in the same way.
        planned[(i + 1) % count] = slots[i] ? slots[i]->GetTile() : nullptr;
    }
    const Ptr<Tile>& wrapped = planned.front();
    // On a belt of one section the tile stays where it is, so its picture must not be moved.
    if (wrapped && wrapped->tileBehaviour && count > 1) {
        if (const auto before = CellBefore(*_sections.front()->message)) {
            // Puts the picture one cell before the belt, so that it enters from there instead of
            // starting out at the last section.
            wrapped->tileBehaviour->GetTransform()->SetPosition(board.WorldPositionFromGamePosition(before->x, before->y));
        }
    }
    for (size_t i = 0; i < count; ++i) {
        if (!slots[i]) {
            continue;
        }
        if (const Ptr<Tile>& tile = planned[i]) {
            tile->AssignSlot(slots[i]);
            tile->SetState(TileState::ConveyorBelt);
        } else {
            // The tile that stood here has moved on and none follows, so the slot must be cleared
            // or it would still refer to it.
            slots[i]->SetTile(nullptr);
        }
    }
}

// One tile that isn't idle is enough. Sections without a slot and slots without a tile count as
// still, so an empty belt isn't moving.
bool ConveyorBelt::IsMoving(const PuzzleBoard& board) const {
    return std::ranges::any_of(_sections, [&](const Ref<ConveyorBeltSection>& section) {
        const Ref<Slot> slot = section ? board.SlotAt(section->message->x, section->message->y) : nullptr;
        return slot && slot->HasTile() && !slot->GetTile()->IsIdle();
    });
}

DESCRIBE(ConveyorBeltSection) {}

} // namespace velmora

/*
 * Runs a wall that belongs to one cell but stands on its right or top edge. A match hits it by
 * having a cell across that edge, or through a special that acts on this one cell. The count drops
 * at once, while picture, particles and sound follow after the match's removal delay. Permanent
 * walls go through the same methods, which leave their count alone. As a cell owns only two of its
 * edges, walls on the other two are looked up on the neighbours.
 */
#include "puzzle/slots/SlotPropertyWall.h"

#include "engine/graphics/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "messages/puzzle/RecipeItemMessage.h"
#include "puzzle/board/BoardEffects.h"
#include "puzzle/board/Slot.h"
#include "puzzle/control/PuzzleConfig.h"
#include "puzzle/matching/Match.h"
#include "puzzle/specials/SpecialTileActivation.h"
#include "render/MaterialLoader.h"
#include "services/assets/PrefabLoader.h"

namespace velmora {

namespace {

/// The wall's picture lies along the edge that it stands on, half a cell from the middle.
constexpr float kEdgeOffset = 0.5f;

NeighborWall WallOf(const Ref<Slot>& neighbor, SlotPropertyType type) {
    // The empty pair stands both for a missing neighbour and for one without such a wall.
    if (!neighbor || !neighbor->HasProperty(type)) {
        return {};
    }
    return {neighbor, neighbor->Property<SlotPropertyWall>(type)};
}

bool IsSingleSlotHitThatBreaksWalls(const SlotPropertyWall& wall, const Match& match) {
    const SpecialTileActivation& special = *match.activatingSpecial;
    // A blaster breaks the wall that its line crosses: a column blaster a top wall, a row blaster
    // a right one. Rockets and bombs break either. The caller must have checked that
    // activatingSpecial is set.
    return (wall.IsWallTop() && special.specialTileType == SpecialTileType::ColumnBlaster) ||
           (wall.IsWallRight() && special.specialTileType == SpecialTileType::RowBlaster) ||
           special.specialTileType == SpecialTileType::Rocket || special.specialSlotType == SpecialSlotType::Rocket ||
           special.specialTileType == SpecialTileType::Bomb;
}

} // namespace

NeighborWall SlotPropertyWall::LeftNeighborWithWall(const Ref<Slot>& slot) {
    return WallOf(slot->SlotLeft, SlotPropertyType::WallRight);
}

NeighborWall SlotPropertyWall::BelowNeighborWithWall(const Ref<Slot>& slot) {
    return WallOf(slot->SlotBelow, SlotPropertyType::WallTop);
}

Ptr<RecipeItemMessage> SlotPropertyWall::RecipeItem() {
    if (!_recipeItem) {
        // Top walls answer with this item too, so both edges belong to the same goal item.
        _recipeItem = RecipeItemMessage::ForSlotProperty(SlotPropertyType::WallRight);
    }
    return _recipeItem;
}

void SlotPropertyWall::OnViewPlaced() {
    GetTransform()->SetLocalPosition(IsWallTop() ? Vec3(0, kEdgeOffset, 0) : Vec3(kEdgeOffset, 0, 0));
    UpdateMaterialForCount();
}

Ref<MeshRenderer> SlotPropertyWall::Renderer() {
    if (!_renderer && !IsDestroyed()) {
        _renderer = GetComponentInChildren<MeshRenderer>(true);
        if (_renderer) {
            _renderer->SetSortingLayer(SortingLayer::Wall);
        }
    }
    return _renderer;
}

void SlotPropertyWall::UpdateMaterialForCount() {
    if (!Renderer()) {
        return;
    }
    if (!message->permanent && message->count == 0) {
        _renderer->SetEnabled(false);
        return;
    }
    const char* edge = IsWallTop() ? "top" : "right";
    // A breakable top wall with a count of 1 loads wall_top_1_material; any higher count uses the
    // picture for 2.
    const std::string strength = message->permanent ? "permanent" : message->count == 1 ? "1" : "2";
    MaterialLoader::LoadMaterialOnObjectWithRenderer(
        GetGameObject(), Format("puzzle/slots/walls/wall_{0}_{1}_material", edge, strength), _renderer);
}

bool SlotPropertyWall::ReachesAcross(const Ref<Slot>& slot, const Match& match) const {
    return std::ranges::any_of(match.Slots, [&](const Ref<Slot>& other) {
        // For a right wall on X 3, a matched cell on X 4 counts, whatever its row. For a top wall
        // on Y 5, one on Y 4 does.
        return other != slot && (IsWallRight() ? other->X == slot->X + 1 : other->Y == slot->Y - 1);
    });
}

bool SlotPropertyWall::UpdateWithMatch(const Ref<Slot>& slot, const Ptr<Match>& match) {
    // DecrementCount does not test for zero itself, so this test keeps the count from going
    // negative.
    if (message->permanent || message->count == 0) {
        return false;
    }
    // A special that hits one cell has no second cell to reach across with, so its type decides
    // instead.
    const bool isSingleSlotSpecial = match->Slots.size() == 1 && match->activatingSpecial;
    const bool isHit = (isSingleSlotSpecial && IsSingleSlotHitThatBreaksWalls(*this, *match)) ||
                       ReachesAcross(slot, *match);
    if (!isHit) {
        return false;
    }
    DecrementCount(match->RemovalDelay());
    return true;
}

void SlotPropertyWall::DecrementCount(float delay) {
    if (message->permanent) {
        return;
    }
    --message->count;
    RunAfterDelay(this, delay, Bind(this, [this] { TriggerUpdate(); }));
}

void SlotPropertyWall::TriggerUpdate() {
    // The count is read after the delay, not at the time of the hit. The burst here is for a wall
    // that still stands; PlayRemovalParticles has a different one for its end.
    if (message->count > 0) {
        PrefabLoader::InstantiateOnObject(GetGameObject(), IsWallRight() ? "puzzle/slots/walls/pfx_wall_right_1"
                                                                         : "puzzle/slots/walls/pfx_wall_top_1");
    }
    UpdateMaterialForCount();
    if (message->count < 1) {
        PlayBoardSound("sound/sfx/sfx_wall_destroyed/sfx_wall_destroyed.wav", "wall_destroyed");
    } else {
        PlayBoardSound("sound/sfx/sfx_wall_hit/sfx_wall_hit.wav", "wall_hit");
    }
}

void SlotPropertyWall::IncrementCount() {
    if (message->permanent) {
        return;
    }
    message->count = message->count >= 2 ? 1 : message->count + 1;
    UpdateMaterialForCount();
}

bool SlotPropertyWall::TileCanBeUpdatedWithMatch(const Ref<Slot>& slot, const Ptr<Match>& match) const {
    return !BlockedByWall(slot, match->activatingSpecial);
}

bool SlotPropertyWall::PrioritizedForFirework() const {
    // Permanent walls report 0 hit points, so they are never favoured.
    return PuzzleConfig::IsArctic() && Hitpoints() > 0;
}

void SlotPropertyWall::PlayRemovalParticles(const Ref<GameObject>& parent) {
    const Ref<GameObject> effect = PrefabLoader::InstantiateOnObject(
        parent, IsWallRight() ? "puzzle/slots/walls/pfx_wall_right_2" : "puzzle/slots/walls/pfx_wall_top_2");
    if (effect) {
        // The effect hangs on the given parent, not on the wall, so it takes over the wall's
        // offset to appear on the edge instead of in the middle of the cell.
        effect->GetTransform()->SetLocalPosition(GetTransform()->LocalPosition());
    }
}

DESCRIBE(SlotPropertyWall) {}

} // namespace velmora

/*
 * Builds a copy of a block at a slot for derived animations to burst. InstantiateBlock places the
 * prefab, the derived class adds itself to it, and ConfigureAndRegister then finds the animator
 * and renderer that Burst and the derived Run rely on. Burst plays the clip and ends the
 * animation.
 */
#include "puzzle/animations/hits/BlockStandIn.h"

#include "core/extensions/GameObjectExtensions.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/MeshRenderer.h"
#include "puzzle/board/Slot.h"
#include "puzzle/control/LevelAnimations.h"
#include "render/MaterialLoader.h"

namespace velmora {

namespace {

/// A lower row is drawn further back.
constexpr int kSortingOrderPerRow = -2;

} // namespace

Ref<GameObject> BlockStandIn::InstantiateBlock(const Slot& targetSlot, std::string name) {
    const Ref<GameObject> block = InstantiateAt("puzzle/game_pieces/blocks/block_generic", targetSlot.WorldPosition());
    block->SetName(std::move(name));
    return block;
}

void BlockStandIn::ConfigureAndRegister(const Slot& targetSlot) {
    _animator = GetComponentInChildren<Animator>();
    if (!_animator) {
        _animator = GetGameObject()->AddComponent<Animator>();
    }
    _animator->LoadController("puzzle/game_pieces/blocks/block_pieceanimation_match");
    // Held off so that the clip does not play before Burst turns it on.
    _animator->SetEnabled(false);

    _tileRenderer = GetComponentInChildren<MeshRenderer>();
    // Row 0 gets order 0 and row 3 gets -6.
    _tileRenderer->SetSortingOrder(kSortingOrderPerRow * targetSlot.Y);
    const TileColor color = targetSlot.HasTile() ? targetSlot.GetTile()->GetColor() : TileColor::None;
    // An empty slot or a tile without colour has no block material to load, so the block is
    // hidden; the animation is still registered and runs its course.
    if (color == TileColor::None) {
        _tileRenderer->SetEnabled(false);
    } else {
        MaterialLoader::LoadMaterialOnObjectWithRenderer(
            GetGameObject(), Format("puzzle/game_pieces/blocks/block{0}_material", ColorNumber(color)), _tileRenderer);
    }
    LevelAnimations::OfLevel().AddNonblockingAnimation(this, true);
}

Routine BlockStandIn::Burst() {
    _animator->SetEnabled(true);
    co_yield WaitForAnimator(_animator);
    Done = true;
}

} // namespace velmora

/*
 * Wears down blocks that keep hit points, leaving storage, paths and break sound to subclasses
 * through virtual methods. A hit lowers the number at once, and the new material, particle and
 * sound follow after a delay.
 */
#include "puzzle/tiles/blocks/TilePropertyHitpointBlock.h"

#include "engine/graphics/MeshRenderer.h"
#include "puzzle/board/BoardEffects.h"
#include "puzzle/board/Slot.h"
#include "puzzle/board/Tile.h"
#include "puzzle/matching/Match.h"
#include "render/MaterialLoader.h"
#include "services/assets/PrefabLoader.h"

namespace velmora {

// The delay passed in is not used: the match's own RemovalDelay sets the timing, or 0 when there
// is no match.
bool TilePropertyHitpointBlock::UpdateWithMatch(const Ptr<Tile>& t, const Ptr<Match>& match, float /*delay*/) {
    if (HitpointsLeft() == 0) {
        return false;
    }
    DecrementCount(t->GetSlot(), match ? match->RemovalDelay() : 0);
    return true;
}

void TilePropertyHitpointBlock::DecrementCount(const Ref<Slot>& slot, float delay) {
    // Guards direct callers too, so the number cannot drop below 0 through this method.
    if (HitpointsLeft() < 1) {
        return;
    }
    LowerHitpoints();
    TriggerUpdateAfterDelay(slot, delay);
}

void TilePropertyHitpointBlock::TriggerUpdateAfterDelay(const Ref<Slot>& slot, float delay) {
    RunAfterDelay(slot, delay, Bind(this, [this] {
                      // Uses the hit points left when the delay ends, so hits that overlap all
                      // draw the latest state.
                      UpdateMaterialForHitpoints();
                      if (ViewObject()) {
                          PrefabLoader::InstantiateOnObject(ViewObject(), DamageParticle());
                      }
                      PlayBoardSound("sound/sfx/sfx_trapped_hit/sfx_trapped_hit.wav", "trapped_hit");
                  }));
}

void TilePropertyHitpointBlock::UpdateMaterialForHitpoints() {
    // At 0 the last material stays on the view.
    if (_renderer && HitpointsLeft() >= 1) {
        MaterialLoader::LoadMaterialOnObjectWithRenderer(LoadedObject(), MaterialPath(), _renderer);
    }
}

void TilePropertyHitpointBlock::OnViewLoaded(const Ptr<Tile>& parent, const Ref<GameObject>& loaded) {
    SetupHintAnimator(loaded);
    // Must come before the two updates below, which skip their work while the renderer is null.
    _renderer = FindRenderer();
    UpdateMaterialForHitpoints();
    UpdateSortOrder(parent->GetSlot());
}

void TilePropertyHitpointBlock::UpdateSortOrder(const Ref<Slot>& slot) {
    if (const std::optional<int> order = CollapseSortOrder(slot); order && _renderer) {
        _renderer->SetSortingOrder(*order);
    }
}

void TilePropertyHitpointBlock::DestroyView(bool shouldScore, bool isRecipe) {
    // Worked out before the base call, since the test needs the view which that call may take
    // down.
    const bool breaks = ViewObject() && shouldScore && HitpointsLeft() == 1;
    TilePropertyBase::DestroyView(shouldScore, isRecipe);
    if (breaks) {
        PlayBreakSound();
    }
}

} // namespace velmora

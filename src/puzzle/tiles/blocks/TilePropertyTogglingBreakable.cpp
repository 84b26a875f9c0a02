/*
 * Switches a block between open and shut, and breaks it with a single hit when the hit is allowed.
 * ToggleTile and ApplyDamage both write the state to the message at once; toggling refreshes the
 * look straight away, while damage refreshes it after a delay. UpdateVisualState turns the state
 * into a look: an animator integer in the Garden family, a sound and a material elsewhere.
 */
#include "puzzle/tiles/blocks/TilePropertyTogglingBreakable.h"

#include "engine/animation/Animator.h"
#include "engine/graphics/MeshRenderer.h"
#include "puzzle/board/BoardEffects.h"
#include "puzzle/board/Slot.h"
#include "puzzle/board/Tile.h"
#include "puzzle/control/PuzzleConfig.h"
#include "puzzle/matching/Match.h"
#include "puzzle/tiles/TileKinds.h"
#include "puzzle/tiles/blocks/BreakableHits.h"
#include "puzzle/tiles/blocks/TogglingBreakableHelper.h"
#include "render/MaterialLoader.h"
#include "services/assets/PrefabLoader.h"

namespace velmora {

// The {0} in the material path takes the state number, so an open block loads
// breakable_toggling1_material and a shut one breakable_toggling2_material.
const AssetTable TilePropertyTogglingBreakable::DefaultAssetPaths{
    {"IngredientImage", "puzzle/tiles/breakable_toggling/breakable_toggling_ui.png"},
    {"Prefab", "puzzle/tiles/breakable_toggling/breakable_toggling"},
    {"Material", "puzzle/tiles/breakable_toggling/breakable_toggling{0}_material"},
};

const AssetTable TilePropertyTogglingBreakable::CollapseAssetPaths{
    {"IngredientImage", "puzzle/blocks/breakable_toggling/breakable_toggling_ui.png"},
    {"Prefab", "puzzle/blocks/breakable_toggling/breakable_toggling"},
    {"Material", "puzzle/blocks/breakable_toggling/breakable_toggling{0}_material"},
};

const AssetTable& TilePropertyTogglingBreakable::AssetPaths() {
    return PuzzleConfig::IsCollapse() ? CollapseAssetPaths : DefaultAssetPaths;
}

// Looks the renderer up on first use and keeps it. A failed search is not remembered, so the next
// call searches again.
Ref<MeshRenderer> TilePropertyTogglingBreakable::Renderer() const {
    if (!_renderer) {
        _renderer = FindRenderer();
    }
    return _renderer;
}

// The hint animator and the helper must be in place before UpdateVisualState, which sends the
// state to both.
void TilePropertyTogglingBreakable::OnViewLoaded(const Ptr<Tile>& parent, const Ref<GameObject>& loaded) {
    SetupHintAnimator(loaded, false);
    _helper = loaded->GetComponentInChildren<TogglingBreakableHelper>();
    UpdateVisualState();
    UpdateSortOrder(parent->GetSlot());
}

// A block that is not open answers false to everything but the tile remover.
bool TilePropertyTogglingBreakable::UpdateWithMatch(const Ptr<Tile>& t, const Ptr<Match>& match, float /*delay*/) {
    if (State() != kOpen && !BreakableHits::IsTileRemover(match.Get())) {
        return false;
    }
    // The delay comes from the match, not from the parameter, and is 0 when there is no match.
    ApplyDamage(t->GetSlot(), match ? match->RemovalDelay() : 0);
    return true;
}

// Goes straight to 0 from either 1 or 2, so a shut block hit by the tile remover needs no second
// hit. A broken block returns early and starts no second update.
void TilePropertyTogglingBreakable::ApplyDamage(const Ref<Slot>& slot, float delay) {
    if (State() < 1) {
        return;
    }
    message->state = kBroken;
    TriggerUpdateAfterDelay(slot, delay);
}

void TilePropertyTogglingBreakable::TriggerUpdateAfterDelay(const Ref<Slot>& slot, float delay) {
    RunAfterDelay(slot, delay, Bind(this, [this] {
                      UpdateVisualState();
                      if (ViewObject()) {
                          PrefabLoader::InstantiateOnObject(ViewObject(),
                                                            "puzzle/particles_new/pfx_prefabs/TogglingBreakable");
                      }
                  }));
}

// Swaps 1 and 2. A broken block returns first, so toggling can't bring it back.
void TilePropertyTogglingBreakable::ToggleTile() {
    if (State() <= kBroken) {
        return;
    }
    if (State() == kOpen) {
        message->state = kShut;
    } else if (State() == kShut) {
        message->state = kOpen;
    }
    UpdateVisualState();
}

void TilePropertyTogglingBreakable::UpdateVisualState() {
    // Comes before the family check because the Garden branch returns early, and the helper has to
    // follow the state in every family.
    if (_helper) {
        _helper->SetEnabled(State() == kOpen);
    }
    if (PuzzleConfig::IsGarden()) {
        if (HintAnimator()) {
            HintAnimator()->SetInteger("State", State());
        }
        return;
    }
    // A broken block gets no toggle sound and no material; DestroyView plays the break sound
    // instead.
    if (!Renderer() || State() == kBroken) {
        return;
    }
    PlayBoardSound(State() == kOpen ? "sound/sfx/sfx_breakable_toggling_break/sfx_breakable_toggling_on.wav"
                                    : "sound/sfx/sfx_breakable_toggling_break/sfx_breakable_toggling_off.wav");
    MaterialLoader::LoadMaterialOnObjectWithRenderer(LoadedObject(),
                                                     Format(AssetPath(AssetPaths(), "Material"), State()), Renderer());
}

// The type destroyer never affects the block and the tile remover does in any state. Other
// specials need a state below 2, so they reach an open block but not a shut one.
bool TilePropertyTogglingBreakable::AffectedBySpecialTileType(SpecialTileType type) const {
    return type != SpecialTileType::TypeDestroyer && (type == SpecialTileType::TileRemover || State() < kShut);
}

void TilePropertyTogglingBreakable::UpdateSortOrder(const Ref<Slot>& slot) {
    if (const std::optional<int> order = CollapseSortOrder(slot); order && Renderer()) {
        Renderer()->SetSortingOrder(*order);
    }
}

// The condition is worked out before the base call takes the view down. The cached renderer is
// dropped so that Renderer() searches again for a later view.
void TilePropertyTogglingBreakable::DestroyView(bool shouldScore, bool isRecipe) {
    const bool broken = ViewObject() && shouldScore && State() == kBroken;
    TilePropertyWithMessage::DestroyView(shouldScore, isRecipe);
    _renderer = nullptr;
    if (broken) {
        PlayBoardSound("sound/sfx/sfx_breakable_toggling_break/sfx_breakable_toggling_break.wav");
    }
}

REGISTER_TILE_KIND(TogglingBreakable);

} // namespace velmora

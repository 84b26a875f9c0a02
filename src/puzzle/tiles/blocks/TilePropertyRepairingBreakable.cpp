/*
 * Steps a block from undamaged to damaged to destroyed, one step for each hit, and keeps that
 * state in the level message. A hit changes the state at once, while the sound and the look follow
 * after the hit's delay. The same hit enters the block in the level's set of blocks damaged this
 * turn, and RepairTile passes over a block found there. Both paths end in UpdateVisuals, which
 * shows the state through an animator if the view has one, and otherwise through steam and a
 * material.
 */
#include "puzzle/tiles/blocks/TilePropertyRepairingBreakable.h"

#include "engine/animation/Animator.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/particles/ParticleSystem.h"
#include "puzzle/board/BoardEffects.h"
#include "puzzle/board/Slot.h"
#include "puzzle/board/Tile.h"
#include "puzzle/board/TileBehaviour.h"
#include "puzzle/control/BoardLevelState.h"
#include "puzzle/control/PuzzleConfig.h"
#include "puzzle/control/RunningLevel.h"
#include "puzzle/tiles/TileKinds.h"
#include "puzzle/tiles/blocks/BreakableHits.h"
#include "render/MaterialLoader.h"

namespace velmora {

const AssetTable TilePropertyRepairingBreakable::DefaultAssetPaths{
    {"IngredientImage", "puzzle/tiles/breakable_repairing/breakable_repairing_1.png"},
    {"RemovalParticle", "puzzle/particles_new/pfx_prefabs/BreakableRepairing"},
    {"Prefab", "puzzle/tiles/breakable_repairing/breakable_repairing"},
    {"UndamagedMaterial", "puzzle/tiles/breakable_repairing/breakable_repairing_1_material"},
    {"DamagedMaterial", "puzzle/tiles/breakable_repairing/breakable_repairing_2_material"},
};

const AssetTable TilePropertyRepairingBreakable::CollapseAssetPaths{
    {"IngredientImage", "puzzle/blocks/breakable_repairing/breakable_repairing_ui.png"},
    {"RemovalParticle", "puzzle/particles_new/pfx_prefabs/BreakableRepairing"},
    {"Prefab", "puzzle/blocks/breakable_repairing/breakable_repairing"},
    {"UndamagedMaterial", "puzzle/blocks/breakable_repairing/breakable_repairing_1_material"},
    {"DamagedMaterial", "puzzle/blocks/breakable_repairing/breakable_repairing_2_material"},
};

// The family is asked on each call, so both tables must hold the same keys: callers look up a key
// without knowing which table they got.
const AssetTable& TilePropertyRepairingBreakable::AssetPaths() {
    return PuzzleConfig::IsCollapse() ? CollapseAssetPaths : DefaultAssetPaths;
}

// A message of another type, or none, is replaced by a new one. _message is therefore never null
// afterwards, which State() counts on when it reads through it unchecked.
void TilePropertyRepairingBreakable::SetupWithMessage(const Ptr<ProtobufMessage>& msg) {
    const auto own = msg.As<TilePropertyRepairingBreakableMessage>();
    _message = own ? own : New<TilePropertyRepairingBreakableMessage>();
}

// The range 0 to 2 mirrors StateEnum. State() casts the stored number without a check, so code
// that changes the state asks here first; a new enum value needs a wider range.
bool TilePropertyRepairingBreakable::HasKnownState() const {
    if (_message->state < 0 || _message->state > 2) {
        Log::Error("Specified argument was out of the range of valid values. Parameter name: state, actual value: {0}",
                   _message->state);
        return false;
    }
    return true;
}

// A match on the block and a match beside it cost the same single step, and the match itself is
// not looked at.
bool TilePropertyRepairingBreakable::UpdateWithMatch(const Ptr<Tile>& t, const Ptr<Match>& /*match*/, float delay) {
    DamageTile(t->tileBehaviour, delay);
    return true;
}

void TilePropertyRepairingBreakable::UpdateWithAdjacentMatch(const Ptr<Tile>& t, const Ptr<Match>&, float delay) {
    DamageTile(t->tileBehaviour, delay);
}

void TilePropertyRepairingBreakable::DamageTile(const Ref<TileBehaviour>& caller, float delay) {
    if (!HasKnownState()) {
        return;
    }
    // State 0 becomes 1 and 1 becomes 2. A further hit on a destroyed block leaves it at 2.
    _message->state = static_cast<int>(IsUndamaged() ? StateEnum::Damaged : StateEnum::Destroyed);
    // Entered at the time of the hit, not after the delay, so that a repair which comes before the
    // visuals have caught up already finds the block here.
    LevelState().repairingBreakablesDamagedThisTurn.insert(Ptr<TilePropertyRepairingBreakable>(this));
    TriggerUpdateAfterDelay(caller, delay);
}

// The callback reads the state when it runs, not when the hit landed. With two hits inside one
// delay, both callbacks see state 2 and play the sound for it.
void TilePropertyRepairingBreakable::TriggerUpdateAfterDelay(const Ref<TileBehaviour>& caller, float delay) {
    UpdateAfterDelay(caller, delay, Bind(this, [this] { TriggerUpdate(); }));
}

void TilePropertyRepairingBreakable::TriggerUpdate() {
    TriggerAudio();
    UpdateVisuals();
}

// Picks the sound for the state just reached, so the state must be set before this is called.
void TilePropertyRepairingBreakable::TriggerAudio() {
    switch (State()) {
    case StateEnum::Destroyed: PlayBoardSound("sound/sfx/sfx_repairable_hit/sfx_repairable_hit.wav"); break;
    case StateEnum::Damaged: PlayBoardSound("sound/sfx/sfx_repairable_on/sfx_repairable_on.wav"); break;
    case StateEnum::Undamaged: PlayBoardSound("sound/sfx/sfx_repairable_off/sfx_repairable_off.wav"); break;
    }
}

// Leaves a block alone if it was hit this turn or if its state is out of range. The set is checked
// first, so a block hit this turn logs no error here.
void TilePropertyRepairingBreakable::RepairTile() {
    const auto self = Ptr<TilePropertyRepairingBreakable>(this);
    if (LevelState().repairingBreakablesDamagedThisTurn.contains(self) || !HasKnownState()) {
        return;
    }
    // Only state 1 goes back to 0. A destroyed block stays destroyed, and an undamaged one makes
    // no sound, though both still have their visuals refreshed.
    if (IsDamaged()) {
        _message->state = static_cast<int>(StateEnum::Undamaged);
        TriggerAudio();
    }
    UpdateVisuals();
}

void TilePropertyRepairingBreakable::UpdateVisuals() {
    // A destroyed block counts as damaged here, since there are only two looks.
    const bool damaged = !IsUndamaged();
    if (_animator) {
        _animator->SetBool("Damaged", damaged);
        // With an animator the whole look is left to it, so neither the steam nor the material is
        // touched.
        return;
    }
    if (_steam) {
        _steam->SetActive(damaged);
    }
    if (_renderer) {
        MaterialLoader::LoadMaterialOnObjectWithRenderer(
            LoadedObject(), AssetPath(AssetPaths(), damaged ? "DamagedMaterial" : "UndamagedMaterial"), _renderer);
    }
}

// The renderer, steam and animator must be looked up before UpdateVisuals runs, because it skips
// whichever of them is null. A view may lack steam or an animator.
void TilePropertyRepairingBreakable::OnViewLoaded(const Ptr<Tile>& parent, const Ref<GameObject>& loaded) {
    _renderer = FindRenderer();
    const auto steam = loaded->GetComponentInChildren<ParticleSystem>(true);
    _steam = steam ? steam->GetGameObject() : nullptr;
    _animator = loaded->GetComponentInChildren<Animator>();
    UpdateVisuals();
    UpdateSortOrder(parent->GetSlot());
}

bool TilePropertyRepairingBreakable::CanFall() const {
    return PuzzleConfig::IsCollapse();
}

bool TilePropertyRepairingBreakable::AffectedBySpecialTileType(SpecialTileType type) const {
    return BreakableHits::AffectedBySpecialTileType(type);
}

bool TilePropertyRepairingBreakable::AffectedBySpecialSwapType(SpecialSwapType type) const {
    return BreakableHits::AffectedBySpecialSwapType(type);
}

// Without an order from CollapseSortOrder the renderer keeps the one it has.
void TilePropertyRepairingBreakable::UpdateSortOrder(const Ref<Slot>& slot) {
    if (const std::optional<int> order = CollapseSortOrder(slot); order && _renderer) {
        _renderer->SetSortingOrder(*order);
    }
}

REGISTER_TILE_KIND(RepairingBreakable);

} // namespace velmora

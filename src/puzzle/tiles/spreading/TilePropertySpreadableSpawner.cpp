#include "puzzle/tiles/spreading/TilePropertySpreadableSpawner.h"

#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "puzzle/board/BoardEffects.h"
#include "puzzle/board/Slot.h"
#include "puzzle/control/PuzzleConfig.h"
#include "puzzle/tiles/TileKinds.h"
#include "puzzle/tiles/spreading/TilePropertySpreadable.h"

namespace velmora {

namespace {

constexpr float kSpreadShowTime = 2;
constexpr const char* kSpreadSound = "sound/sfx/sfx_spreadable_sprawner_spread/sfx_spreadable_sprawner_spread.wav";

} // namespace

void TilePropertySpreadableSpawner::OnViewLoaded(const Ptr<Tile>&, const Ref<GameObject>& loaded) {
    _animator = loaded->GetComponentInChildren<Animator>();
}

bool TilePropertySpreadableSpawner::AffectedBySpecialTileType(SpecialTileType type) const {
    return !PuzzleConfig::IsCollapse() && type != SpecialTileType::TypeDestroyer;
}

bool TilePropertySpreadableSpawner::AffectedBySpecialSwapType(SpecialSwapType type) const {
    return !PuzzleConfig::IsCollapse() && type != SpecialSwapType::TypeDestroyer;
}

void TilePropertySpreadableSpawner::AnimateSpread(const Ref<Slot>& sourceSlot, SpreadDirection direction) {
    if (!_animator) {
        return;
    }
    _animator->SetInteger("SpreadDirection", static_cast<int>(direction));
    PlayBoardSound(kSpreadSound, "spreadable_sprawner_spread");
    if (sourceSlot) {
        RunAfterDelay(sourceSlot, kSpreadShowTime, [animator = _animator] {
            if (animator) {
                animator->SetInteger("SpreadDirection", 0);
            }
        });
    }
}

void TilePropertySpreadableSpawner::DestroyView(bool shouldScore, bool isRecipe) {
    TilePropertyBase::DestroyView(shouldScore, isRecipe);
    _animator = nullptr;
    if (shouldScore) {
        PlayBoardSound(TilePropertySpreadable::kHitSound, "spreadable_hit");
    }
}

REGISTER_TILE_KIND(SpreadableSpawner);

} // namespace velmora

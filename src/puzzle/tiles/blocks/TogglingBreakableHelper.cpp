/*
 * Draws a cosmetic random number on each update and triggers a wiggle when it falls below the set
 * chance, so higher frame rates bring more wiggles.
 */
#include "puzzle/tiles/blocks/TogglingBreakableHelper.h"

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"

namespace velmora {

void TogglingBreakableHelper::Update() {
    if (_animator && Random::Cosmetic().Value() < _wiggleChancePerFrame) {
        _animator->SetTrigger("Wiggle");
    }
}

DESCRIBE(TogglingBreakableHelper) {
    FIELD(_animator);
    FIELD(_wiggleChancePerFrame);
}

} // namespace velmora

/*
 * Gives access to one set of tile motion settings: the component that registered itself on Awake,
 * or a default instance until then.
 */
#include "puzzle/board/TileEffects.h"

namespace velmora {

namespace {

Global<Ref<TileEffects>> sceneEffects;
Global<TileEffects> defaultEffects;

} // namespace

const TileEffects& TileEffects::Instance() {
    // The first star opens the global and the second the reference in it, which is tested first
    // because it may be empty.
    return *sceneEffects ? **sceneEffects : *defaultEffects;
}

void TileEffects::Awake() {
    *sceneEffects = this;
}

DESCRIBE(TileEffects) {
    FIELD(TileFallCohesion);
    FIELD(Gravity);
    FIELD(FallSlimming);
    FIELD(Bounce);
    FIELD(Squish);
    FIELD(SquishFrequency);
    FIELD(SquishDecay);
    FIELD(HammerDisplacementMagnitude);
    FIELD(HammerDisplacementFrequency);
    FIELD(HammerDisplacementDecay);
    FIELD(HammerDisplacementRadius);
    FIELD(HammerDisplaceDownOnly);
    FIELD(HammerPropagationDelay);
}

} // namespace velmora

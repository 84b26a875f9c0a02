/*
 * Fits a merge clip over the slot of a special tile and starts a particle effect there. The plus,
 * rainbow and bomb fits differ only in shape, effect and logging, and all pass through Fit. Fit
 * moves the object, asks the base class to configure the clip, and starts the effect only when
 * that succeeds.
 */
#include "puzzle/animations/creation/SpecialCreationAnimation.h"

#include "engine/animation/Animator.h"
#include "engine/graphics/Material.h"
#include "puzzle/board/Slot.h"
#include "puzzle/control/PuzzleConfig.h"
#include "puzzle/specials/SpecialTileDescriptor.h"
#include "puzzle/tiles/TilePropertyColored.h"
#include "services/assets/PrefabLoader.h"

namespace velmora {

namespace {

// Types without a case of their own take the plus effect, so a new slot type shows that one until
// it gets a case here.
const char* PlusEffect(SpecialSlotType type) {
    switch (type) {
    case SpecialSlotType::Row: return "puzzle/particles_new/pfx_prefabs/RowSlotCreation";
    case SpecialSlotType::Column: return "puzzle/particles_new/pfx_prefabs/ColumnSlotCreation";
    case SpecialSlotType::Rocket: return "puzzle/particles_new/pfx_prefabs/RocketTileCreation";
    default: return "puzzle/particles_new/pfx_prefabs/PlusTileCreation";
    }
}

} // namespace

bool SpecialCreationAnimation::IsShown() {
    return !PuzzleConfig::IsAutoPlay();
}

// The move comes first, so after a false result the object already stands at the slot, but no
// effect has been started.
bool SpecialCreationAnimation::Fit(const SpecialTileDescriptor& descriptor, const MergeShape& shape,
                                   const std::string& effect) {
    GetTransform()->SetPosition(descriptor.slot->WorldPosition());
    if (!TryConfigure(descriptor, shape, TilePropertyColored::MaterialForColor(descriptor.color))) {
        return false;
    }
    // The effect hangs on the slot's object, not on this one.
    PrefabLoader::InstantiateOnObject(descriptor.slot->GetGameObject(), effect);
    return true;
}

void SpecialCreationAnimation::FitPlus(const SpecialTileDescriptor& descriptor, bool playEffect) {
    if (!Fit(descriptor, MergeShape::L7(), playEffect ? PlusEffect(descriptor.specialSlotType) : "")) {
        Log::Error("Unable to find plus animation configuration");
    }
}

void SpecialCreationAnimation::FitRainbow(const SpecialTileDescriptor& descriptor) {
    if (!Fit(descriptor, MergeShape::Line9(), "puzzle/particles_new/pfx_prefabs/RainbowTileCreation")) {
        Log::Error("Unable to find rainbow animation configuration");
    }
}

void SpecialCreationAnimation::FitBomb(const SpecialTileDescriptor& descriptor, bool playEffect) {
    Fit(descriptor, MergeShape::Plus9(), playEffect ? "puzzle/particles_new/pfx_prefabs/BombTileCreation" : "");
}

// Reads the clip that the animator is in at the time of the call, so the clip has to be chosen
// before.
void SpecialCreationAnimation::TakeDurationFromClip() {
    Duration = _animator->CurrentClipLength();
}

DESCRIBE(SpecialCreationAnimation) {}

} // namespace velmora

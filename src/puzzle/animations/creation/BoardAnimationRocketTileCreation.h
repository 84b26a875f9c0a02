#pragma once

#include "puzzle/animations/creation/SpecialCreationAnimation.h"

namespace velmora {

/// Matched pieces gathering into a rocket.
class BoardAnimationRocketTileCreation : public SpecialCreationAnimation {
    DESCRIBED(BoardAnimationRocketTileCreation, SpecialCreationAnimation)

public:
    /// How long the new tile stays hidden in the Arctic ruleset.
    static constexpr float kArcticCreationDelay = 0.25f;

    static Ref<BoardAnimationRocketTileCreation> Create(const Ptr<SpecialTileDescriptor>& descriptor);
    void Configure(const SpecialTileDescriptor& descriptor);
};

} // namespace velmora

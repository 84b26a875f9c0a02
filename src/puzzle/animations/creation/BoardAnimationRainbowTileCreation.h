#pragma once

#include "puzzle/animations/creation/SpecialCreationAnimation.h"

namespace velmora {

/// Matched pieces gathering into a rainbow.
class BoardAnimationRainbowTileCreation : public SpecialCreationAnimation {
    DESCRIBED(BoardAnimationRainbowTileCreation, SpecialCreationAnimation)

public:
    /// How long the new tile stays hidden in the Arctic ruleset.
    static constexpr float kArcticCreationDelay = 0.6f;

    static Ref<BoardAnimationRainbowTileCreation> Create(const Ptr<SpecialTileDescriptor>& descriptor);
    void Configure(const SpecialTileDescriptor& descriptor);
};

} // namespace velmora

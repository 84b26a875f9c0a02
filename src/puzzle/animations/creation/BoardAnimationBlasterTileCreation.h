#pragma once

#include "puzzle/animations/creation/SpecialCreationAnimation.h"

namespace velmora {

/// Matched pieces gathering into a blaster.
class BoardAnimationBlasterTileCreation : public SpecialCreationAnimation {
    DESCRIBED(BoardAnimationBlasterTileCreation, SpecialCreationAnimation)

public:
    /// How long the new tile stays hidden in the Arctic ruleset.
    static constexpr float kArcticCreationDelay = 17.f / 60;

    static Ref<BoardAnimationBlasterTileCreation> Create(const Ptr<SpecialTileDescriptor>& descriptor);
    void Configure(const SpecialTileDescriptor& descriptor);
};

} // namespace velmora

#pragma once

#include "puzzle/animations/creation/SpecialCreationAnimation.h"

namespace velmora {

/// Matched pieces gathering into a bomb.
class BoardAnimationBombTileCreation : public SpecialCreationAnimation {
    DESCRIBED(BoardAnimationBombTileCreation, SpecialCreationAnimation)

public:
    /// How long the new tile stays hidden in the Arctic ruleset.
    static constexpr float kArcticCreationDelay = 17.f / 60;

    static Ref<BoardAnimationBombTileCreation> Create(const Ptr<SpecialTileDescriptor>& descriptor);
    void Configure(const SpecialTileDescriptor& descriptor);
};

} // namespace velmora

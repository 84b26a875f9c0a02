/*
 * Declares the gathering animations for special slots, which differ in their template and in the
 * shape fitted to the match. Unlike the tile versions, their Configure methods do not take a
 * duration from the clip.
 */
#pragma once

#include "puzzle/animations/creation/SpecialCreationAnimation.h"

namespace velmora {

// Matched pieces gathering into the special slots of the Candy ruleset.

/// Also serves row, column and rocket slots.
class BoardAnimationSlotPlusCreation : public SpecialCreationAnimation {
    DESCRIBED(BoardAnimationSlotPlusCreation, SpecialCreationAnimation)

public:
    static Ref<BoardAnimationSlotPlusCreation> Create(const Ptr<SpecialTileDescriptor>& descriptor);
    // Passes the flag that the blaster tile passes outside Arctic, so the pieces are fitted in the
    // same way.
    void Configure(const SpecialTileDescriptor& descriptor) { FitPlus(descriptor, true); }
};

// Its shape is the target with arms of two cells each way, nine in all.
class BoardAnimationSlotCrossCreation : public SpecialCreationAnimation {
    DESCRIBED(BoardAnimationSlotCrossCreation, SpecialCreationAnimation)

public:
    static Ref<BoardAnimationSlotCrossCreation> Create(const Ptr<SpecialTileDescriptor>& descriptor);
    void Configure(const SpecialTileDescriptor& descriptor);
};

class BoardAnimationSlotRainbowCreation : public SpecialCreationAnimation {
    DESCRIBED(BoardAnimationSlotRainbowCreation, SpecialCreationAnimation)

public:
    static Ref<BoardAnimationSlotRainbowCreation> Create(const Ptr<SpecialTileDescriptor>& descriptor);
    // The same fit as for a rainbow tile.
    void Configure(const SpecialTileDescriptor& descriptor) { FitRainbow(descriptor); }
};

class BoardAnimationSlotBombCreation : public SpecialCreationAnimation {
    DESCRIBED(BoardAnimationSlotBombCreation, SpecialCreationAnimation)

public:
    static Ref<BoardAnimationSlotBombCreation> Create(const Ptr<SpecialTileDescriptor>& descriptor);
    // The flag is fixed, where the bomb tile derives it from the ruleset.
    void Configure(const SpecialTileDescriptor& descriptor) { FitBomb(descriptor, true); }
};

} // namespace velmora

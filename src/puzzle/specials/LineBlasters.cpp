/*
 * Works out the cells that row, column, cross and diagonal blasters clear. Each blast starts with
 * a match that carries the removal delay, notes the lines it affects where it has any to note, and
 * lets the controller fill the slot list while it adds the animations. The blast then goes back to
 * the caller with its slots. Row and column blasters differ in Arctic and Avalanche, where they
 * queue timed hits themselves and return an empty list.
 */
#include "puzzle/specials/LineBlasters.h"

#include "engine/animation/Animator.h"
#include "puzzle/animations/blasters/BoardAnimationBlaster.h"
#include "puzzle/board/Slot.h"
#include "puzzle/control/BoardController.h"
#include "puzzle/control/PuzzleConfig.h"
#include "puzzle/matching/Match.h"
#include "puzzle/specials/DelayedHits.h"
#include "puzzle/specials/SpecialSteps.h"

namespace velmora {

namespace {

using enum SpecialTileType;

bool HitsOverTime() {
    return PuzzleConfig::IsArctic() || PuzzleConfig::IsAvalanche();
}

// The slot list starts empty. The removal delay is set here because the callers pass it on to the
// animations.
SpecialTile::Blast StartBlast(const Ref<Slot>& slot, SpecialTileType type,
                              const Ptr<SpecialTileActivation>& activator) {
    const Ptr<Match> match = NewBlastMatch(slot, type, ColorAt(slot));
    match->SetRemovalDelay(slot, activator);
    return {match, {}};
}

} // namespace

// Does nothing without an animator. Both flags are written each time, so the one for the former
// direction is cleared when the type changes.
void RotatingBlaster::Rotate(bool reset) {
    if (!RotationAnimator) {
        return;
    }
    if (reset) {
        RotationAnimator->SetTrigger("Reset");
    }
    RotationAnimator->SetBool("Horizontal", Type() == RowBlaster);
    RotationAnimator->SetBool("Vertical", Type() == ColumnBlaster);
}

SpecialTile::Blast RotatingBlaster::FindMatch(const Ref<Slot>& slot, BoardController& controller,
                                              const Ptr<SpecialTileActivation>& activatingSpecial) {
    Blast blast = StartBlast(slot, Type(), activatingSpecial);
    SpecialTileActivation& activation = *blast.match->activatingSpecial;
    if (Type() == RowBlaster) {
        activation.affectedRows.insert(slot->Y);
    } else {
        activation.affectedColumns.insert(slot->X);
    }
    if (CrossesOver(*slot, activatingSpecial)) {
        // Only the activation takes the other direction, while Type() stays as it was. The choice
        // of line below must therefore read the activation.
        activation.specialTileType = Type() == RowBlaster ? ColumnBlaster : RowBlaster;
    }

    if (activation.specialTileType == RowBlaster) {
        controller.AddRowSlotAnimationsForBlaster(slot->X, slot->Y, blast.slots, true, activation.removalDelay);
    } else {
        controller.AddColumnSlotAnimationsForBlaster(slot->X, slot->Y, blast.slots, true, activation.removalDelay);
    }

    if (HitsOverTime()) {
        // The exchange leaves blast.slots empty, so the caller gets no cells to hit at once in
        // addition to the timed hits. CrossesOver is false in these rulesets, so the Type() that
        // QueueHits records agrees with the line that was filled.
        QueueHits(slot, std::exchange(blast.slots, {}), activation.removalDelay);
    } else if (PuzzleConfig::IsCollapseAlpha()) {
        ChargeRainbow(slot, activatingSpecial ? 2 : 1);
    }
    return blast;
}

// Turns a blaster that would only repeat the line of the one that set it off. A row blaster at (6,
// 2) set off by a row blaster from (1, 2) fires along column 6 instead. A cross blaster in line
// has the same effect, but an activator without an origin does not.
bool RotatingBlaster::CrossesOver(const Slot& slot, const Ptr<SpecialTileActivation>& activator) const {
    if (HitsOverTime() || PuzzleConfig::IsCollapseComp() || !activator || !activator->origin) {
        return false;
    }
    const bool isInLine = Type() == RowBlaster ? activator->origin->Y == slot.Y : activator->origin->X == slot.X;
    return isInLine && (activator->specialTileType == Type() || activator->specialTileType == CrossBlaster);
}

void RotatingBlaster::QueueHits(const Ref<Slot>& origin, const SlotList& line, float removalDelay) const {
    using Beam = BoardAnimationBlaster;
    const bool isArctic = PuzzleConfig::IsArctic();
    const auto impactDelay = isArctic ? Beam::ArcticBlasterImpactDelay : Beam::AvalancheBlasterImpactDelay;
    const float refillDelay = isArctic ? Beam::kArcticBlasterRefillDelay : Beam::kAvalancheBlasterRefillDelay;
    const float start = Time::Now() + removalDelay;
    const DelayedHits hits{origin->GetTile(), Type()};
    for (const Ref<Slot>& slot : line) {
        // The impact comes later or sooner by the cell's distance from the origin, but the refill
        // time is the same for the whole line.
        hits.Hit(slot, start + impactDelay(origin->Distance(slot)), start + refillDelay);
    }
}

// Row and column go into one slot list, which is returned in every ruleset, with no timed hits.
SpecialTile::Blast SpecialTileCrossBlaster::FindMatch(const Ref<Slot>& slot, BoardController& controller,
                                                      const Ptr<SpecialTileActivation>& activatingSpecial) {
    Blast blast = StartBlast(slot, Type(), activatingSpecial);
    SpecialTileActivation& activation = *blast.match->activatingSpecial;
    activation.affectedColumns.insert(slot->X);
    activation.affectedRows.insert(slot->Y);
    controller.AddRowSlotAnimationsForBlaster(slot->X, slot->Y, blast.slots, true, activation.removalDelay);
    controller.AddColumnSlotAnimationsForBlaster(slot->X, slot->Y, blast.slots, true, activation.removalDelay);
    return blast;
}

SpecialTile::Blast SpecialTileDiagonalBlaster::FindMatch(const Ref<Slot>& slot, BoardController& controller,
                                                         const Ptr<SpecialTileActivation>& activatingSpecial) {
    Blast blast = StartBlast(slot, Type(), activatingSpecial);
    SpecialTileActivation& activation = *blast.match->activatingSpecial;
    // One number names a whole diagonal, as Y - X is constant along one and X + Y along the other.
    // From (3, 5) they are 2 and 8: (4, 6) shares the 2, and (4, 4) shares the 8.
    activation.affectedNEDiagonals.insert(slot->Y - slot->X);
    activation.affectedSEDiagonals.insert(slot->X + slot->Y);
    controller.AddDiagonalSlotAnimationsForBlaster(slot->X, slot->Y, blast.slots, true, activation.removalDelay);
    return blast;
}

// Notes no affected lines on the activation, unlike the full diagonal blaster, so its reach is
// given by the slots alone.
SpecialTile::Blast SpecialTileSmallDiagonalBlaster::FindMatch(const Ref<Slot>& slot, BoardController& controller,
                                                              const Ptr<SpecialTileActivation>& activatingSpecial) {
    Blast blast = StartBlast(slot, Type(), activatingSpecial);
    controller.AddSmallDiagonalSlotAnimationsForBlaster(slot->X, slot->Y, blast.slots, true,
                                                        blast.match->RemovalDelay());
    return blast;
}

} // namespace velmora

/*
 * Resolves a blaster combination by looking up its shape in a table and turning that shape into a
 * match around the swap's end slot. The match first records the rows, columns and diagonals
 * concerned. Then either a ruleset's animation takes over, and the match is returned without swept
 * hits, or the sweep gathers the cells on those lines and adds them as hits. Shape data is shared
 * and constant, so a swap object holds just a reference to its row of the table.
 */
#include "puzzle/swaps/BlasterSwaps.h"

#include "puzzle/animations/combos/LineCombos.h"
#include "puzzle/board/Slot.h"
#include "puzzle/control/BoardController.h"
#include "puzzle/control/BoardLevelState.h"
#include "puzzle/control/LevelAnimations.h"
#include "puzzle/control/PuzzleConfig.h"
#include "puzzle/matching/Match.h"
#include "puzzle/specials/SpecialSteps.h"

namespace velmora {

struct SpecialSwapBlasters::Shape {
    SpecialSwapType type;
    SpecialTileType actsAs;
    /// How many lines go on each side of the origin's.
    int rowReach;
    int columnReach;
    bool diagonals;
    // Null for combinations that play no effect on the origin.
    const char* burst;
};

const SpecialSwapBlasters::Shape& SpecialSwapBlasters::ShapeOf(SpecialSwapType type) {
    using enum SpecialSwapType;
    using Acts = SpecialTileType;
    // The table has to be static: callers keep a reference to one of its rows beyond this call.
    static constexpr Shape kShapes[] = {
        {TwoLineBlasters, Acts::CrossBlaster, 0, 0, false, nullptr},
        {RowBlasterPlusCrossBlaster, Acts::CrossBlaster, 1, 0, false, kSmallBurst},
        {ColumnBlasterPlusCrossBlaster, Acts::CrossBlaster, 0, 1, false, kSmallBurst},
        {TwoCrossBlasters, Acts::CrossBlaster, 1, 1, false, kLargeBurst},
        {RowBlasterPlusDiagonalBlaster, Acts::DiagonalBlaster, 0, 0, true, nullptr},
        {ColumnBlasterPlusDiagonalBlaster, Acts::DiagonalBlaster, 0, 0, true, nullptr},
        {TwoDiagonalBlasters, Acts::DiagonalBlaster, 0, 0, true, nullptr},
        {RowBlasterPlusBomb, Acts::Bomb, 1, 1, false, kSmallBurst},
        {ColumnBlasterPlusBomb, Acts::Bomb, 1, 1, false, kSmallBurst},
        {DiagonalBlasterPlusBomb, Acts::Bomb, 0, 0, true, kSmallBurst},
        {LineBlasterPlusSquareBomb, Acts::Bomb, 1, 1, false, kSmallBurst},
    };
    const auto found = std::ranges::find(kShapes, type, &Shape::type);
    if (found == std::end(kShapes)) {
        throw std::out_of_range(Concat("type: there is no combination ", static_cast<int>(type)));
    }
    return *found;
}

SpecialSwapBlasters::SpecialSwapBlasters(SpecialSwapType type) : SpecialSwapBase(type), _shape(ShapeOf(type)) {}

Ptr<Match> SpecialSwapBlasters::Apply(BoardController& controller) {
    const BoardLevelState& state = controller.State();
    const Ptr<Match> match = NewShapeMatch(state.slot2Swapped);
    // This has to come before the burst and the sweep, because a combination that an animation
    // takes over must not be hit here as well.
    if (HandOver(*match, state)) {
        return match;
    }
    if (Type() == SpecialSwapType::LineBlasterPlusSquareBomb) {
        SpendStages(state.slot1Swapped);
        SpendStages(state.slot2Swapped);
    }
    if (_shape.burst) {
        state.slot2Swapped->PlaySpecificEffect(_shape.burst);
    }
    AddHits(*match, Sweep(controller));
    return match;
}

Ptr<Match> SpecialSwapBlasters::NewShapeMatch(const Ref<Slot>& origin) const {
    const bool hasColor = Type() == SpecialSwapType::TwoCrossBlasters;
    // Two cross blasters pass on the colour at the origin; the other combinations are recorded
    // without a colour.
    const Ptr<Match> match = NewBlastMatch(origin, _shape.actsAs, hasColor ? ColorAt(origin) : TileColor::None);
    SpecialTileActivation& activation = *match->activatingSpecial;
    // With a reach of 1 and the origin at Y 4, rows 3, 4 and 5 are recorded; a reach of 0 records
    // row 4 alone.
    for (int offset = -_shape.rowReach; offset <= _shape.rowReach; ++offset) {
        activation.affectedRows.insert(origin->Y + offset);
    }
    for (int offset = -_shape.columnReach; offset <= _shape.columnReach; ++offset) {
        activation.affectedColumns.insert(origin->X + offset);
    }
    if (_shape.diagonals) {
        // A diagonal is named by the value that stays constant along it. An origin at X 3, Y 5
        // gives 2 for Y - X, as does X 4, Y 6, and 8 for X + Y, as does X 4, Y 4.
        activation.affectedNEDiagonals.insert(origin->Y - origin->X);
        activation.affectedSEDiagonals.insert(origin->X + origin->Y);
    }
    return match;
}

bool SpecialSwapBlasters::HandOver(Match& match, const BoardLevelState& state) const {
    const bool withBomb =
        Type() == SpecialSwapType::RowBlasterPlusBomb || Type() == SpecialSwapType::ColumnBlasterPlusBomb;
    // Besides two line blasters, just the pairs of a line blaster and a bomb can be handed over;
    // the rest are swept under every ruleset.
    if (!withBomb && Type() != SpecialSwapType::TwoLineBlasters) {
        return false;
    }
    const Ref<Slot> origin = state.slot2Swapped;
    if (PuzzleConfig::IsArctic()) {
        LevelAnimations::OfLevel().AddNonblockingAnimation(
            withBomb ? BoardAnimationSpecialSwapBlasterPlusBombArctic::Create(origin, state.slot1Swapped)
                     : BoardAnimationSpecialSwapTwoBlastersArctic::Create(origin, state.slot1Swapped));
        // The match's slots are replaced by both swapped cells here, but by the origin alone for
        // Avalanche's bomb pair. Avalanche's two blasters leave them as NewShapeMatch set them.
        match.Slots = {origin, state.slot1Swapped};
    } else if (!PuzzleConfig::IsAvalanche()) {
        return false;
    } else if (withBomb) {
        LevelAnimations::OfLevel().AddNonblockingAnimation(
            BoardAnimationSpecialSwapBlasterPlusBombAvalanche::Create(origin));
        match.Slots = {origin};
    } else {
        LevelAnimations::OfLevel().AddNonblockingAnimations(
            BoardAnimationSpecialSwapTwoBlastersAvalanche::Create(origin), true);
    }
    return true;
}

SlotList SpecialSwapBlasters::Sweep(BoardController& controller) const {
    const BoardLevelState& state = controller.State();
    SlotList centres{state.slot2Swapped};
    const bool wholeGroupFires =
        Type() == SpecialSwapType::TwoLineBlasters || Type() == SpecialSwapType::LineBlasterPlusSquareBomb;
    // Under this ruleset each slot of the matched group becomes a centre too, so its lines are
    // swept along with the origin's.
    if (wholeGroupFires && PuzzleConfig::IsCollapseGamma()) {
        centres.insert(centres.end(), state.matchedSlots.begin(), state.matchedSlots.end());
    }
    Sweeps sweeps(controller);
    for (const Ref<Slot>& centre : centres) {
        sweeps.Rows(*centre, _shape.rowReach);
        sweeps.Columns(*centre, _shape.columnReach);
    }
    if (_shape.diagonals) {
        // Diagonals run through the swap's end slot alone, even when there are several centres.
        sweeps.Diagonals(*state.slot2Swapped);
    }
    return sweeps.slots;
}

} // namespace velmora

/*
 * Carries out the painter's combinations by grouping the board's paintable tiles by colour and
 * recolouring or converting the chosen ones. The painter's own colour is the paint. A plain swap
 * paints one group, two painters recolour each slot their combination affects, and a painter with
 * another special turns two groups into copies of that special. Colours are grouped before any
 * tile is repainted, because painting would change the groups.
 */
#include "puzzle/swaps/PainterSwaps.h"

#include "puzzle/animations/trails/BoardAnimationSpecialSwapTypePainter.h"
#include "puzzle/board/PuzzleBoard.h"
#include "puzzle/control/BoardController.h"
#include "puzzle/control/BoardLevelState.h"
#include "puzzle/control/LevelAnimations.h"
#include "puzzle/matching/Match.h"
#include "puzzle/specials/Rainbows.h"
#include "puzzle/specials/SpecialSteps.h"

namespace velmora {

namespace {

using Trail = BoardAnimationSpecialSwapTypePainter;

void SendTrail(const Ref<Slot>& painter, const Ref<Slot>& target, SpecialTileType becomes) {
    LevelAnimations::OfLevel().AddBlockingAnimation(Trail::Create(painter->WorldPosition(), target, becomes));
}

ColorGroups PaintableGroups(const PuzzleBoard& board) {
    return GroupByColor(board, [](const Ref<Slot>& slot) {
        // A slot counts only if it has a colour and something on it that a painter affects.
        return ColorAt(slot) != TileColor::None &&
               !slot->PropertiesAffectedBySpecialTileType(SpecialTileType::TypePainter).Empty();
    });
}

/// The other tile's colour or, when that is the paint's own, the commonest other.
SlotList TargetGroup(const ColorGroups& groups, const SwappedPair& pair) {
    const TileColor paint = ColorAt(pair.main);
    // With red paint and a red partner, on a board with 7 red, 5 blue and 3 green tiles, the blue
    // ones are chosen: painting red tiles red would change nothing.
    return GroupOf(groups, ColorAt(pair.other) == paint ? CommonestColorExcept(groups, paint) : ColorAt(pair.other));
}

} // namespace

Ptr<Match> SpecialSwapTypePainter::Apply(BoardController& controller) {
    const SwappedPair pair = SwappedPair::Find(controller.State(), SpecialTileType::TypePainter);
    const SlotList targets = TargetGroup(PaintableGroups(controller.Board()), pair);
    SpecialTileTypePainter::PaintAll(pair.main, targets);
    const Ptr<Match> match = NewBlastMatch(pair.main, SpecialTileType::TypePainter);
    match->Slots.insert(pair.main);
    // The match also records which slots were painted, apart from the slots it removes.
    match->activatingSpecial->typePaintedSlots.insert(targets.begin(), targets.end());
    return match;
}

Ptr<Match> SpecialSwapTwoTypePainters::Apply(BoardController& controller) {
    const Ref<Slot> painter = controller.State().slot1Swapped;
    HideSwappedSpecials(controller.State());
    for (const Ref<Slot>& slot : controller.Board().SlotsWithTile()) {
        if (!slot->PropertiesAffectedBySpecialSwapType(Type()).Empty()) {
            SendTrail(painter, slot, SpecialTileType::None);
            // The colour changes after the length of the trail's animation, so that a tile does
            // not turn before its trail arrives.
            slot->GetTile()->SetColorWithDelay(ColorAt(painter), Trail::animationDuration);
        }
    }
    return NewSwapMatch();
}

Ptr<Match> SpecialSwapSpecialPlusTypePainter::Apply(BoardController& controller) {
    const Ptr<Match> match = NewPairMatch(controller.State());
    const SwappedPair pair = SwappedPair::Find(controller.State(), SpecialTileType::TypePainter);
    const TileColor paint = ColorAt(pair.main);
    const ColorGroups groups = PaintableGroups(controller.Board());
    SlotList candidates = TargetGroup(groups, pair);
    // Tiles that already have the paint's colour are converted as well. They come from another
    // group than the targets, so no slot is listed twice.
    std::ranges::copy(GroupOf(groups, paint), std::back_inserter(candidates));
    for (const Ref<Slot>& slot : candidates) {
        // A slot that the match does not accept is neither repainted nor converted, and gets no
        // trail.
        if (!AddHit(*match, slot)) {
            continue;
        }
        if (ColorAt(slot) != paint) {
            SpecialTileTypePainter::Repaint(slot, paint);
        }
        SendTrail(pair.main, slot,
                  SpecialAt(slot) ? SpecialTileType::None
                                  : PlanConversion(match, slot, TurnAtRandom(SpecialTypeAt(pair.other))));
    }
    FinishConversion(*match, pair.other, controller.State());
    return match;
}

} // namespace velmora

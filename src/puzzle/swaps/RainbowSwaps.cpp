/*
 * Resolves swaps that involve a rainbow, which either clear one colour, turn that colour into
 * another special, or clear the whole board. Each builds a match, adds the chosen slots as hits,
 * and starts trails or one large animation to show it. Arctic and, for some pairs, Avalanche
 * branch off early and leave the board's tiles to their own animations. In conversions the order
 * matters: slots are hit first, each conversion is planned as its trail is sent, and the
 * conversion is finished after the loop.
 */
#include "puzzle/swaps/RainbowSwaps.h"

#include "core/extensions/ListExtensions.h"
#include "puzzle/animations/arctic/BoardAnimationArcticRainbow.h"
#include "puzzle/animations/combos/DoubleRainbows.h"
#include "puzzle/animations/trails/BoardAnimationSpecialSwapTypeDestroyer.h"
#include "puzzle/board/PuzzleBoard.h"
#include "puzzle/control/BoardController.h"
#include "puzzle/control/BoardLevelState.h"
#include "puzzle/control/LevelAnimations.h"
#include "puzzle/control/PuzzleConfig.h"
#include "puzzle/matching/Match.h"
#include "puzzle/matching/MatchFinder.h"
#include "puzzle/specials/Rainbows.h"
#include "puzzle/specials/SpecialSteps.h"

namespace velmora {

namespace {

using enum SpecialTileType;

constexpr float kRocketRainbowTimeout = 20;
// The limit that ClearWholeBoard sets for the damage a single property may take.
constexpr int kWholeBoardDamage = 2;

// The level waits for each trail, as it is added as a blocking animation. A target type of None
// means that the tile is not converted.
void SendTrail(const Ref<Slot>& rainbow, const Ref<Slot>& target, SpecialTileType becomes, float delay = 0) {
    LevelAnimations::OfLevel().AddBlockingAnimation(
        BoardAnimationSpecialSwapTypeDestroyer::Create(rainbow->WorldPosition(), target, becomes, delay));
}

/// The Garden's trails follow each other ever more closely.
float GardenTrailDelay(int trailsBefore) {
    constexpr float kFirstGap = 0.2f;
    constexpr float kGapShrink = 0.015f;
    const auto count = static_cast<float>(trailsBefore);
    // The first trails start at 0, 0.185, 0.34 and 0.465, so the gaps shrink from 0.185 to 0.155
    // and 0.125. At 14 earlier trails the factor is 0.2 - 0.21, below zero, and the delay is held
    // at 0.
    return std::max((kFirstGap - kGapShrink * count) * count, 0.f);
}

/// The slot's colour or, when it has none, one that is worth clearing. None when there is no such colour.
TileColor ColorToConvert(const Ref<Slot>& slot, PuzzleBoard& board) {
    if (ColorAt(slot) != TileColor::None) {
        return ColorAt(slot);
    }
    const std::vector<TileColor> colors = board.GetTypeDestroyerTargetColors();
    // The draw comes from the board's own random source. An empty list yields the default instead
    // of an element, which is why callers test for None.
    return GetValueOrDefault(colors, board.GetRandom().Next(static_cast<int>(colors.size())));
}

/// Lists the neighbours that the cleared tiles damage, but not those that a ready match of theirs damages already.
void AddDamagedNeighbors(Match& match, const SlotSet& sources, const PuzzleBoard& board) {
    // The match's own slots are spared as well, since they are being cleared anyway.
    SlotSet spared = match.Slots;
    for (const Ref<Slot>& slot : match.Slots) {
        const Ptr<Match> ready = board.GetMatchFinder().FindMatchForSlot(slot);
        spared.insert(ready->adjacentMatchSlots.begin(), ready->adjacentMatchSlots.end());
    }
    for (const Ref<Slot>& source : sources) {
        for (const Ref<Slot>& neighbor : source->Neighbors) {
            // A neighbour is listed once however many cleared tiles touch it, but a huge breakable
            // once for each: beside three sources it can appear three times.
            const bool takesAnotherHit = !ContainsItem(match.adjacentMatchSlots, neighbor) ||
                                         neighbor->HasTileWithProperty(TilePropertyType::HugeBreakable);
            if (!spared.contains(neighbor) && source->AffectsAdjacentMatch(neighbor) &&
                neighbor->AffectedByAdjacentMatch() && takesAnotherHit) {
                match.adjacentMatchSlots.push_back(neighbor);
            }
        }
    }
}

// The pair is taken by value, so moving the rainbow to the swap's end leaves the caller's copy as
// it was.
void ApplyArctic(Match& match, SwappedPair pair, BoardController& controller, float timeout) {
    match.Slots = {pair.main, pair.other};
    const auto colors = RainbowTargets::Choose(controller.Board(), ColorAt(pair.main));
    // Without target colours no animation starts, and the match stays at the two swapped slots.
    if (!colors) {
        return;
    }
    // The carried type is read while the pair still names the slots as they were swapped, before
    // the move below.
    const SpecialTileType carried = AsArcticSpecial(SpecialTypeAt(pair.other));
    // The partner's effect is dealt out by the rainbow's animation, so it must not also go off by
    // itself.
    SpecialAt(pair.other)->shouldNotApply = true;
    const bool reversed = pair.MoveMainToEnd(controller.State());
    LevelAnimations::OfLevel().AddNonblockingAnimation(
        BoardAnimationArcticRainbow::Create(pair.main, carried, colors->first, colors->second, pair.Direction(),
                                            reversed),
        true, timeout);
}

/// A special that the rainbow reaches is changed only into a greater one; otherwise it just goes off.
bool IsUpgrade(SpecialTileType from, SpecialTileType to) {
    constexpr std::array kGreater{CrossBlaster, DiagonalBlaster, Bomb, SquareBomb};
    // A row blaster may become a bomb, but a bomb does not become a cross blaster, as both are in
    // the list. Under Espresso no special is changed.
    return ContainsItem(kGreater, to) && !ContainsItem(kGreater, from) && !PuzzleConfig::IsEspresso();
}

} // namespace

// Hits the tiles of one colour and returns just the slots that the match accepted, so callers send
// trails to those alone. Breakables and pinatas are passed over even when their colour fits, and
// so is the excepted slot.
SlotList RainbowSwap::AddColor(Match& match, const PuzzleBoard& board, TileColor color, const Ref<Slot>& except) const {
    SlotList added;
    for (const Ref<Slot>& slot : board.SlotsWithTile()) {
        const bool isSpared = slot == except || slot->HasTileWithProperty(TilePropertyType::Breakable) ||
                              slot->HasTileWithProperty(TilePropertyType::Pinata);
        if (!isSpared && ColorAt(slot) == color && AddHit(match, slot)) {
            added.push_back(slot);
        }
    }
    return added;
}

Ptr<Match> RainbowSwap::NewWholeBoardMatch() const {
    const Ptr<Match> match = NewSwapMatch();
    for (int line = 0; line < PuzzleBoard::UserVisibleHeight; ++line) {
        match->activatingSpecial->affectedColumns.insert(line);
        match->activatingSpecial->affectedRows.insert(line);
    }
    return match;
}

Ptr<Match> RainbowSwap::ClearWholeBoard(BoardController& controller) const {
    BoardLevelState& state = controller.State();
    const Ptr<Match> match = NewWholeBoardMatch();
    AddHits(*match, controller.Board().VisibleSlots().ToList());
    HideSwappedSpecials(state);
    LevelAnimations::OfLevel().AddBlockingAnimation(
        BoardAnimationSpecialSwapTwoTypeDestroyers::Create(state.slot1Swapped, state.slot2Swapped));
    // This changes the level's state, not the match, so it lasts beyond this call.
    state.maxDamagePerProperty = kWholeBoardDamage;
    return match;
}

Ptr<Match> SpecialSwapTypeDestroyer::Apply(BoardController& controller) {
    const BoardLevelState& state = controller.State();
    const SwappedPair pair = SwappedPair::Find(state, TypeDestroyer);
    const Ptr<Match> match = NewBlastMatch(pair.main, TypeDestroyer);
    // The two swapped slots are kept apart from the match's own set, because they are needed on
    // their own further down.
    const SlotSet swapped{state.slot1Swapped, state.slot2Swapped};
    match->Slots = swapped;
    int trails = 0;
    for (const Ref<Slot>& slot : AddColor(*match, controller.Board(), ColorAt(pair.other))) {
        // The counter moves only under the Garden ruleset, and after its value is used, so the
        // first trail starts without delay.
        SendTrail(pair.main, slot, None, PuzzleConfig::IsGarden() ? GardenTrailDelay(trails++) : 0);
    }
    if (PuzzleConfig::IsGarden()) {
        pair.main->PlaySpecificEffect("puzzle/particles_new/pfx_prefabs/RainbowTriggered");
    }
    // Under Cookie and Mocha only the two swapped cells damage their neighbours; elsewhere every
    // slot in the match does.
    AddDamagedNeighbors(*match, PuzzleConfig::IsCookie() || PuzzleConfig::IsMocha() ? swapped : match->Slots,
                        controller.Board());
    // This follows the step above, so the match it receives already lists the damaged neighbours.
    controller.Board().AddAdjacentTilesToBlast(match);
    return match;
}

Ptr<Match> SpecialSwapTwoTypeDestroyers::Apply(BoardController& controller) {
    if (!PuzzleConfig::IsArctic() && !PuzzleConfig::IsAvalanche()) {
        return ClearWholeBoard(controller);
    }
    const Ref<Slot> start = controller.State().slot1Swapped;
    const Ref<Slot> end = controller.State().slot2Swapped;
    const Ptr<Match> match = NewWholeBoardMatch();
    // The qualified name selects the namespace's function, which also takes the special type to
    // hit with, over any class member of the same name.
    velmora::AddHits(*match, {start, end}, Bomb);
    // The lines cover the whole visible board, but the slots are cut down to the swapped pair; the
    // animation handles the rest.
    match->Slots = {start, end};
    HideSwappedSpecials(controller.State());
    LevelAnimations::OfLevel().AddNonblockingAnimation(
        PuzzleConfig::IsArctic() ? BoardAnimationSpecialSwapTwoTypeDestroyersArctic::Create(start, end)
                                 : BoardAnimationSpecialSwapTwoTypeDestroyersAvalanche::Create(start, end),
        true);
    return match;
}

Ptr<Match> SpecialSwapTypeDestroyerPlusTypePainter::Apply(BoardController& controller) {
    return ClearWholeBoard(controller);
}

// Under Arctic and Avalanche the ruleset's own effect takes over with the carried type. Otherwise
// tiles of one colour become copies of the partner.
Ptr<Match> SpecialSwapBombOrBlasterPlusTypeDestroyer::Apply(BoardController& controller) {
    const Ptr<Match> match = NewPairMatch(controller.State());
    const SwappedPair pair = SwappedPair::Find(controller.State(), TypeDestroyer);
    const SpecialTileType carried = SpecialTypeAt(pair.other);
    if (PuzzleConfig::IsArctic()) {
        ApplyArctic(*match, pair, controller, SpecialTileTypeDestroyer::kTimeout);
        return match;
    }
    if (PuzzleConfig::IsAvalanche()) {
        SpecialTileTypeDestroyer::ApplyAvalanche(controller.State().slot2Swapped, ColorAt(pair.main), controller,
                                                 carried);
        return match;
    }
    // Collapse takes the colour from the rainbow's slot, the other rulesets from the partner's.
    const TileColor color = ColorToConvert(PuzzleConfig::IsCollapse() ? pair.main : pair.other, controller.Board());
    // With no colour to convert, the match is returned with just the pair, and there is no
    // conversion to finish.
    if (color == TileColor::None) {
        return match;
    }
    for (const Ref<Slot>& slot : AddColor(*match, controller.Board(), color, pair.other)) {
        // Specials that are not upgraded get no trail, but AddColor has already hit them.
        if (!SpecialAt(slot) || IsUpgrade(SpecialTypeAt(slot), carried)) {
            SendTrail(pair.main, slot, PlanConversion(match, slot, ConversionType(carried)));
        }
    }
    FinishConversion(*match, pair.other, controller.State());
    // Here the two swapped cells turn into cross blasters too, in addition to the converted tiles.
    if (PuzzleConfig::IsCollapseGamma() && IsLineBlaster(carried)) {
        for (const Ref<Slot>& slot : {pair.other, pair.main}) {
            SendTrail(pair.main, slot, PlanConversion(match, slot, CrossBlaster));
        }
    }
    return match;
}

// The special cases come first: the last line would otherwise give Cookie's diagonal blaster a
// random turn instead of its small form. It is called for each slot, so turns are drawn
// separately.
SpecialTileType SpecialSwapBombOrBlasterPlusTypeDestroyer::ConversionType(SpecialTileType carried) {
    if (PuzzleConfig::IsCookie() && carried == DiagonalBlaster) {
        return SmallDiagonalBlaster;
    }
    if (PuzzleConfig::IsCollapseGamma() && IsLineBlaster(carried)) {
        return CrossBlaster;
    }
    return PuzzleConfig::IsCookie() || PuzzleConfig::IsMocha() || PuzzleConfig::IsCollapse() ? TurnAtRandom(carried)
                                                                                             : carried;
}

Ptr<Match> SpecialSwapRocketPlusTypeDestroyer::Apply(BoardController& controller) {
    const Ptr<Match> match = NewPairMatch(controller.State());
    const SwappedPair pair = SwappedPair::Find(controller.State(), TypeDestroyer);
    if (PuzzleConfig::IsArctic()) {
        // Rocket pairs pass their own timeout here, where bomb and blaster pairs pass the
        // rainbow's usual one.
        ApplyArctic(*match, pair, controller, kRocketRainbowTimeout);
        return match;
    }
    const TileColor color = ColorToConvert(pair.other, controller.Board());
    if (color == TileColor::None) {
        return match;
    }
    for (const Ref<Slot>& slot : AddColor(*match, controller.Board(), color, pair.other)) {
        // Unlike with bombs and blasters, no special on the board is upgraded: only plain tiles
        // become rockets, while specials of the colour are just hit.
        if (!SpecialAt(slot)) {
            SendTrail(pair.main, slot, PlanConversion(match, slot, Rocket));
        }
    }
    FinishConversion(*match, pair.other, controller.State());
    return match;
}

} // namespace velmora

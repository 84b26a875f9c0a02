/*
 * Combines bombs and rockets, each pair in its own way. Two bombs or two square bombs become a
 * blast centred on the swap's end slot, whose cells are added to the match as hits, except where a
 * ruleset's animation takes over. Pairs with a rocket add no blast area here: they change the
 * rocket object, through its carried special or its number of targets, and return a match that
 * names the rocket as the activating special.
 */
#include "puzzle/swaps/BombSwaps.h"

#include "puzzle/animations/arctic/BoardAnimationArcticBomb.h"
#include "puzzle/animations/bombs/BoardAnimationAvalancheBomb.h"
#include "puzzle/board/BoardEffects.h"
#include "puzzle/board/Slot.h"
#include "puzzle/control/BoardController.h"
#include "puzzle/control/BoardLevelState.h"
#include "puzzle/control/LevelAnimations.h"
#include "puzzle/control/PuzzleConfig.h"
#include "puzzle/matching/Match.h"
#include "puzzle/specials/Bombs.h"
#include "puzzle/specials/SpecialSteps.h"
#include "puzzle/specials/SpecialTileArcticRocket.h"

namespace velmora {

namespace {

/// Spares the cell modifiers under the two specials.
void HitTilesOnly(Match& match, const SwappedPair& pair) {
    // The first part of the entry is left empty and the second names the tile's property, so both
    // slots must still hold their tiles at this point.
    for (const Ref<Slot>& slot : {pair.main, pair.other}) {
        match.affectedProperties[slot] = {{}, slot->GetTile()->Property()};
    }
}

/// Every special of a tapped group adds its own blast.
void AddGroupBlasts(SlotSet& area, BoardController& controller) {
    // One collector serves the whole group, so its list keeps growing and earlier cells are
    // inserted again. The area is a set, which drops the repeats.
    Sweeps sweeps(controller);
    for (const Ref<Slot>& slot : controller.State().matchedSlots) {
        if (IsLineBlaster(SpecialTypeAt(slot))) {
            // A reach of 1 makes this three rows and three columns around each line blaster.
            sweeps.Rows(*slot, 1);
            sweeps.Columns(*slot, 1);
            area.insert(sweeps.slots.begin(), sweeps.slots.end());
        } else if (SpecialTypeAt(slot) == SpecialTileType::SquareBomb) {
            const SlotSet square = controller.SlotsForTwoSquareBombs(slot->X, slot->Y);
            area.insert(square.begin(), square.end());
        }
    }
}

} // namespace

Ptr<Match> SpecialSwapTwoBombs::Apply(BoardController& controller) {
    const Ref<Slot> origin = controller.State().slot2Swapped;
    const Ref<Slot> other = controller.State().slot1Swapped;
    const Ptr<Match> match = NewBlastMatch(origin, SpecialTileType::Bomb, ColorAt(origin));
    if (PuzzleConfig::IsArctic() || PuzzleConfig::IsAvalanche()) {
        // In these two rulesets the match holds just the swapped pair and the combo animation is
        // started; the blast area below is not added.
        match->Slots = {other, origin};
        LevelAnimations::OfLevel().AddNonblockingAnimations(PuzzleConfig::IsArctic()
                                                                ? BoardAnimationArcticBomb::CreateCombo(origin, other)
                                                                : BoardAnimationAvalancheBomb::CreateCombo(origin));
        return match;
    }
    origin->PlaySpecificEffect(kLargeBurst);
    AddHits(*match, controller.SlotsForTwoBombs(origin->X, origin->Y));
    return match;
}

Ptr<Match> SpecialSwapTwoSquareBombs::Apply(BoardController& controller) {
    const Ref<Slot> origin = controller.State().slot2Swapped;
    // Either slot is marked only if it really holds a square bomb, and this is done before hits
    // are added.
    for (const Ref<Slot>& slot : {origin, controller.State().slot1Swapped}) {
        if (const auto bomb = SpecialAt(slot).As<SpecialTileSquareBomb>()) {
            bomb->superBomb = true;
        }
    }
    const Ptr<Match> match = NewBlastMatch(origin, SpecialTileType::SquareBomb, ColorAt(origin));
    origin->PlaySpecificEffect(kLargeBurst);
    SlotSet area = controller.SlotsForTwoSquareBombs(origin->X, origin->Y);
    // The group's blasts join the same set before any hit is added, so a cell reached by several
    // of them counts once.
    if (PuzzleConfig::IsCollapseGamma()) {
        AddGroupBlasts(area, controller);
    }
    AddHits(*match, area.values_container());
    if (PuzzleConfig::IsCollapse()) {
        PlayBoardSound("sound/sfx/sfx_firework_launch/sfx_firework_launch.wav", "firework_launch");
        PlayBoardSound("sound/sfx/sfx_jumbo_explosion/sfx_jumbo_explosion.wav", "jumbo_explosion");
    }
    return match;
}

Ptr<Match> SpecialSwapBombOrBlasterPlusRocket::Apply(BoardController& controller) {
    const Ptr<Match> match = NewPairMatch(controller.State());
    SwappedPair pair = SwappedPair::Find(controller.State(), SpecialTileType::Rocket);
    // Holding the rocket itself lets the later steps reach it whichever cell the pair names by
    // then.
    const auto rocket = SpecialAt(pair.main).As<SpecialTileRocket>();
    // The partner's type is read before its stages are spent.
    rocket->CarriedSpecialTileType = SpecialTypeAt(pair.other);
    SpendStages(pair.other);
    if (const auto arctic = rocket.As<SpecialTileArcticRocket>()) {
        // Direction and origin are both read after this call, so that they describe the pair as
        // the move leaves it.
        arctic->ReverseSwap = pair.MoveMainToEnd(controller.State());
        arctic->SwapDirection = pair.Direction();
        HitTilesOnly(*match, pair);
    }
    match->activatingSpecial->origin = pair.main;
    match->activatingSpecial->specialTileType = SpecialTileType::Rocket;
    match->activatingSpecial->color = ColorAt(pair.main);
    return match;
}

Ptr<Match> SpecialSwapTwoRockets::Apply(BoardController& controller) {
    const SwappedPair pair{controller.State().slot2Swapped, controller.State().slot1Swapped};
    const auto rocket = SpecialAt(pair.main).As<SpecialTileRocket>();
    // An ordinary rocket gains one target and an arctic one gains a second below: a count of 1
    // becomes 2 or 3.
    ++rocket->targetsCount;
    const Ptr<Match> match = NewBlastMatch(pair.main, SpecialTileType::Rocket, ColorAt(pair.main));
    match->Slots = {pair.other, pair.main};
    if (const auto arctic = rocket.As<SpecialTileArcticRocket>()) {
        // All three start from the origin, in place of the other rocket's own flight.
        ++arctic->targetsCount;
        arctic->SwapDirection = pair.Direction();
        // The other rocket is kept from applying itself, since its flight is already counted among
        // this rocket's targets.
        SpecialAt(pair.other)->shouldNotApply = true;
        HitTilesOnly(*match, pair);
    }
    return match;
}

} // namespace velmora

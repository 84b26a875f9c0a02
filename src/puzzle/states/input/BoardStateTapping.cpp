/*
 * Resolves an accepted tap on entry and goes to Matching once no animation blocks. ProcessTap
 * finds the match around the tapped slot, which it reads from slot1Swapped, and takes one of three
 * ways: specials lying together may become a combination, a special alone is added as the ruleset
 * needs, and a coloured group may plan a new special. Each way ends in a single CountMove, which
 * queues the match and counts the move. An empty slot ends the tap without a move.
 */
#include "puzzle/states/input/BoardStateTapping.h"

#include "core/extensions/ListExtensions.h"
#include "messages/puzzle/PuzzleMessage.h"
#include "puzzle/animations/creation/BoardAnimationLegacyBombCreation.h"
#include "puzzle/board/PuzzleBoard.h"
#include "puzzle/control/BoardController.h"
#include "puzzle/control/BoardLevelState.h"
#include "puzzle/control/LevelAnimations.h"
#include "puzzle/control/LevelFlow.h"
#include "puzzle/control/PuzzleConfig.h"
#include "puzzle/matching/Match.h"
#include "puzzle/matching/MatchFinder.h"
#include "puzzle/specials/SpecialTile.h"
#include "puzzle/swaps/SpecialSwapFactory.h"
#include "puzzle/tiles/TilePropertySpecial.h"

namespace velmora {

namespace {

using enum SpecialTileType;

/// The smallest group that earns a special. LineBlaster stands for a row or a column blaster, by chance.
struct GroupReward {
    int connectorScore;
    SpecialTileType type;
};

// Rows must run from the highest score to the lowest, because SpecialForGroup takes the first one
// that fits. In rising order, each large group would get the smallest reward.
std::array<GroupReward, 3> GroupRewards() {
    switch (PuzzleConfig::GetRuleset()) {
    case Ruleset::CollapseAlpha: return {{{11, LargeBomb}, {8, Bomb}, {5, LineBlaster}}};
    case Ruleset::CollapseBeta: return {{{9, LargeBomb}, {7, Bomb}, {5, SquareBomb}}};
    case Ruleset::CollapseGamma: return {{{10, TypeDestroyer}, {8, SquareBomb}, {5, LineBlaster}}};
    case Ruleset::Avalanche: return {{{9, TypeDestroyer}, {7, Bomb}, {5, LineBlaster}}};
    default: return {{{9, TypeDestroyer}, {7, SquareBomb}, {5, LineBlaster}}};
    }
}

// A reward the puzzle does not allow falls through to the next lower row. Under the default rules
// a score of 8 misses the row for 9 and earns a SquareBomb, or a line blaster if SquareBomb is not
// allowed. A score of 4 earns None.
SpecialTileType SpecialForGroup(int connectorScore, const PuzzleMessage& puzzle) {
    for (const GroupReward& reward : GroupRewards()) {
        if (connectorScore < reward.connectorScore) {
            continue;
        }
        if (reward.type != LineBlaster) {
            if (puzzle.IsSpecialTileTypeAllowed(reward.type)) {
                return reward.type;
            }
        } else if (puzzle.IsSpecialTileTypeAllowed(RowBlaster) || puzzle.IsSpecialTileTypeAllowed(ColumnBlaster)) {
            return Random::Shared().Next(2) == 0 ? RowBlaster : ColumnBlaster;
        }
    }
    return None;
}

// A row fits when the stronger special is in the first list and the other in the second, in
// whatever pairing.
struct Combo {
    std::vector<SpecialTileType> strongest;
    std::vector<SpecialTileType> second;
    SpecialSwapType type;
};

// The order of the arguments matters. Bomb with RowBlaster gives RowBlasterPlusBomb, but
// RowBlaster with Bomb fits no row and gives None, so callers must pass the stronger one first.
SpecialSwapType ComboFor(SpecialTileType strongest, SpecialTileType second) {
    static const Combo combos[] = {
        {{RowBlaster, ColumnBlaster}, {RowBlaster, ColumnBlaster}, SpecialSwapType::TwoLineBlasters},
        {{TypeDestroyer},
         {RowBlaster, ColumnBlaster, Bomb, SquareBomb},
         SpecialSwapType::BombOrBlasterPlusTypeDestroyer},
        {{TypeDestroyer}, {TypeDestroyer}, SpecialSwapType::TwoTypeDestroyers},
        {{Bomb}, {Bomb}, SpecialSwapType::TwoBombs},
        {{Bomb}, {ColumnBlaster}, SpecialSwapType::ColumnBlasterPlusBomb},
        {{Bomb}, {RowBlaster}, SpecialSwapType::RowBlasterPlusBomb},
        {{SquareBomb}, {RowBlaster, ColumnBlaster}, SpecialSwapType::LineBlasterPlusSquareBomb},
        {{SquareBomb}, {SquareBomb}, SpecialSwapType::TwoSquareBombs},
    };
    for (const Combo& combo : combos) {
        if (ContainsItem(combo.strongest, strongest) && ContainsItem(combo.second, second)) {
            return combo.type;
        }
    }
    return SpecialSwapType::None;
}

// The slot must hold a special; callers filter for that beforehand.
SpecialTileType TypeOfSpecialIn(const Ref<Slot>& slot) {
    return slot->TileProperty<TilePropertySpecial>()->SpecialType();
}

SlotList SpecialsStrongestFirst(const Match& match) {
    SlotList specials;
    std::ranges::copy_if(match.Slots, std::back_inserter(specials),
                         [](const Ref<Slot>& slot) { return slot->HasTileWithProperty(TilePropertyType::Special); });
    // Being stable, the sort keeps specials of equal strength in the order in which the match
    // lists them.
    std::ranges::stable_sort(specials, MatchFinder::IsStrongerThan, TypeOfSpecialIn);
    return specials;
}

void UseUp(const Ref<Slot>& slot) {
    slot->TileProperty<TilePropertySpecial>()->specialTile->shouldNotApply = true;
}

void MergeAvalancheSpecials(const Ref<Slot>& tapped, const SlotList& specials) {
    // Uses up the whole group, not just the two that form the combination, and holds back the
    // refill of each of their slots.
    for (const Ref<Slot>& slot : specials) {
        UseUp(slot);
        slot->SetTileRefillDelay(Time::Now() + BoardAnimationLegacyBombCreation::kRefillDelay);
    }
    LevelAnimations::OfLevel().AddNonblockingAnimations(
        BoardAnimationLegacyBombCreation::CreateCombo(tapped, specials));
}

void Absorb(Match& combination, const Match& group) {
    combination.Slots.insert(group.Slots.begin(), group.Slots.end());
    for (const Ref<Slot>& slot : group.adjacentMatchSlots) {
        // This is a list, so duplicates have to be kept out by hand, unlike in the slots above.
        if (!ContainsItem(combination.adjacentMatchSlots, slot)) {
            combination.adjacentMatchSlots.push_back(slot);
        }
    }
}

} // namespace

void BoardStateTapping::UpdateState() {
    if (!HasBlockingAnimations()) {
        TransitionToState(BoardStateName::Matching);
    }
}

void BoardStateTapping::ProcessTap() {
    const Ref<Slot> slot = State().slot1Swapped;
    if (!slot || !slot->HasTile()) {
        return;
    }
    const Ptr<Match> match = Board().GetMatchFinder().FindMatchForSlot(slot);
    if (slot->HasTileWithProperty(TilePropertyType::Special)) {
        // The combination has already counted the move, so going on from here would count it
        // twice.
        if (ProcessSpecialCombo(slot, match)) {
            return;
        }
        if (PuzzleConfig::IsCandy()) {
            // Makes sure that the tapped special is part of the match; inserting it again changes
            // nothing.
            match->Slots.insert(slot);
        }
        if (PuzzleConfig::IsArctic() || PuzzleConfig::IsAvalanche()) {
            match->affectedProperties[slot] = {{}, slot->GetTile()->Property()};
        }
    } else if (slot->HasTileWithProperty(TilePropertyType::Colored)) {
        PlanSpecial(slot, *match);
    }
    // Passing no combination also clears whatever specialSwap the level state still held.
    CountMove(match, nullptr);
}

void BoardStateTapping::PlanSpecial(const Ref<Slot>& slot, Match& match) const {
    const SpecialTileType type = SpecialForGroup(Board().GetConnectorScore(slot), *Board().Puzzle());
    if (type == None) {
        return;
    }
    const auto special = New<SpecialTileDescriptor>();
    special->slot = slot;
    special->specialTileType = type;
    special->sourceSlots.assign(match.Slots.begin(), match.Slots.end());
    // Read while the tapped tile is still in its slot, since the match that will clear it is
    // queued only afterwards.
    special->color = slot->GetTile()->GetColor();
    match.specialToCreate = special;
}

// Each false return comes before any change to the board or level state, so ProcessTap can carry
// on with the same match.
bool BoardStateTapping::ProcessSpecialCombo(const Ref<Slot>& slot, const Ptr<Match>& match) {
    const SlotList specials = SpecialsStrongestFirst(*match);
    if (PuzzleConfig::IsCollapseAlpha() || PuzzleConfig::IsCollapseBeta() || specials.size() < 2) {
        return false;
    }
    const SpecialTileType strongest = TypeOfSpecialIn(specials[0]);
    const SpecialTileType second = TypeOfSpecialIn(specials[1]);
    const SpecialSwapType type = ComboFor(strongest, second);
    const Ptr<ISpecialSwap> combination =
        type == SpecialSwapType::None ? nullptr : SpecialSwapFactory::MakeSpecialSwap(type);
    if (!combination) {
        return false;
    }

    // Apply receives only the controller, so the pair and matchedSlots must be in place before it
    // runs. The tapped slot goes second. If it is the strongest special, the next strongest goes
    // first; in all other cases the strongest does, even when the tapped one ranks third.
    Controller().SetSwappedSlots(specials[0] == slot ? specials[1] : specials[0], slot);
    State().matchedSlots = specials;
    // Only the two strongest form the combination. With three specials the third stays unflagged,
    // except under Avalanche rules, where the merge below flags them all.
    UseUp(specials[0]);
    UseUp(specials[1]);
    if (PuzzleConfig::IsAvalanche()) {
        MergeAvalancheSpecials(slot, specials);
    }
    const Ptr<Match> blast = combination->Apply(Controller());
    // Comes before Absorb, so that the adjacent tiles of the tapped group are carried over into
    // the blast.
    Board().AddAdjacentTilesToBlast(match);
    Absorb(*blast, *match);
    CountMove(blast, combination);
    LevelFlow::Current().OnSpecialSwapMade(strongest, second);
    return true;
}

void BoardStateTapping::CountMove(const Ptr<Match>& match, const Ptr<ISpecialSwap>& combination) {
    State().matches.push_back(match);
    State().specialSwap = combination;
    Controller().UpdateGameWithMoveMade();
    LevelFlow::Current().OnMoveMade();
}

REGISTER_BOARD_STATE(Tapping);

} // namespace velmora

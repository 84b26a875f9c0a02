/*
 * The code grows a group of mutually matching tiles from one slot, then filters it by the
 * ruleset's idea of a match and adds what stands beside it. Possible moves are found by really
 * swapping tiles on the board, running that same search, and swapping back, so the board is
 * altered for a short time even in const methods. Three hint searches build on this: by special
 * strength, by Candy score, or by connector score for collapse rulesets. Only the Candy search
 * fills the list that GetNextBestMatch goes round.
 */
#include "puzzle/matching/MatchFinder.h"

#include "core/extensions/ListExtensions.h"
#include "puzzle/board/PuzzleBoard.h"
#include "puzzle/control/PuzzleConfig.h"
#include "puzzle/control/PuzzleGame.h"
#include "puzzle/control/RunningLevel.h"
#include "puzzle/matching/Match.h"
#include "puzzle/specials/SpecialTile.h"
#include "puzzle/tiles/TilePropertySpecial.h"
#include "puzzle/tiles/pieces/TilePropertyHugeDropIngredient.h"

namespace velmora {

namespace {

// Serves twice: groups below it are cleared by the line filter, and swaps whose match is smaller
// are not reported as moves.
constexpr size_t kShortestLine = 3;
/// From this size on, a group is a better hint than a special.
constexpr int kGroupWorthMoreThanSpecial = 5;

/// The surroundings of one slot of a connected group.
class GroupAround {
public:
    // The group is kept by reference and read at each question, so it must not change while its
    // slots are still being judged.
    GroupAround(const Slot& slot, const Match& group, const PuzzleBoard& board)
        : _center(slot.Position()), _group(group), _board(board) {}

    // Covers both the middle and the ends of a run of three, across or down.
    bool IsInLine() const { return IsInLineAlong({1, 0}) || IsInLineAlong({0, 1}); }

    // The slot may be any corner of a two by two block. For corner {1, -1}, the cells {1, 0}, {0,
    // -1} and {1, -1} must all be in the group.
    bool IsInSquare() const {
        return std::ranges::any_of(
            std::array<IntVector2, 4>{{{-1, -1}, {-1, 1}, {1, -1}, {1, 1}}},
            [this](IntVector2 corner) { return Has({corner.x, 0}) && Has({0, corner.y}) && Has(corner); });
    }

    /// Whether it branches off the middle of a line of five.
    bool IsBesideFive() const {
        // Each call takes the cell on one side as the middle of a line that runs past this slot.
        // The first looks at {-1, -2} to {-1, 2}, a line of five down the left side.
        return HasFive({-1, 0}, {0, 1}) || HasFive({1, 0}, {0, 1}) || HasFive({0, -1}, {1, 0}) ||
               HasFive({0, 1}, {1, 0});
    }

private:
    bool Has(IntVector2 offset) const { return _group.Slots.contains(_board.SlotAt(_center + offset)); }

    // With step {1, 0} and the slot at x 4, the run can be 3-4-5, 2-3-4 or 4-5-6. Longer runs need
    // no case of their own, as each of their cells is in some run of three.
    bool IsInLineAlong(IntVector2 step) const {
        const bool before = Has(step * -1);
        const bool after = Has(step);
        return (before && after) || (before && Has(step * -2)) || (after && Has(step * 2));
    }

    bool HasFive(IntVector2 middle, IntVector2 step) const {
        return std::ranges::all_of(std::array{-2, -1, 0, 1, 2}, [&](int steps) { return Has(middle + step * steps); });
    }

    IntVector2 _center;
    const Match& _group;
    const PuzzleBoard& _board;
};

// An empty group leaves both flags true, and then each ruleset answers false. With single taps, a
// lone plain tile does not reach its neighbors, but a lone special that is no blaster does, and so
// does a pair of plain tiles.
bool CollapseGroupHitsNeighbors(const Match& group) {
    using enum SpecialTileType;
    bool allSpecial = true;
    bool allBlasters = true;
    for (const Ref<Slot>& slot : group.Slots) {
        const auto special = slot->TileProperty<TilePropertySpecial>();
        allSpecial = allSpecial && special;
        allBlasters = allBlasters && special &&
                      ContainsItem(std::array{RowBlaster, ColumnBlaster, CrossBlaster}, special->specialTile->Type());
    }
    if (PuzzleConfig::SingleTapCollapse()) {
        return !allBlasters && (allSpecial || group.Slots.size() > 1);
    }
    return PuzzleConfig::IsAvalanche() ? !allSpecial : !allBlasters;
}

// Only the slot that the search began from is tested. It is added even if the filters emptied the
// match, so a result can consist of an ingredient alone.
void AddIngredientOnDropTarget(const Ref<Slot>& slot, const Ptr<Match>& match) {
    if (!slot->HasProperty(SlotPropertyType::DropTarget) || slot->IsTrapped() || !slot->HasTile() ||
        !slot->GetTile()->HasDropIngredientPropertyType()) {
        return;
    }
    match->Slots.insert(slot);
    if (const auto huge = slot->TileProperty<TilePropertyHugeDropIngredient>()) {
        huge->AddAllSlotsToRemovingMatch(slot, match);
    }
}

/// Exchanges two slots' tiles for as long as it lives.
class TrialSwap {
public:
    TrialSwap(Ref<Slot> first, Ref<Slot> second) : _first(std::move(first)), _second(std::move(second)) {
        _first->SwapTilesWithSlot(_second);
    }
    // A copy would swap the tiles once more when destroyed and leave the board changed.
    TrialSwap(const TrialSwap&) = delete;
    ~TrialSwap() { _first->SwapTilesWithSlot(_second); }

private:
    Ref<Slot> _first;
    Ref<Slot> _second;
};

} // namespace

Ptr<Match> MatchFinder::FindMatchForSlot(const Ref<Slot>& slot) const {
    const auto match = New<Match>();
    FindMatchForSlot(slot, match);
    return match;
}

void MatchFinder::FindMatchForSlot(const Ref<Slot>& slot, const Ptr<Match>& match) const {
    if (!match) {
        return;
    }
    // Must come before the early return below, so that a reused match does not keep old slots when
    // the slot has no tile.
    match->Reset();
    if (!slot->HasTile()) {
        return;
    }
    FindPossibleMatchedNeighborForTile(slot, *match);
    const bool isCollapse = PuzzleConfig::IsCollapse();
    if (isCollapse) {
        FilterTilesWithoutMatchCollapse(*match);
    } else {
        FilterTilesWithoutMatch(*match);
    }
    if (!isCollapse || CollapseGroupHitsNeighbors(*match)) {
        _board.AddAdjacentTilesToMatch(match);
    }
    // Comes last, so the ingredient passes no line filter, and its slot is not yet in the match
    // when adjacent tiles are added.
    AddIngredientOnDropTarget(slot, match);
}

// A recursive flood fill. Inserting the slot before visiting its neighbors marks it as seen, which
// is what ends the recursion. Each tile is compared with the one it was reached from, in both
// directions, not with the first tile of the group.
void MatchFinder::FindPossibleMatchedNeighborForTile(const Ref<Slot>& slot, Match& match) {
    match.Slots.insert(slot);
    for (const Ref<Slot>& neighbor : slot->Neighbors) {
        if (!match.Slots.contains(neighbor) && slot->CanMatchWith(neighbor) && neighbor->CanMatchWith(slot)) {
            FindPossibleMatchedNeighborForTile(neighbor, match);
        }
    }
}

// The slot that the search began from gets no special treatment: if it merely hangs below a row of
// three, it is dropped and the row stays.
void MatchFinder::FilterTilesWithoutMatch(Match& match) const {
    if (match.Slots.size() < kShortestLine) {
        match.Slots.clear();
        return;
    }
    const bool branchesMatch = PuzzleConfig::IsEspresso();
    const bool squaresMatch = branchesMatch || PuzzleConfig::IsCandy() || PuzzleConfig::IsIcecream();
    // Survivors go into a second set because each slot is judged against the whole group. Erasing
    // during the loop would make later answers depend on the order of the slots.
    SlotSet kept;
    for (const Ref<Slot>& slot : match.Slots) {
        const GroupAround around(*slot, match, _board);
        if (around.IsInLine() || (squaresMatch && around.IsInSquare()) || (branchesMatch && around.IsBesideFive())) {
            kept.insert(slot);
        }
    }
    match.Slots = std::move(kept);
}

// A lone special stays, since tapping it is a move of its own. The size test also guarantees that
// front() has a slot to return.
void MatchFinder::FilterTilesWithoutMatchCollapse(Match& match) {
    if (match.Slots.size() == 1 && !PuzzleConfig::SingleTapCollapse() &&
        !match.Slots.front()->HasTileWithProperty(TilePropertyType::Special)) {
        match.Slots.clear();
    }
}

std::vector<Ptr<Match>> MatchFinder::FindPotentialMatchesForSlot(const Ref<Slot>& slot, bool onlyConsiderSwaps) const {
    std::vector<Ptr<Match>> moves;
    if (!slot || !slot->HasTile() || !slot->GetTile()->Property()->CanBeSwapped()) {
        return moves;
    }
    for (const Ref<Slot>& neighbor : slot->Neighbors) {
        // Both slots of a pair would find the same swap, so the one that compares lower reports
        // it. An empty neighbor never gets a turn, as the check above turns it away, so this slot
        // reports that swap whatever the order.
        const bool isThisSlotsTurn = !neighbor->HasTile() || slot->CompareTo(neighbor) <= 0;
        if (isThisSlotsTurn && _board.IsValidMove({slot, neighbor})) {
            AddMovesOfSwap(slot, neighbor, onlyConsiderSwaps, moves);
        }
    }
    return moves;
}

void MatchFinder::AddMovesOfSwap(const Ref<Slot>& slot, const Ref<Slot>& other, bool onlyConsiderSwaps,
                                 std::vector<Ptr<Match>>& moves) const {
    // Stays in force until the method returns, because the special test, both match searches and
    // the Candy scoring all read the swapped board.
    const TrialSwap swap(slot, other);
    const auto addMove = [&](const Ptr<Match>& move, const Ref<Slot>& first, const Ref<Slot>& second) {
        move->slot1ToSwap = first;
        move->slot2ToSwap = second;
        if (PuzzleConfig::IsCandy()) {
            UpdateMatchScoreCandy(*move, *_board.Puzzle(), LevelGame().GetGoal());
        }
        moves.push_back(move);
    };

    // A combination ends the search here, so such a swap yields exactly one move, without matched
    // slots.
    if (slot->SwapSpecialEffectWithSlot(other) != SpecialSwapType::None) {
        const auto combination = New<Match>();
        combination->isSpecialSwap = true;
        addMove(combination, slot, other);
        return;
    }
    if (onlyConsiderSwaps) {
        return;
    }
    // Either tile may land in a match, so one swap can give two moves. The size test also rejects
    // a result that holds just one ingredient on its drop target.
    for (const auto& [matched, partner] : {std::pair(slot, other), std::pair(other, slot)}) {
        if (const Ptr<Match> match = FindMatchForSlot(matched); match->Slots.size() >= kShortestLine) {
            addMove(match, matched, partner);
        }
    }
}

// Counts matches rather than swaps: a swap that makes a match at both ends counts as two.
int MatchFinder::CountPotentialMatchesForSlot(const Ref<Slot>& slot) const {
    return static_cast<int>(FindPotentialMatchesForSlot(slot).size());
}

int MatchFinder::MoveCount() const {
    int count = 0;
    for (const Ref<Slot>& slot : _board.VisibleSlots()) {
        count += CountPotentialMatchesForSlot(slot);
    }
    return count;
}

Ptr<Match> MatchFinder::FindSuggestedTiles() {
    // Cleared for every ruleset, so moves from an earlier search cannot be handed out after the
    // board has changed.
    _currentBestMatches.clear();
    if (PuzzleConfig::IsCollapse()) {
        return FindSuggestedTilesCollapse();
    }
    return PuzzleConfig::IsCandy() ? FindSuggestedTilesCandy() : FindSuggestedTilesByStrength();
}

Ptr<Match> MatchFinder::FindSuggestedTilesByStrength() const {
    std::vector<Ptr<Match>> best;
    SpecialTileType bestSpecial = SpecialTileType::None;
    for (const Ref<Slot>& slot : _board.VisibleSlots()) {
        for (const Ptr<Match>& move : FindPotentialMatchesForSlot(slot)) {
            // A pattern compares the tiles in its cells, so it fits only while the move is made.
            const TrialSwap swap(move->slot1ToSwap, move->slot2ToSwap);
            const SpecialTileType special = move->GetSpecialTileDescriptor(_board)->specialTileType;
            // A stronger special empties the list, and an equal one joins it. With None, Rocket,
            // Rocket the list ends with the two rockets, and one of them is picked at random.
            if (IsStrongerThan(special, bestSpecial)) {
                bestSpecial = special;
                best.clear();
            }
            if (!IsWeakerThan(special, bestSpecial)) {
                best.push_back(move);
            }
        }
    }
    return RandomElement(best);
}

Ptr<Match> MatchFinder::FindSuggestedTilesCandy() {
    _suggestedMatchCount = 0;
    // MoveScorer starts its sum at 1, so even a move that achieves nothing else can be suggested.
    int bestScore = 1;
    for (const Ref<Slot>& slot : _board.VisibleSlots()) {
        const std::vector<Ptr<Match>> moves = FindPotentialMatchesForSlot(slot);
        _suggestedMatchCount += static_cast<int>(moves.size());
        // Takes the first of equal scores, so each slot adds at most one move to the list, though
        // all its moves are counted.
        const auto best = std::ranges::max_element(moves, {}, [](const Ptr<Match>& move) { return move->score; });
        if (best == moves.end() || (*best)->score < bestScore) {
            continue;
        }
        if ((*best)->score > bestScore) {
            bestScore = (*best)->score;
            _currentBestMatches.clear();
        }
        _currentBestMatches.push_back(*best);
    }
    return GetFirst(_currentBestMatches);
}

Ptr<Match> MatchFinder::FindSuggestedTilesCollapse() const {
    struct Best {
        Ref<Slot> slot;
        int score = 0;
    };
    Best special;
    Best group;
    const std::vector<std::vector<int>> scores = _board.GetConnectorScores();
    for (const Ref<Slot>& slot : _board.AllSlots()) {
        const int score = scores[slot->X][slot->Y];
        Best& best = score >= PuzzleBoard::kSpecialConnectorScore ? special : group;
        // The strict comparison keeps the first of equal slots and never picks one that scores 0.
        if (score > best.score) {
            best = {slot, score};
        }
    }
    // A special wins over a group scoring 4 but loses to one scoring 5. Without any group the
    // score is 0, so the special is taken; without either, no slot is chosen.
    const Ref<Slot> chosen = special.slot && group.score < kGroupWorthMoreThanSpecial ? special.slot : group.slot;
    if (!chosen) {
        return nullptr;
    }
    const Ptr<Match> tap = FindMatchForSlot(chosen);
    tap->slot1ToSwap = chosen;
    return tap;
}

Ptr<Match> MatchFinder::GetNextBestMatch() {
    if (!_currentBestMatches.empty()) {
        // The search already returned the front move, so the first call gives the second. With A,
        // B, C the calls return B, C, A and so on.
        std::ranges::rotate(_currentBestMatches, _currentBestMatches.begin() + 1);
    }
    return GetFirst(_currentBestMatches);
}

int MatchFinder::GetTileStrength(SpecialTileType type) {
    using enum SpecialTileType;
    static constexpr std::array kWeakestFirst{
        None,         Firework,        Rocket, SmallDiagonalBlaster, RowBlaster,    ColumnBlaster, LineBlaster,
        CrossBlaster, DiagonalBlaster, Bomb,   SquareBomb,           TypeDestroyer, TypePainter,   LargeBomb};
    // The rank is the position in the list: None is 0, RowBlaster 4, Bomb 9. An unlisted type is
    // logged and ranks with None.
    const int strength = IndexOf(kWeakestFirst, type);
    if (strength < 0) {
        Log::Error(Concat("Unsupported special tile type: ", type));
        return 0;
    }
    return strength;
}

} // namespace velmora

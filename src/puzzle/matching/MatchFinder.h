#pragma once

#include "puzzle/PuzzleFwd.h"

namespace velmora {

/// Finds the match that a slot is part of, the moves that a board offers, and the best of them.
class MatchFinder {
public:
    explicit MatchFinder(PuzzleBoard& board) : _board(board) {}

    /// Resets the match and fills it. It stays empty when the slot is part of none.
    void FindMatchForSlot(const Ref<Slot>& slot, const Ptr<Match>& match) const;
    /// The same into a new match.
    Ptr<Match> FindMatchForSlot(const Ref<Slot>& slot) const;

    /// The swaps of the slot that make a match or a combination. Each pair of tiles is reported from its first slot
    /// only. With `onlyConsiderSwaps`, only combinations are.
    std::vector<Ptr<Match>> FindPotentialMatchesForSlot(const Ref<Slot>& slot, bool onlyConsiderSwaps = false) const;
    int CountPotentialMatchesForSlot(const Ref<Slot>& slot) const;
    int MoveCount() const;

    /// The move to hint at; absent when the board has none.
    Ptr<Match> FindSuggestedTiles();
    /// The number of moves that the last search saw, in the Candy family.
    int SuggestedMatchCount() const { return _suggestedMatchCount; }
    /// Goes round the equally good moves of the last search, in the Candy family.
    Ptr<Match> GetNextBestMatch();

    /// Scores a possible move while its swap is applied to the board.
    void UpdateMatchScoreCandy(Match& match, const PuzzleMessage& level, const Ptr<Goal>& goal) const;

    /// The rank by which specials are compared.
    static int GetTileStrength(SpecialTileType type);
    static bool IsWeakerThan(SpecialTileType a, SpecialTileType b) { return GetTileStrength(a) < GetTileStrength(b); }
    static bool IsStrongerThan(SpecialTileType a, SpecialTileType b) { return IsWeakerThan(b, a); }

private:
    static void FindPossibleMatchedNeighborForTile(const Ref<Slot>& slot, Match& match);
    void FilterTilesWithoutMatch(Match& match) const;
    static void FilterTilesWithoutMatchCollapse(Match& match);
    void AddMovesOfSwap(const Ref<Slot>& slot, const Ref<Slot>& other, bool onlyConsiderSwaps,
                        std::vector<Ptr<Match>>& moves) const;

    Ptr<Match> FindSuggestedTilesByStrength() const;
    Ptr<Match> FindSuggestedTilesCandy();
    Ptr<Match> FindSuggestedTilesCollapse() const;

    PuzzleBoard& _board;
    int _suggestedMatchCount = 0;
    std::vector<Ptr<Match>> _currentBestMatches;
};

} // namespace velmora

#pragma once

#include "puzzle/states/removal/BoardStateRemoving.h"

namespace velmora {

// The counts that pieces carry in the Candy family. In other rulesets these do nothing.

/// Raises a "+N" over each group of tiles that the level needs. Call it while the tiles are still in place.
void ShowFloatingMatchScoreText(const MatchesBySlot& nonRocketMatches, const MatchesBySlot& rocketMatches);
/// Takes the pieces that were not matched back to a count of 1.
void ClearTileScores(const MatchList& currentMatches, const PuzzleBoard& board);
/// Raises the counts of the pieces beside plain matches, once each. Not in Arctic.
void BoostAdjacentSlots(const MatchList& currentMatches);

} // namespace velmora

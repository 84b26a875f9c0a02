#pragma once

namespace velmora {

class PuzzleMessage;

/// What a won level pays. The raw amounts are those before the gem economy's conversion.
namespace BonusManager {

int GetBasicRewardRaw(const PuzzleMessage& puzzle);
int GetBasicReward(const PuzzleMessage& puzzle);
int GetMoveBonusRaw(const PuzzleMessage& puzzle, int moves);
int GetTotalRewardCoins(const PuzzleMessage& puzzle, int movesRemaining);
/// The basic coins and the bonus for moves, which add up to the total.
std::pair<int, int> GetRewardCoinsForLevelWinUI(const PuzzleMessage& puzzle, int movesRemaining);
int GetGemReward(const PuzzleMessage& puzzle);
/// The coins that a win books: the total, doubled on a hard level and again with the first-win bonus.
int GetWinCoins(const PuzzleMessage& puzzle, int movesRemaining, bool firstWinBonus);

} // namespace BonusManager

} // namespace velmora

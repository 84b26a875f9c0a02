#pragma once

#include "messages/puzzle/LevelEnums.h"

namespace velmora {

// What a level means for this player, today. The level's own data is in PuzzleMessage.

class PuzzleMessage;
class TilePropertyColoredMessage;

/// Above this level the new engine grants fewer moves.
inline constexpr int NewPuzzleEngineHarderPuzzleThreshold = 500;

struct LevelSeed {
    int seed = 0;
    SeedType type = SeedType::None;
    int revision = 0;
};

/// The moves that the player gets.
int ResourceAmount(const PuzzleMessage& puzzle);
int NewPuzzleEngineAdjustedMoves(int level, int moves);
bool IsHarderPuzzleExemptionLevel(const PuzzleMessage& puzzle);
bool IsHardLevel(const PuzzleMessage& puzzle);
bool IsSuperHardLevel(const PuzzleMessage& puzzle);
int TeamChestScore(const PuzzleMessage& puzzle);
/// Whether the player has already passed the level.
bool IsRepeat(const PuzzleMessage& puzzle);
/// The level's number as shown; empty when it has none.
std::string DisplayLevel(const PuzzleMessage& puzzle);
/// The boosts offered before the level.
std::vector<int> PreGameItemIds(const PuzzleMessage& puzzle);

/// In the Candy family, makes a tile count for at least one item if its colour is needed, and for none otherwise.
void FixupColored(const PuzzleMessage& puzzle, TilePropertyColoredMessage& colored);

/// From the level's pool for the player's cohort where that applies, else at random.
LevelSeed GetSeed(const PuzzleMessage& puzzle);
int GenerateRandomSeed();

} // namespace velmora

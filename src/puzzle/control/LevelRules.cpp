#include "puzzle/control/LevelRules.h"

#include "engine/core/Random.h"
#include "puzzle/control/PuzzleConfig.h"

namespace velmora {

// TODO(level-flow): the rules that ask the player, the experiments and the level manager.

int ResourceAmount(const PuzzleMessage& puzzle) {
    return puzzle.resourceAmount;
}

void FixupColored(const PuzzleMessage& puzzle, TilePropertyColoredMessage& colored) {
    if (PuzzleConfig::IsCandy()) {
        colored.count = puzzle.IsRecipeColor(colored.color) ? std::max(colored.count, 1) : 0;
    }
}

LevelSeed GetSeed(const PuzzleMessage&) {
    return {GenerateRandomSeed(), SeedType::Random, 0};
}

int GenerateRandomSeed() {
    return Random::Shared().Next(PuzzleConfig::kMaxLevelSeed);
}

} // namespace velmora

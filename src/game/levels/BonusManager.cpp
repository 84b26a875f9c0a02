/*
 * Works out the coins and gems that a won level pays. The basic reward comes from the level's kind
 * or from its number, and a bonus for unused moves is a capped share of it. Both are added raw and
 * converted by the gem economy once, before the win multipliers apply.
 */
#include "game/levels/BonusManager.h"

#include "config/experiments/Experiments.h"
#include "messages/puzzle/PuzzleMessage.h"
#include "puzzle/control/LevelKinds.h"
#include "puzzle/control/LevelRules.h"

namespace velmora {

namespace {

using GemEconomy = Experiment809_NewGemEconomy;

constexpr int kFirstReward = 550;
constexpr int kFullReward = 750;
/// The reward grows up to this level.
constexpr int kLastGrowingLevel = 80;
constexpr int kRewardStep = 5;
constexpr float kMoveBonusFactor = 1.5f;
constexpr float kMoveBonusCap = 0.3f;
constexpr float kLateMoveBonusCap = 0.5f;

} // namespace

int BonusManager::GetBasicRewardRaw(const PuzzleMessage& puzzle) {
    // A kind with its own positive coin amount overrides the growth by level, and it earns no move
    // bonus either.
    if (const LevelKinds::Entry* kind = LevelKinds::Of(puzzle); kind && kind->coins > 0) {
        return kind->coins;
    }
    if (puzzle.level > kLastGrowingLevel) {
        return kFullReward;
    }
    const float growth = static_cast<float>((puzzle.level - 1) * (kFullReward - kFirstReward)) / kLastGrowingLevel;
    // Rounds to a multiple of 5. Level 1 gives 550 and level 41 gives 650; level 80 reaches 747.5,
    // which rounds to 750, so the step to the flat reward is seamless.
    return kRewardStep * static_cast<int>(std::nearbyint((kFirstReward + growth) / kRewardStep));
}

int BonusManager::GetBasicReward(const PuzzleMessage& puzzle) {
    return GemEconomy::GetModifiedCoins(GetBasicRewardRaw(puzzle));
}

int BonusManager::GetMoveBonusRaw(const PuzzleMessage& puzzle, int moves) {
    if (const LevelKinds::Entry* kind = LevelKinds::Of(puzzle); moves <= 0 || (kind && kind->coins > 0)) {
        return 0;
    }
    const float cap = GemEconomy::Enabled() && puzzle.level > kLastGrowingLevel ? kLateMoveBonusCap : kMoveBonusCap;
    const int budget = ResourceAmount(puzzle);
    // Without a budget the cap applies, which also avoids dividing by 0. With 3 of 30 moves left
    // the ratio is 0.15, so a raw reward of 750 earns 112 after truncation.
    const float ratio = budget > 0 ? static_cast<float>(moves) / static_cast<float>(budget) * kMoveBonusFactor : cap;
    return static_cast<int>(std::min(ratio, cap) * static_cast<float>(GetBasicRewardRaw(puzzle)));
}

int BonusManager::GetTotalRewardCoins(const PuzzleMessage& puzzle, int movesRemaining) {
    return GemEconomy::GetModifiedCoins(GetBasicRewardRaw(puzzle) + GetMoveBonusRaw(puzzle, movesRemaining));
}

std::pair<int, int> BonusManager::GetRewardCoinsForLevelWinUI(const PuzzleMessage& puzzle, int movesRemaining) {
    const int basic = GetBasicReward(puzzle);
    // The bonus is the converted total less the converted basic, not a conversion of its own, so
    // rounding cannot make the parts miss the total. A negative difference becomes 0.
    return {basic, std::max(GetTotalRewardCoins(puzzle, movesRemaining) - basic, 0)};
}

int BonusManager::GetGemReward(const PuzzleMessage& puzzle) {
    if (!Experiment792_ArcticGemDrip::Enabled()) {
        return 0;
    }
    // Super hard is tested first, so a level that passes both tests gets 15.
    return GemEconomy::GetModifiedGems(IsSuperHardLevel(puzzle) ? 15 : IsHardLevel(puzzle) ? 10 : 5);
}

int BonusManager::GetWinCoins(const PuzzleMessage& puzzle, int movesRemaining, bool firstWinBonus) {
    return GetTotalRewardCoins(puzzle, movesRemaining) * (IsHardLevel(puzzle) ? 2 : 1) * (firstWinBonus ? 2 : 1);
}

} // namespace velmora

/*
 * Works out what a level means for the current player: its moves, hardness, shown number, offered
 * boosts and seed. For moves, hardness and number, a level kind that supplies its own function is
 * asked first, and the level's data or the career's tuning is the fallback. The results also
 * depend on the account, the running experiments and the game family, so the same level can differ
 * between players.
 */
#include "puzzle/control/LevelRules.h"

#include "app/App.h"
#include "app/backend/Tracker.h"
#include "app/content/AppContext.h"
#include "app/localization/LocalizationManager.h"
#include "config/experiments/Experiments.h"
#include "config/player/PlayerAccount.h"
#include "config/player/PlayerLevel.h"
#include "core/extensions/ListExtensions.h"
#include "messages/app/UserConfigMessage.h"
#include "messages/puzzle/PuzzleMessage.h"
#include "messages/puzzle/PuzzleSettingsMessage.h"
#include "puzzle/control/LevelFlow.h"
#include "puzzle/control/LevelKinds.h"
#include "puzzle/control/PuzzleConfig.h"

namespace velmora {

namespace {

/// The share of its moves that the new engine grants a level above a threshold.
struct MoveCut {
    // Exclusive: a level equal to this number falls to a lower row, or to none.
    int aboveLevel;
    float share;
};

// Must stay sorted from the highest threshold down, because the first row that fits is used. Level
// 2500 skips 4000 and 3000 and takes 0.8; in rising order it would stop at the lowest threshold
// and get 0.95.
constexpr MoveCut kMoveCuts[] = {
    {4000, 0.7f},  {3000, 0.75f}, {2000, 0.8f},
    {1500, 0.85f}, {1000, 0.9f},  {NewPuzzleEngineHarderPuzzleThreshold, 0.95f},
};

/// Boosts that the Candy family offers before any level, for as long as the player owns some.
constexpr int kOwnedPreGameItemIds[] = {1160, 1170, 1180};
constexpr size_t kMaxPreGameItems = 4;

// The contains test comes first because at throws for an id that is not in the table.
bool OwnsItem(int itemId) {
    const auto& items = App::Context()->puzzleItems;
    return items.contains(itemId) && LevelFlow::Current().GetItemQuantity(items.at(itemId)) > 0;
}

// An empty result means that no pool applies, and GetSeed then draws at random. That covers an
// empty pool, a disabled experiment, and a cohort with no entry or a null one.
std::vector<int> PooledSeeds(const SeedPoolMessage& pool) {
    if (pool.data.empty() || !Experiment810_DynamicPuzzleTuning::Enabled()) {
        return {};
    }
    const Ptr<UserConfigMessage> config = App::UserConfig();
    const auto segment = pool.data.find(config ? config->puzzleSeedCohort : std::string());
    return segment != pool.data.end() && segment->second ? segment->second->SeedsForLevel(PlayerLevel())
                                                         : std::vector<int>();
}

} // namespace

// A kind's own move count is returned as it is, without the cut for high levels.
int ResourceAmount(const PuzzleMessage& puzzle) {
    if (const LevelKinds::Entry* kind = LevelKinds::Of(puzzle); kind && kind->moves) {
        return kind->moves(puzzle);
    }
    return NewPuzzleEngineAdjustedMoves(puzzle.level, puzzle.resourceAmount);
}

int NewPuzzleEngineAdjustedMoves(int level, int moves) {
    const auto cut = std::ranges::find_if(kMoveCuts, [level](const MoveCut& row) { return level > row.aboveLevel; });
    if (cut == std::end(kMoveCuts) || !UserAccount().IsNewPuzzleEngineAndEconomy()) {
        return moves;
    }
    // At level 2500, 30 moves become 24. Level 500 matches no row and keeps its moves, as do
    // accounts outside the new engine and economy.
    return RoundToInt(static_cast<float>(moves) * cut->share);
}

bool IsHarderPuzzleExemptionLevel(const PuzzleMessage& puzzle) {
    if (Experiment648_NewPuzzleEngineAndEconomy::Instance().IsPrerelease()) {
        return true;
    }
    // Compares the level's last digit with the end of the user's id: level 1237 is exempt for ids
    // ending in 7. Each user is thus exempt at different levels, and the same level gives the same
    // user the same answer.
    return Tracker::UserID().ends_with(Concat(puzzle.level % 10));
}

bool IsHardLevel(const PuzzleMessage& puzzle) {
    if (const LevelKinds::Entry* kind = LevelKinds::Of(puzzle); kind && kind->hard) {
        return kind->hard(puzzle);
    }
    // A level marked super hard also counts as hard, so callers need not test both. A kind with
    // its own hard function must see to that itself.
    return puzzle.hardLevel || puzzle.superHardLevel;
}

bool IsSuperHardLevel(const PuzzleMessage& puzzle) {
    if (const LevelKinds::Entry* kind = LevelKinds::Of(puzzle); kind && kind->superHard) {
        return kind->superHard(puzzle);
    }
    return puzzle.superHardLevel;
}

int TeamChestScore(const PuzzleMessage& puzzle) {
    // The two factors multiply: a kind with factor 3 scores 3 for an ordinary level and 6 for a
    // hard one.
    return LevelKinds::TeamChestFactor(puzzle) * (IsHardLevel(puzzle) ? 2 : 1);
}

bool IsRepeat(const PuzzleMessage& puzzle) {
    // A player at level 10 repeats level 9 but not level 10. Levels numbered below 1 are never
    // repeats.
    return puzzle.level >= 1 && puzzle.level < PlayerLevel();
}

std::string DisplayLevel(const PuzzleMessage& puzzle) {
    if (puzzle.level >= 1) {
        return LocalizationManager::Instance().GetStringForNumber(puzzle.level);
    }
    const LevelKinds::Entry* kind = LevelKinds::Of(puzzle);
    return kind && kind->number ? LocalizationManager::Instance().GetStringForNumber(kind->number(puzzle)) : "";
}

std::vector<int> PreGameItemIds(const PuzzleMessage& puzzle) {
    // An empty list stays empty, so owned boosts are added only to levels that already offer some.
    if (!PuzzleConfig::IsCandy() || puzzle.preGameItemIds.empty()) {
        return puzzle.preGameItemIds;
    }
    std::vector<int> ids;
    // Owned boosts go in first and so survive the cut below. With all three owned and three more
    // from the level, only the first of the level's own remains.
    std::ranges::copy_if(kOwnedPreGameItemIds, std::back_inserter(ids), &OwnsItem);
    std::ranges::copy(puzzle.preGameItemIds, std::back_inserter(ids));
    // Taking the smaller size matters, since resizing a shorter list to four would pad it with
    // zero ids.
    ids.resize(std::min(ids.size(), kMaxPreGameItems));
    return ids;
}

void FixupColored(const PuzzleMessage& puzzle, TilePropertyColoredMessage& colored) {
    if (PuzzleConfig::IsCandy()) {
        // A needed colour with count 0 becomes 1 and a count of 3 stays 3; a colour that is not
        // needed drops to 0 whatever it had.
        colored.count = puzzle.IsRecipeColor(colored.color) ? std::max(colored.count, 1) : 0;
    }
}

LevelSeed GetSeed(const PuzzleMessage& puzzle) {
    const std::vector<int> seeds = puzzle.seedPool ? PooledSeeds(*puzzle.seedPool) : std::vector<int>();
    // Past this check seedPool cannot be null, since seeds come from nowhere else; the revision
    // below relies on that.
    if (seeds.empty()) {
        return {GenerateRandomSeed(), SeedType::Random, 0};
    }
    // Recorded only when a pool really supplies the seed, so random draws do not count as use of
    // the experiment.
    Experiment810_DynamicPuzzleTuning::Instance().UserInteractedWithFeature();
    return {RandomElement(seeds), SeedType::SeedPool, puzzle.seedPool->revision};
}

int GenerateRandomSeed() {
    return Random::Shared().Next(PuzzleConfig::kMaxLevelSeed);
}

} // namespace velmora

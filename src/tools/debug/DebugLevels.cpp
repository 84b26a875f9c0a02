#include "tools/debug/DebugLevels.h"

#include "app/App.h"
#include "app/content/AppContext.h"
#include "config/experiments/Experiments.h"
#include "config/player/AppUser.h"
#include "events/chest/ChestGates.h"
#include "events/chest/ChestManager.h"
#include "events/streakchest/StreakChest.h"
#include "events/streakchest/StreakChestGates.h"
#include "events/streakchest/StreakChestManager.h"
#include "game/levels/PuzzleManager.h"
#include "lte/LTE.h"
#include "lte/LTEManager.h"
#include "messages/piggybank/PiggyBankMessages.h"
#include "piggybank/PiggyBankGates.h"
#include "piggybank/PiggyBankManager.h"
#include "puzzle/control/PuzzleConfig.h"
#include "quests/UpdateQuestProgress.h"
#include "sweepstakes/SweepstakesGates.h"
#include "sweepstakes/SweepstakesManager.h"

namespace velmora {

namespace {

// What a skipped level pays.
constexpr int kCoinsPerLevel = 750;
constexpr int kTicketsPerLevel = 25;
constexpr float kPiggyBankGemsPerLevel = 25;

void GrantLevelRewards(AppUser& user) {
    user.SetCoins(user.Coins() + Experiment809_NewGemEconomy::GetModifiedCoins(kCoinsPerLevel));
    if (!App::Context()->limitedTimeEpisodes.empty()) {
        if (const Ptr<LTE> lte = LTEManager::Instance().ActiveLTE()) {
            lte->EarnTickets(kTicketsPerLevel);
        }
    }
}

void AdvanceEvents(int levelWon) {
    if (ChestGates::IsChestEvent()) {
        ChestManager::Instance().AdvanceLevel();
    }
    if (PiggyBankGates::IsPiggyBank()) {
        if (const auto bank = PiggyBankManager::Instance().GetActivePiggyBankEvent(PiggyBankType::Persistent)) {
            PiggyBankManager::AddGems(*bank, static_cast<int>(kPiggyBankGemsPerLevel * bank->rewardsMultiplier));
        }
    }
    if (const Ptr<StreakChestEventMessage> chest =
            StreakChestGates::IsStreakChest() ? StreakChestManager::Instance().GetActiveStreakChestEvent() : nullptr) {
        StreakChest::LevelWon(*chest, false);
    }
    if (SweepstakesGates::IsSweepstakes() && SweepstakesManager::Instance().IsActive()) {
        SweepstakesManager::Instance().LevelWon(levelWon, false);
    }
}

void CountWin(UserStateMessage& user) {
    ++user.level;
    ++user.totalGamesWon;
    ++user.totalGamesPlayed;
    ++user.levelFirstAttemptWins;
    ++user.gamesWonPerRuleset[int(PuzzleConfig::DefaultRuleset())];
}

} // namespace

void DebugLevels::SetLevel(int newLevel, bool advanceEvent, bool allowDecrease, bool grantRewards) {
    AppUser& player = App::User();
    const Ptr<UserStateMessage> user = player.User();
    if (user->level >= newLevel && !allowDecrease) {
        return;
    }
    for (int level = user->level; level < newLevel; ++level) {
        CountWin(*user);
        if (grantRewards) {
            GrantLevelRewards(player);
            if (advanceEvent) {
                AdvanceEvents(level);
            }
        }
        PuzzleManager::Instance().IncrementAttempts(level);
        ++user->indexInPuzzleSet;
        if (!App::Context()->puzzleSchedules.empty()) {
            // Looking the puzzle up moves the saved position in the schedule along.
            PuzzleManager::Instance().GetPuzzle();
        }
    }
    if (const int levelsBack = user->level - newLevel; levelsBack > 0) {
        if (levelsBack < user->indexInPuzzleSet) {
            user->indexInPuzzleSet -= levelsBack;
        }
        user->level = newLevel;
    }
    UpdateQuestProgress::LevelUpdated();
    player.SetDebugUser(true);
}

} // namespace velmora

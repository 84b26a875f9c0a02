#include "config/player/AppUser.h"

#include "app/App.h"
#include "app/content/AppContext.h"
#include "config/experiments/Experiments.h"
#include "config/game/AppConfig.h"
#include "events/chest/ChestGates.h"
#include "events/chest/ChestManager.h"
#include "events/streakchest/StreakChest.h"
#include "events/streakchest/StreakChestGates.h"
#include "events/streakchest/StreakChestManager.h"
#include "game/levels/PuzzleManager.h"
#include "lte/LTEManager.h"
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
        user.EarnTickets(LTEManager::Instance().ActiveLTE(), kTicketsPerLevel);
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

void AppUser::DebugSetLevel(int newLevel, bool advanceEvent, bool allowDecrease, bool grantRewards) {
    const Ptr<UserStateMessage> user = User();
    if (user->level >= newLevel && !allowDecrease) {
        return;
    }
    for (int level = user->level; level < newLevel; ++level) {
        CountWin(*user);
        if (grantRewards) {
            GrantLevelRewards(*this);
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
    SetDebugUser(true);
}

void AppUser::DebugSetGems(int gems) {
    User()->freeGems += gems - Gems();
}

void AppUser::DebugSetEnergy(int energy) {
    User()->energy = energy;
    RefreshEnergy();
}

void AppUser::DebugResetInfiniteEnergy() {
    User()->infiniteEnergyEndTime = 0;
    RefreshEnergy();
}

void AppUser::DebugResetTemporaryMaxEnergy() {
    User()->temporaryMaxEnergy = 0;
    User()->temporaryMaxEnergyEndTime = 0;
    DebugSetEnergy(std::min(User()->energy, MaxEnergy()));
}

} // namespace velmora

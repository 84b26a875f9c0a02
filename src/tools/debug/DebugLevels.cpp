/*
 * Moves the player to another level by replaying each level in between as a win, or by setting the
 * number back when the target is lower. Going up, each level updates the statistics first, then
 * optionally pays rewards and advances events, then moves the puzzle position. Other features join
 * in through the SkippedLevels contributions, whose paid, won and moved callbacks are each
 * optional.
 */
#include "tools/debug/DebugLevels.h"

#include "app/App.h"
#include "app/content/AppContext.h"
#include "config/experiments/Experiments.h"
#include "config/player/AppUser.h"
#include "config/player/PlayerAccount.h"
#include "config/player/PlayerWallet.h"
#include "core/collections/Contributions.h"
#include "game/levels/PuzzleManager.h"
#include "game/levels/SkippedLevels.h"
#include "messages/user/UserStateMessage.h"
#include "puzzle/control/PuzzleConfig.h"

namespace velmora {

namespace {

// What a skipped level pays.
constexpr int kCoinsPerLevel = 750;

void GrantLevelRewards(AppUser& user) {
    user.Wallet().SetCoins(user.Wallet().Coins() + Experiment809_NewGemEconomy::GetModifiedCoins(kCoinsPerLevel));
    for (const auto& feature : Contributions<SkippedLevels>::All()) {
        if (feature.entry.paid) {
            feature.entry.paid();
        }
    }
}

void AdvanceEvents(int levelWon) {
    for (const auto& feature : Contributions<SkippedLevels>::All()) {
        if (feature.entry.won) {
            feature.entry.won(levelWon);
        }
    }
}

void CountWin(UserStateMessage& user) {
    ++user.level;
    ++user.totalGamesWon;
    ++user.totalGamesPlayed;
    // A skipped level counts as played once and won at the first attempt.
    ++user.levelFirstAttemptWins;
    ++user.gamesWonPerRuleset[int(PuzzleConfig::DefaultRuleset())];
}

} // namespace

void DebugLevels::SetLevel(int newLevel, bool advanceEvent, bool allowDecrease, bool grantRewards) {
    AppUser& player = App::User();
    const Ptr<UserStateMessage> user = player.User();
    // Without allowDecrease, a target at or below the current level changes nothing, and the
    // account is not marked as a debug user either.
    if (user->level >= newLevel && !allowDecrease) {
        return;
    }
    for (int level = user->level; level < newLevel; ++level) {
        CountWin(*user);
        if (grantRewards) {
            GrantLevelRewards(player);
            // Events advance only along with rewards; advanceEvent on its own has no effect.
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
    // Only a decrease gets here with a positive difference, since the loop above ends at newLevel.
    // Going back three levels takes an index of 5 to 2, while an index of 3 or less is left alone.
    // Wins and coins already counted are kept.
    if (const int levelsBack = user->level - newLevel; levelsBack > 0) {
        if (levelsBack < user->indexInPuzzleSet) {
            user->indexInPuzzleSet -= levelsBack;
        }
        user->level = newLevel;
    }
    for (const auto& feature : Contributions<SkippedLevels>::All()) {
        if (feature.entry.moved) {
            feature.entry.moved();
        }
    }
    UserAccount().SetDebugUser(true);
}

} // namespace velmora

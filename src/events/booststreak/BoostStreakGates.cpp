/*
 * Opens the boost streak by level in the classic economy and by games won in the new one.
 */
#include "events/booststreak/BoostStreakGates.h"

#include "config/game/Gates.h"
#include "config/player/PlayerAccount.h"
#include "config/player/PlayerHistory.h"
#include "events/booststreak/BoostStreakManager.h"
#include "puzzle/control/PuzzleConfig.h"

namespace velmora::BoostStreakGates {

bool IsBoostStreak() {
    if (!UserAccount().IsNewPuzzleEngineAndEconomy()) {
        return Gates::HasReached(BoostStreakManager::MinLevel());
    }
    const int wins = UserHistory().GamesWonOnRuleset(int(PuzzleConfig::DefaultRuleset()));
    // Being at level N means N - 1 wins: a minimum level of 10 opens after 9 wins.
    return wins >= BoostStreakManager::MinLevel() - 1;
}

} // namespace velmora::BoostStreakGates

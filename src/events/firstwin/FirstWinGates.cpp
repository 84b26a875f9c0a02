/*
 * Opens the first win's coin bonus at 66, the same number as the manager's MinLevel, outside the
 * new economy.
 */
#include "events/firstwin/FirstWinGates.h"

#include "config/game/Gates.h"
#include "config/player/PlayerAccount.h"

namespace velmora::FirstWinGates {

namespace {

constexpr int kFirstWinCoinBonusLevel = 66;

} // namespace

bool IsFirstWinCoinBonus() {
    return !UserAccount().IsNewPuzzleEngineAndEconomy() && Gates::HasReached(kFirstWinCoinBonusLevel);
}

} // namespace velmora::FirstWinGates

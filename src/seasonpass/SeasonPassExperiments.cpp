/*
 * Qualifies a player when the season pass gate is open and the account reports the new puzzle
 * engine and economy.
 */
#include "config/experiments/Experiments.h"
#include "config/player/PlayerAccount.h"
#include "seasonpass/SeasonPassGates.h"

namespace velmora {

bool Experiment807_LevelLoseUpsellSeasonPass::IsUserQualified() const {
    return SeasonPassGates::IsSeasonPass() && UserAccount().IsNewPuzzleEngineAndEconomy();
}

} // namespace velmora

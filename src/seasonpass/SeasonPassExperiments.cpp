#include "app/App.h"
#include "config/experiments/Experiments.h"
#include "config/player/AppUser.h"
#include "config/player/PlayerAccount.h"
#include "seasonpass/SeasonPassGates.h"

namespace velmora {

bool Experiment807_LevelLoseUpsellSeasonPass::IsUserQualified() const {
    return SeasonPassGates::IsSeasonPass() && App::User().Account().IsNewPuzzleEngineAndEconomy();
}

} // namespace velmora

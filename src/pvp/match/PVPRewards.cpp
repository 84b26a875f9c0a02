/*
 * Builds the match's extra rewards: one arctic pre-game boost on the new engine, otherwise an
 * empty list, and a gem drip.
 */
#include "pvp/match/PVPRewards.h"

#include "config/game/TableBuilding.h"

namespace velmora {

using namespace TableBuilding;

namespace PVPRewards {

AppConfig::RewardList Additional() {
    return IsNewEngine() ? Items({{ItemIds::PreGameBoostCItemId_Arctic, 1}}) : AppConfig::RewardList();
}

AppConfig::RewardList AdditionalGemDripAddition() {
    return {GemDrip()};
}

} // namespace PVPRewards

} // namespace velmora

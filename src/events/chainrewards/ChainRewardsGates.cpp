/*
 * Opens the chain of rewards from level 20 on, unless the user config sets its mode below 1; a
 * missing config closes nothing.
 */
#include "events/chainrewards/ChainRewardsGates.h"

#include "app/App.h"
#include "config/game/Gates.h"
#include "messages/app/UserConfigMessage.h"

namespace velmora::ChainRewardsGates {

namespace {

constexpr int kChainRewardsLevel = 20;

} // namespace

bool IsChainRewards() {
    const Ptr<UserConfigMessage> config = App::UserConfig();
    return (!config || config->chainRewardsEnabledMode >= 1) && Gates::HasReached(kChainRewardsLevel);
}

} // namespace velmora::ChainRewardsGates

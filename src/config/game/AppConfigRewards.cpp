/*
 * Supplies the reward lists for the starting boosts, the episode bonus and the daily bonus. Fixed
 * lists come by reference from Kept, while GetEpisodeBonusRewards joins two of them in a member
 * when its experiment is on.
 */
#include "config/game/AppConfig.h"

#include "config/experiments/Experiments.h"
#include "config/game/TableBuilding.h"

namespace velmora {

using namespace TableBuilding;

// Rewards are written {item id, quantity}; ItemIds names the ids.

namespace {

using RewardList = AppConfig::RewardList;

RewardList EpisodeBonusRewardsOld() {
    return Items({{1210, 1}, {1301, 100}});
}

RewardList EpisodeBonusRewardsNew() {
    return Items({{1210, 1}, {1710, 1}, {1720, 1}, {1730, 1}, {1750, 1}, {1770, 1}, {1760, 1}, {1780, 1}});
}

} // namespace

const RewardList& AppConfig::InitialBoostBundleRewards() {
    return Kept([] { return Items({{1710, 5}, {1720, 5}, {1730, 5}}); });
}

// Both branches are references to one type, so the result refers to the kept list and not to a
// temporary copy.
const RewardList& AppConfig::EpisodeBonusRewards() const {
    return IsNewEngine() ? Kept<EpisodeBonusRewardsNew>() : Kept<EpisodeBonusRewardsOld>();
}

const RewardList& AppConfig::EpisodeBonusRewardsGemDripAddition() {
    return Kept([] { return RewardList{GemDrip()}; });
}

const RewardList& AppConfig::GetEpisodeBonusRewards() {
    if (!Experiment792_ArcticGemDrip::Enabled()) {
        return EpisodeBonusRewards();
    }
    // Filled only while empty, so repeated calls do not add the rewards again. The gem drip comes
    // first, and the list keeps the engine's choice from the call that filled it.
    if (_episodeBonusRewards.empty()) {
        _episodeBonusRewards = EpisodeBonusRewardsGemDripAddition();
        std::ranges::copy(EpisodeBonusRewards(), std::back_inserter(_episodeBonusRewards));
    }
    return _episodeBonusRewards;
}

// The reference is not const: a caller that writes through it changes the table itself.
std::vector<RewardList>& AppConfig::DailyBonusRewardsByDay() {
    return Kept([] {
        return std::vector<RewardList>{
            Items({{1301, 250}, {1730, 1}}),
            Items({{1301, 250}, {1710, 1}}),
            Items({{1301, 500}, {1770, 1}}),
            Items({{1301, 500}, {1720, 1}}),
            Items({{1301, 500}, {1750, 1}}),
            Items({{1301, 750}, {1780, 1}}),
            Items({{1301, 1000}, {1210, 1}, {1760, 1}}),
        };
    });
}

AppConfig::GemDripAddition AppConfig::DailyBonusGemDripAddition() {
    return {6, GemDrip()};
}

} // namespace velmora

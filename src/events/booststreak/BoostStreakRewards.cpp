/*
 * Builds the two tables of streak stages, one for each puzzle engine, and Stages picks between
 * them on every call. Each stage lists its whole set of boosts, not just what it adds to the stage
 * below.
 */
#include "events/booststreak/BoostStreakRewards.h"

#include "config/game/TableBuilding.h"
#include "messages/events/BoostStreakMessages.h"

namespace velmora {

using namespace TableBuilding;

namespace {

// Penalty and box both equal the stage number, so taking the penalty off the stage it belongs to
// leaves 0, as 3 - 3.
Ptr<BoostStreakLevelRewardMessage> StreakStage(int level, std::initializer_list<Item> items) {
    const auto stage = Step<BoostStreakLevelRewardMessage>(level, items);
    stage->penalty = level;
    stage->boxID = level;
    return stage;
}

std::vector<Ptr<BoostStreakLevelRewardMessage>> Boost3Rewards_Candy() {
    return {
        StreakStage(1, {{1071, 1}}),
        StreakStage(2, {{1071, 1}, {1072, 1}}),
        StreakStage(3, {{1071, 1}, {1072, 1}, {1073, 1}}),
    };
}

std::vector<Ptr<BoostStreakLevelRewardMessage>> Boost3Rewards_Arctic() {
    return {
        StreakStage(1, {{1651, 1}, {1652, 1}}),
        StreakStage(2, {{1651, 1}, {1652, 1}, {1653, 1}}),
        StreakStage(3, {{1651, 1}, {1652, 1}, {1653, 1}, {1654, 1}}),
    };
}

} // namespace

namespace BoostStreakRewards {

// Callers get a reference, so the chosen table has to outlive the call.
const std::vector<Ptr<BoostStreakLevelRewardMessage>>& Stages() {
    return IsNewEngine() ? Kept<Boost3Rewards_Arctic>() : Kept<Boost3Rewards_Candy>();
}

} // namespace BoostStreakRewards

} // namespace velmora

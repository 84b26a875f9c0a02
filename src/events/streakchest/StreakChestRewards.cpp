/*
 * Holds the twelve-step reward tables of the streak chest, one for the new puzzle engine and one
 * for the other. Steps() picks between them and returns a reference, so callers read a shared
 * table and own nothing.
 */
#include "events/streakchest/StreakChestRewards.h"

#include "config/game/TableBuilding.h"

namespace velmora {

using namespace TableBuilding;

namespace {

using LevelRewards = AppConfig::LevelRewards;

LevelRewards StreakChestRewardsOld() {
    return {
        Step(1, {{1301, 1000}}), Step(2, {{1301, 1000}}), Step(3, {{1040, 1}}),  Step(4, {{1030, 1}}),
        Step(5, {{1010, 1}}),    Step(6, {{1301, 1500}}), Step(7, {{1040, 1}}),  Step(8, {{1030, 1}}),
        Step(9, {{1301, 2000}}), Step(10, {{1010, 1}}),   Step(11, {{1030, 1}}), Step(12, {{1301, 5000}}),
    };
}

LevelRewards StreakChestRewardsNew() {
    return {
        Step(1, {{1301, 2000}}),
        Step(2, {{1301, 3000}, {1720, 3}}),
        Step(3, {{1710, 3}}),
        Step(4, {{1770, 3}}),
        Step(5, {{1730, 3}}),
        Step(6, {{1301, 4000}, {1750, 1}}),
        Step(7, {{1780, 3}}),
        Step(8, {{1760, 3}}),
        Step(9, {{1301, 5000}, {1831, 1}}),
        Step(10, {{1823, 1}}),
        Step(11, {{1750, 5}}),
        Step(12, {{1301, 10000}, {1803, 1}}),
    };
}

} // namespace

namespace StreakChestRewards {

const AppConfig::LevelRewards& Steps() {
    // The engine is asked on every call, so a change of engine changes which table the next call
    // gets, while a reference taken earlier still points to the former one.
    return IsNewEngine() ? Kept<StreakChestRewardsNew>() : Kept<StreakChestRewardsOld>();
}

} // namespace StreakChestRewards

} // namespace velmora

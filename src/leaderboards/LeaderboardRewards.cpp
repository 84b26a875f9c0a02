/*
 * Holds the leaderboards' reward tables in code and picks the one for the engine in use. Each kind
 * of rank prize has two builder functions, and its accessor chooses between them at every call
 * through `IsNewEngine`, so a change of engine shows in the next answer. The accessors hand out
 * references to kept tables, which `LeaderboardSchedule` copies into the events it makes. The
 * qualification functions instead answer a single step at the score to reach.
 */
#include "leaderboards/LeaderboardRewards.h"

#include "config/game/TableBuilding.h"

namespace velmora {

using namespace TableBuilding;

namespace {

using LevelRewards = AppConfig::LevelRewards;

// The boards differ only in the score, 20, 3 or 50; the item and its count are the same for all
// three.
Ptr<LevelRewardMessage> QualificationAt(int score) {
    return Step(score, {{AppConfig::UnlimitedLives1HourItemId, 1}});
}

// Each step is a rank with pairs of item id and count, so {1110, 3} is three of item 1110. This
// table ends at rank 4, the next one at rank 5.
LevelRewards LeaderboardRankRewardsOld() {
    return {
        Step(1, {{1200, 1}, {1110, 3}, {1120, 3}, {1130, 2}, {1040, 1}}),
        Step(2, {{1210, 1}, {1110, 1}, {1120, 2}, {1130, 2}, {1040, 1}}),
        Step(3, {{1110, 2}, {1120, 1}, {1130, 1}, {1040, 1}}),
        Step(4, {{1110, 2}, {1120, 1}}),
    };
}

LevelRewards LeaderboardRankRewardsNew() {
    return {
        Step(1, {{1220, 1}, {1730, 3}, {1710, 3}, {1720, 3}, {1770, 3}, {1750, 1}, {1780, 1}, {1760, 1}}),
        Step(2, {{1200, 1}, {1730, 2}, {1710, 2}, {1720, 2}, {1750, 1}, {1780, 1}}),
        Step(3, {{1210, 1}, {1730, 2}, {1710, 2}, {1720, 2}, {1770, 2}}),
        Step(4, {{1210, 1}, {1730, 1}, {1710, 1}, {1720, 1}, {1770, 1}}),
        Step(5, {{1730, 1}, {1710, 1}, {1720, 1}, {1770, 1}}),
    };
}

LevelRewards LeaderboardTotalWinsRewardsCandy() {
    return {
        Step(1, {{1210, 1}, {1301, 7000}}),
        Step(2, {{1250, 1}, {1301, 4000}}),
        Step(3, {{1301, 3000}}),
    };
}

LevelRewards LeaderboardTotalWinsRewardsArctic() {
    return {
        Step(1, {{1210, 1}, {1710, 1}, {1720, 1}, {1730, 1}, {1750, 1}, {1760, 1}, {1770, 1}, {1780, 1}}),
        Step(2, {{1250, 1}, {1710, 1}, {1720, 1}, {1730, 1}, {1750, 1}}),
        Step(3, {{1710, 1}, {1720, 1}, {1750, 1}}),
    };
}

// Item 1301 grows with the step here, from 2000 to 5000, while in the total-wins table it falls
// from 7000 to 3000. The first step is not the richest in every table.
LevelRewards LeaderboardRoundStreakRewardsCandy() {
    return {
        Step(1, {{1240, 1}, {1301, 2000}}),
        Step(2, {{1250, 1}, {1301, 3000}}),
        Step(3, {{1250, 1}, {1301, 5000}}),
    };
}

LevelRewards LeaderboardRoundStreakRewardsArctic() {
    return {
        Step(1, {{1240, 1}, {1821, 1}, {1750, 1}, {1780, 1}}),
        Step(2, {{1250, 1}, {1803, 1}, {1823, 1}, {1831, 1}, {1760, 1}, {1770, 1}}),
        Step(3, {{1250, 1}, {1710, 1}, {1720, 1}, {1730, 1}, {1750, 1}, {1760, 1}, {1770, 1}, {1780, 1}}),
    };
}

// With one step only, place 2 and below find no prize in this table.
LevelRewards LeaderboardInfiniteEnergyBoostRewardsCandy() {
    return {
        Step(1, {{1210, 1}, {1301, 5000}}),
    };
}

LevelRewards LeaderboardInfiniteEnergyBoostRewardsArctic() {
    return {
        Step(1, {{1710, 1}, {1720, 1}, {1730, 1}, {1750, 1}, {1760, 1}, {1770, 1}, {1780, 1}}),
    };
}

} // namespace

namespace LeaderboardRewards {

Ptr<LevelRewardMessage> TicketQualification() {
    return QualificationAt(20);
}

Ptr<LevelRewardMessage> DropQualification() {
    return QualificationAt(3);
}

Ptr<LevelRewardMessage> ColoredTilesQualification() {
    return QualificationAt(50);
}

// The `const` covers the list, not the messages that its pointers lead to, so a caller that wants
// to change a step must copy it first.
const AppConfig::LevelRewards& Rank() {
    return IsNewEngine() ? Kept<LeaderboardRankRewardsNew>() : Kept<LeaderboardRankRewardsOld>();
}

const AppConfig::LevelRewards& TotalWins() {
    return IsNewEngine() ? Kept<LeaderboardTotalWinsRewardsArctic>() : Kept<LeaderboardTotalWinsRewardsCandy>();
}

const AppConfig::LevelRewards& RoundStreak() {
    return IsNewEngine() ? Kept<LeaderboardRoundStreakRewardsArctic>() : Kept<LeaderboardRoundStreakRewardsCandy>();
}

const AppConfig::LevelRewards& InfiniteEnergyBoost() {
    return IsNewEngine() ? Kept<LeaderboardInfiniteEnergyBoostRewardsArctic>()
                         : Kept<LeaderboardInfiniteEnergyBoostRewardsCandy>();
}

} // namespace LeaderboardRewards

} // namespace velmora

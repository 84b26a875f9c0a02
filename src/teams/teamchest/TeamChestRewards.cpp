/*
 * Keeps two tables of chest levels, one for each puzzle engine, and hands out the one that fits
 * the player. The tables share their targets, 50 to 1200, and differ in rewards, so a new target
 * has to go into both to keep them alike.
 */
#include "teams/teamchest/TeamChestRewards.h"

#include "config/game/TableBuilding.h"
#include "messages/events/TeamChestMessages.h"

namespace velmora {

using namespace TableBuilding;

namespace {

Ptr<TeamChestLevelMessage> TeamChest(int level, int target, std::initializer_list<Item> items) {
    const auto chest = New<TeamChestLevelMessage>();
    chest->level = level;
    chest->target = target;
    chest->reward = Items(items);
    return chest;
}

// Rows run in rising order of level and target, and TeamChestView takes an event's first level as
// the lowest. A target is a team total, not a step: level 3 at 200 lies 80 above level 2.
std::vector<Ptr<TeamChestLevelMessage>> TeamChestLevelsOld() {
    return {
        TeamChest(1, 50, {{1301, 150}}),     TeamChest(2, 120, {{1301, 350}}),  TeamChest(3, 200, {{1301, 550}}),
        TeamChest(4, 300, {{1301, 750}}),    TeamChest(5, 425, {{1301, 1000}}), TeamChest(6, 550, {{1301, 1250}}),
        TeamChest(7, 700, {{1301, 1500}}),   TeamChest(8, 850, {{1301, 1900}}), TeamChest(9, 1000, {{1301, 2400}}),
        TeamChest(10, 1200, {{1301, 3000}}),
    };
}

// Each row states its whole reward, with nothing carried over from the row above: 1770 is in level
// 9 and absent from level 10.
std::vector<Ptr<TeamChestLevelMessage>> TeamChestLevelsNew() {
    return {
        TeamChest(1, 50, {{1210, 1}}),
        TeamChest(2, 120, {{1210, 1}, {1720, 2}}),
        TeamChest(3, 200, {{1210, 1}, {1720, 2}, {1710, 2}}),
        TeamChest(4, 300, {{1210, 1}, {1720, 2}, {1710, 2}, {1760, 2}}),
        TeamChest(5, 425, {{1210, 1}, {1720, 2}, {1710, 2}, {1760, 2}, {1301, 1000}, {1730, 2}}),
        TeamChest(6, 550, {{1210, 1}, {1720, 2}, {1710, 2}, {1760, 2}, {1301, 1000}, {1730, 2}, {1770, 2}}),
        TeamChest(7, 700, {{1210, 1}, {1720, 2}, {1710, 2}, {1760, 2}, {1301, 1000}, {1730, 2}, {1770, 4}, {1750, 2}}),
        TeamChest(
            8, 850,
            {{1210, 1}, {1720, 2}, {1710, 2}, {1760, 2}, {1301, 1000}, {1730, 2}, {1770, 4}, {1750, 2}, {1832, 1}}),
        TeamChest(9, 1000,
                  {{1210, 1},
                   {1720, 2},
                   {1710, 2},
                   {1760, 2},
                   {1301, 3000},
                   {1730, 2},
                   {1770, 4},
                   {1750, 2},
                   {1832, 1},
                   {1821, 1}}),
        TeamChest(10, 1200,
                  {{1210, 1},
                   {1720, 2},
                   {1710, 2},
                   {1760, 2},
                   {1301, 3000},
                   {1730, 6},
                   {1750, 2},
                   {1832, 1},
                   {1823, 1},
                   {1803, 1}}),
    };
}

} // namespace

namespace TeamChestRewards {

// Asks for the engine at each call. The result is a reference, so the tables have to outlive the
// call, and callers share the level objects in them.
const std::vector<Ptr<TeamChestLevelMessage>>& Levels() {
    return IsNewEngine() ? Kept<TeamChestLevelsNew>() : Kept<TeamChestLevelsOld>();
}

AppConfig::GemDripAddition GemDripAddition() {
    return {10, GemDrip()};
}

} // namespace TeamChestRewards

} // namespace velmora

/*
 * Tests the managers that list the rooms, price their cells and copy a room so that it can be
 * played again. AddRoom fills the context with the rooms on offer and Hold gives the player
 * progress in them; a manager's answer depends on both. Flags, experiments and caps set partway
 * through a test stay on for the checks after them, so the order of the lines matters.
 */
#include "config/player/PlayerExpansions.h"
#include "home/rooms/ExpansionCostManager.h"
#include "home/rooms/ExpansionOrderManager.h"
#include "home/rooms/RepeatedExpansionManager.h"
#include "messages/user/UserFlags.h"
#include "messages/user/UserStateMessage.h"
#include "support/PlayerFixture.h"

namespace velmora::test {
namespace {

using RoomManagersTest = PlayerFixture;
using Ids = std::vector<int64_t>;

// Reduces the list to ids, so that one comparison covers both the rooms and their order.
Ids Listed(bool showAll) {
    Ids ids;
    for (const auto& room : ExpansionOrderManager::Instance().GetExpansionList(showAll)) {
        ids.push_back(room->id);
    }
    return ids;
}

TEST_F(RoomManagersTest, TheListShowsDoneThenStartedThenSevenToCome) {
    for (int64_t id : {99, 1, 51, 3, 301, 302, 303, 304, 305, 306, 307, 308, 309}) {
        AddRoom(id);
    }
    Hold(301);
    Hold(3, true);
    Hold(1, true);
    // The player holds a room that the context lacks; it gets no place in the list and is only
    // logged.
    Hold(777);
    // Two done rooms, the started 301, seven to come from 302 to 308, and 99 closing the list. 309
    // would be the eighth to come and is cut.
    EXPECT_EQ(Listed(false), (Ids{3, 1, 301, 302, 303, 304, 305, 306, 307, 308, 99}));
    EXPECT_EQ(Listed(true).size(), 12u);
    EXPECT_TRUE(Logged("Player has progress in room 777"));
}

TEST_F(RoomManagersTest, TheCostScheduleFollowsTheRoomsPlace) {
    AppConfig::SetEditorInt("DEBUG_PORTRAIT_MODE", int(PortraitMode::V2_7));
    // Every room is both offered and held, so the room at place n has the id 600 + n.
    for (int64_t id = 601; id <= 880; ++id) {
        AddRoom(id);
        Hold(id);
    }
    for (int tier : {1, 2, 3, 4, 5, 6, 11, 12, 13}) {
        context->itemCostSchedule[Concat("a", tier)] = {1};
    }
    const auto keyOf = [](int place) {
        return ExpansionCostManager::Instance().GetExpansionItemCostScheduleKey(600 + place);
    };
    // Places 158 and 159 lie on either side of a step, which pins the exact place where a5 gives
    // way to a6.
    for (const auto& [place, key] :
         {std::pair(1, "a1"), {4, "a4"}, {158, "a5"}, {159, "a6"}, {174, "e5"}, {248, "a11"}, {270, "a12"}}) {
        EXPECT_EQ(keyOf(place), key) << place;
    }
    SetSavedFlag(UserFlags::ExpansionCostSchedule10Migrated, true);
    // The same place gave a12 before the flag was set.
    EXPECT_EQ(keyOf(270), "a13");
    Join(Experiment811_MoreGradualExpansionCost::Instance(), 2);
    EXPECT_EQ(keyOf(10), "a3");
    saved->cappedCostExpansionCount = 5;
    // With the cap at 5, place 12 gets a lower tier than place 10 got without it.
    EXPECT_EQ(keyOf(12), "a2");
}

TEST_F(RoomManagersTest, AShortListOfRoomsCostsTheSameOnATabletAsOnAPhone) {
    for (int64_t id : {462, 463, 464, 465, 466, 467, 468, 99}) {
        AddRoom(id);
        Hold(id);
    }
    for (int tier = 1; tier <= 5; ++tier) {
        context->itemCostSchedule[Concat("a", tier)] = {tier};
    }
    SetSavedFlag(UserFlags::ExpansionCostSchedule10Migrated, true);
    // The rooms and the schedule stay the same in both passes, so a difference in the keys could
    // come only from the screen's shape.
    for (PortraitMode shape : {PortraitMode::V2_7, PortraitMode::Disabled}) {
        AppConfig::SetEditorInt("DEBUG_PORTRAIT_MODE", int(shape));
        std::vector<std::string> keys;
        for (int64_t id = 462; id <= 466; ++id) {
            keys.push_back(ExpansionCostManager::Instance().GetExpansionItemCostScheduleKey(id));
        }
        EXPECT_EQ(keys, (std::vector<std::string>{"a1", "a2", "a3", "a4", "a5"})) << int(shape);
    }
}

TEST_F(RoomManagersTest, CostsAreSpreadOverTheCellsFromTheCheapest) {
    const auto room = AddRoom(301, {1, 1, 1, 1, 1});
    room->cells[301001]->cost = 500;
    context->itemCostSchedule["e5"] = {750, 1500, 2250};
    const auto costs = [&] {
        UserRooms().FixExpansion(301);
        std::vector<int> all;
        for (const auto& [id, cell] : room->cells) {
            all.push_back(cell->cost);
        }
        return all;
    };
    // The first cell was the dearest, at 500, so it is ranked last. From the cheapest, the five
    // cells get 750, 750, 1500, 2250 and 2250.
    EXPECT_EQ(costs(), (std::vector{2250, 750, 750, 1500, 2250}));
    Join(Experiment809_NewGemEconomy::Instance(), 2);
    // The ranking is unchanged and each price is a 750th of the former: 2250 becomes 3.
    EXPECT_EQ(costs(), (std::vector{3, 1, 1, 2, 3}));
}

TEST_F(RoomManagersTest, ARepeatIsACopyUnderTheFirstFreeId) {
    RepeatedExpansionManager& repeats = RepeatedExpansionManager::Instance();
    AddRoom(1050, {1, 1})->cells[1050002]->parentIds = {1050001};
    for (int64_t id : {101050, 201050, 401050, 101051}) {
        Hold(id);
    }
    // A copy's id is a multiple of 100000 plus the room's id. The first, second and fourth are
    // taken, so the gap at 301050 is used.
    EXPECT_EQ(repeats.CreateNewExpansionClone(1050, RepeatedExpansionManager::SubFeature::None), 301050);
    // The copy's parent ids must point at its own cells, while the original's stay as they were.
    EXPECT_EQ(context->expansions.at(301050)->cells.at(301050002)->parentIds, Ids{301050001});
    EXPECT_EQ(context->expansions.at(1050)->cells.at(1050002)->parentIds, Ids{1050001});

    // Rooms are rebuilt from the ids the player holds: 401050 has its original 1050 to copy, while
    // 101051 would need room 1051, which was not added.
    repeats.UpdateContextExpansions();
    EXPECT_TRUE(context->expansions.contains(401050));
    EXPECT_TRUE(Logged("CreateContextExpansion(101051) -- Expansion missing for now"));
}

} // namespace
} // namespace velmora::test

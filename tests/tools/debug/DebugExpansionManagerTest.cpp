#include "tools/debug/DebugExpansionManager.h"

#include "app/content/AppContext.h"
#include "core/extensions/DictionaryExtensions.h"
#include "home/rooms/ExpansionOrderManager.h"
#include "messages/content/ExpansionMessage.h"
#include "support/GameFixture.h"

#include <gtest/gtest.h>

namespace velmora::test {
namespace {

class DebugExpansionManagerTest : public GameFixture {
protected:
    static DebugExpansionManager& Manager() { return DebugExpansionManager::Instance(); }
    static Ptr<ExpansionMessage> Room() { return App::User().Expansion(); }

    static std::vector<int> Options(const ExpansionMessage& room) {
        std::vector<int> options;
        for (const auto& [cellId, cell] : room.cells) {
            options.push_back(App::User().GetCellOption(cellId));
        }
        return options;
    }

    static bool IsComplete(int64_t id) {
        const Ptr<UserExpansionMessage> record = GetValueOrDefault(App::User().Expansions(), id, nullptr);
        return record && record->completedAllCells;
    }

    /// The rooms in the order that the manager completes them.
    static std::vector<int64_t> Sequence() {
        std::vector<int64_t> ids;
        for (const Ptr<ExpansionMessage>& room : ExpansionOrderManager::Instance().GetExpansionList(true)) {
            if (room->id != 99 && !room->IsSecondary()) {
                ids.push_back(room->id);
            }
        }
        return ids;
    }
};

TEST_F(DebugExpansionManagerTest, CompletingARoomShortOfItsEndLeavesItsLastCellOpen) {
    const Ptr<ExpansionMessage> room = Room();
    ASSERT_GT(room->cells.size(), 1U);
    Manager().DebugCompleteRoom(room, false);
    const std::vector<int> options = Options(*room);
    EXPECT_EQ(std::ranges::count(options, 0), 1);
    EXPECT_EQ(options.back(), 0);
    EXPECT_FALSE(IsComplete(room->id));
    EXPECT_TRUE(App::User().DebugUser());

    Manager().DebugCompleteRoom(room, true);
    EXPECT_TRUE(IsComplete(room->id));
}

TEST_F(DebugExpansionManagerTest, ChoosingAnOptionKeepsOpenCellsOpenWhileChoosingItForAllFillsThem) {
    const Ptr<ExpansionMessage> room = Room();
    const int64_t first = room->cells.begin()->first;
    App::User().SetCellOption(first, 1, true);
    Manager().DebugChooseOption(room, 2);
    std::vector<int> options = Options(*room);
    EXPECT_EQ(options.front(), 2);
    EXPECT_EQ(std::ranges::count(options, 0), std::ssize(options) - 1);

    Manager().DebugChooseAllOption(room, 3);
    options = Options(*room);
    EXPECT_EQ(std::ranges::count(options, 3), std::ssize(options));
    Manager().DebugResetRoom(room);
    EXPECT_EQ(std::ranges::count(Options(*room), 0), std::ssize(options));
}

TEST_F(DebugExpansionManagerTest, UndoingWithNothingRecordedRemovesTheHighestNumberedChosenCell) {
    const Ptr<ExpansionMessage> room = Room();
    ASSERT_GE(room->cells.size(), 3U);
    auto cell = room->cells.begin();
    const int64_t first = cell->first;
    const int64_t third = std::next(cell, 2)->first;
    App::User().SetCellOption(third, 1, true);
    App::User().SetCellOption(first, 1, true);
    Manager().DebugUndoLastCell();
    EXPECT_EQ(App::User().GetCellOption(third), 0);
    EXPECT_EQ(App::User().GetCellOption(first), 1);
}

TEST_F(DebugExpansionManagerTest, SettingARoomCompletesTheRoomsBeforeItAndTenStandsForTheWholeOrder) {
    const std::vector<int64_t> order = Sequence();
    ASSERT_GE(order.size(), 3U);
    Manager().DebugSetRoom(3);
    EXPECT_TRUE(IsComplete(order[0]));
    EXPECT_TRUE(IsComplete(order[1]));
    EXPECT_FALSE(IsComplete(order[2]));

    Manager().DebugSetRoom(10);
    EXPECT_TRUE(std::ranges::all_of(order, IsComplete));
}

} // namespace
} // namespace velmora::test

/*
 * Drives the debug manager's shortcuts for completing, resetting and undoing rooms, and checks the
 * result in the player's own records. Cells are judged by their chosen option, where 0 means still
 * open, and rooms by the completed flag on their record. The first tests change state and read it
 * back at once. The furniture room tests also advance the driver, because pieces are drawn over
 * time behind a busy dialog.
 */
#include "tools/debug/DebugExpansionManager.h"

#include "app/content/AppContext.h"
#include "config/player/PlayerAccount.h"
#include "config/player/PlayerCells.h"
#include "config/player/PlayerExpansions.h"
#include "core/extensions/DictionaryExtensions.h"
#include "engine/core/Strings.h"
#include "home/HomeRoom.h"
#include "home/rooms/ExpansionOrderManager.h"
#include "lte/LTEManager.h"
#include "lte/diy/DIYManager.h"
#include "lte/diy/DIYThumbnails.h"
#include "messages/content/DIYMessages.h"
#include "messages/content/ExpansionMessage.h"
#include "messages/lte/LTEMessages.h"
#include "messages/user/UserExpansionMessage.h"
#include "support/GameFixture.h"
#include "ui/views/ViewManager.h"

#include <gtest/gtest.h>

namespace velmora::test {
namespace {

class DebugExpansionManagerTest : public GameFixture {
protected:
    static DebugExpansionManager& Manager() { return DebugExpansionManager::Instance(); }
    static Ptr<ExpansionMessage> Room() { return UserRooms().Expansion(); }

    // Options come in the order of the room's cell map, so the front belongs to its first cell and
    // the back to its last.
    static std::vector<int> Options(const ExpansionMessage& room) {
        std::vector<int> options;
        for (const auto& [cellId, cell] : room.cells) {
            options.push_back(UserCells().GetCellOption(cellId));
        }
        return options;
    }

    // A room that the player has no record of counts as not complete.
    static bool IsComplete(int64_t id) {
        const Ptr<UserExpansionMessage> record = GetValueOrDefault(UserRooms().Expansions(), id, nullptr);
        return record && record->completedAllCells;
    }

    /// A furniture event of the content on the workshop's first room, from that local date for a week.
    static void AddFurnitureEvent(int64_t id, std::string date) {
        auto event = New<LTEMessage>();
        event->id = id;
        event->expansionId = kWorkshop;
        event->localStartDate = std::move(date);
        event->localDays = 7;
        event->currencyCode = "blue";
        event->gameMode = LTEGameMode::Drop;
        // The content's whole list is replaced, so this event is the one that the manager can
        // find.
        App::Context()->limitedTimeEpisodes = {event};
    }

    // The dialog is looked for by name in the text that lists the active views.
    static bool Busy() {
        return ViewManager::Main()->GetAllActiveViewNames().find("ProcessingViewDialog") != std::string::npos;
    }

    static constexpr int64_t kWorkshop = 2001;

    /// The rooms in the order that the manager completes them.
    static std::vector<int64_t> Sequence() {
        std::vector<int64_t> ids;
        for (const Ptr<ExpansionMessage>& room : ExpansionOrderManager::Instance().GetExpansionList(true)) {
            // Room 99 and secondary rooms are in the list but are not steps of their own, so
            // counting them would shift the positions that the tests use.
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
    // Exactly one cell is open and it is the last, so the cells before it must have been filled.
    EXPECT_EQ(std::ranges::count(options, 0), 1);
    EXPECT_EQ(options.back(), 0);
    EXPECT_FALSE(IsComplete(room->id));
    // Using the shortcut also marks the account as a debug user.
    EXPECT_TRUE(UserAccount().DebugUser());

    Manager().DebugCompleteRoom(room, true);
    EXPECT_TRUE(IsComplete(room->id));
}

TEST_F(DebugExpansionManagerTest, ChoosingAnOptionKeepsOpenCellsOpenWhileChoosingItForAllFillsThem) {
    const Ptr<ExpansionMessage> room = Room();
    const int64_t first = room->cells.begin()->first;
    // One cell is given option 1 beforehand, so the next call has a chosen cell to change and open
    // cells to leave alone.
    UserCells().SetCellOption(first, 1, true);
    Manager().DebugChooseOption(room, 2);
    std::vector<int> options = Options(*room);
    EXPECT_EQ(options.front(), 2);
    // Every cell but the first is still at 0. The signed size matches the signed result of count.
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
    // The third cell is set before the first, so the order of time and the order of ids disagree.
    // The undo must take the third, which shows that it goes by id when it has no record.
    UserCells().SetCellOption(third, 1, true);
    UserCells().SetCellOption(first, 1, true);
    Manager().DebugUndoLastCell();
    EXPECT_EQ(UserCells().GetCellOption(third), 0);
    EXPECT_EQ(UserCells().GetCellOption(first), 1);
}

TEST_F(DebugExpansionManagerTest, SettingARoomCompletesTheRoomsBeforeItAndTenStandsForTheWholeOrder) {
    const std::vector<int64_t> order = Sequence();
    ASSERT_GE(order.size(), 3U);
    // The number is a position counted from 1, and the room at that position is left open: 3
    // completes the entries at index 0 and 1.
    Manager().DebugSetRoom(3);
    EXPECT_TRUE(IsComplete(order[0]));
    EXPECT_TRUE(IsComplete(order[1]));
    EXPECT_FALSE(IsComplete(order[2]));

    // Ten completes the whole order, however many rooms the content has, the last one included.
    Manager().DebugSetRoom(10);
    EXPECT_TRUE(std::ranges::all_of(order, IsComplete));
}

TEST_F(DebugExpansionManagerTest,
       FinishingTheFurnitureRoomsStartsACurrentEventCompletesItsRoomAndGivesAndDrawsItsPiece) {
    AddFurnitureEvent(31, "LD:2020-01-01");
    // The room in play is noted first, since the work ends by loading the home again and must come
    // back to the same room.
    const int64_t before = UserRooms().ActiveExpansionID();
    Manager().DebugCompleteAllDIYs(false);
    // The event, the completed room and the owned piece are expected within this half second; the
    // drawing is waited for separately below.
    driver.Advance(0.5);
    EXPECT_TRUE(LTEManager::Instance().UserLTEs().contains(31)) << "the event is the player's";
    EXPECT_TRUE(IsComplete(kWorkshop));
    EXPECT_TRUE(DIYManager::Instance().UserOwnsDIYItem(kWorkshop)) << "its piece is given";

    // The pictures may be checked only after the dialog has gone, because it stays up while the
    // piece is drawn.
    driver.WaitUntil([] { return !Busy(); }, "the piece drawn, and the busy dialog gone");
    const Ptr<DIYItemMessage> piece = DIYManager::CatalogueItem(kWorkshop);
    ASSERT_TRUE(piece);
    EXPECT_TRUE(DIYThumbnails::HasLarge(*piece) && DIYThumbnails::HasSmall(*piece));
    driver.WaitUntil([] { return HomeRoomLoaded(); }, "the home again");
    EXPECT_EQ(HomeRoomId(), before) << "in the room being played";
}

// An event still to come is left as it is, and the busy dialog goes at once.
TEST_F(DebugExpansionManagerTest, WithNoFurnitureRoomToFinishTheBusyDialogClosesAtOnce) {
    AddFurnitureEvent(32, "LD:2030-01-01");
    Manager().DebugCompleteAllDIYs(false);
    // With nothing to draw, one second is enough for the dialog to have closed.
    driver.Advance(1);
    EXPECT_FALSE(Busy());
    EXPECT_FALSE(LTEManager::Instance().UserLTEs().contains(32));
    EXPECT_FALSE(IsComplete(kWorkshop));
}

} // namespace
} // namespace velmora::test

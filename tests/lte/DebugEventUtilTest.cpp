/*
 * Drives the debug tools that make limited-time events, for one room or for the whole content at
 * once, and reads back what they leave in two places: the definition in the app context's
 * `limitedTimeEpisodes` and the player's record among the saved events. A made event's id is its
 * room's id plus a fixed offset, and that id pairs a definition with its record. Events that the
 * fixture adds beforehand act as the player's own, and the tools are expected to replace them
 * rather than add to them.
 */
#include "lte/DebugEventUtil.h"
#include "config/player/AppUser.h"

#include "app/content/AppContext.h"
#include "config/player/CompletedTutorials.h"
#include "config/player/PlayerExpansions.h"
#include "config/player/PlayerLevel.h"
#include "config/player/Tutorials.h"
#include "core/extensions/DictionaryExtensions.h"
#include "lte/LTE.h"
#include "lte/LTEManager.h"
#include "messages/content/ExpansionMessage.h"
#include "messages/lte/LTEMessages.h"
#include "support/GameFixture.h"
#include "tools/debug/DebugLevels.h"

#include <gtest/gtest.h>

namespace velmora::test {
namespace {

class DebugEventUtilTest : public GameFixture {
protected:
    /// A running event of the content on these rooms, which the player has a record of.
    static void AddCurrentEvent(int64_t id, int64_t room, int64_t part2) {
        auto event = New<LTEMessage>();
        event->id = id;
        event->expansionId = room;
        event->part2ExpansionId = part2;
        event->localStartDate = "LD:2026-12-29";
        event->localDays = 7;
        event->currencyCode = "pink";
        App::Context()->limitedTimeEpisodes.push_back(event);
        auto record = New<UserLTEMessage>();
        record->lteId = id;
        record->expansions = {room};
        // A one-part event passes 0 and its record lists one room; event 7 on 1001 and 1002 gets
        // {1001, 1002}.
        if (part2 > 0) {
            record->expansions.push_back(part2);
        }
        // Saved under the same id as the definition, the key by which `Record` looks it up.
        App::User().Saved(kSavedLTEs)[id] = record;
    }

    // An id without a record gives an empty pointer, so the tests assert on the result before they
    // read it.
    static Ptr<UserLTEMessage> Record(int64_t eventId) {
        return GetValueOrDefault(LTEManager::Instance().UserLTEs(), eventId);
    }
};

TEST_F(DebugEventUtilTest, AFurnitureRoomsEventIsMadeInItsCurrencyAndModeStartedAndTakesThePlaceOfTheContentsEvents) {
    ASSERT_TRUE(ExpansionMessage::IsDIY(2350));
    ASSERT_FALSE(UserRooms().HasExpansion(DebugEventUtil::kFirstDIYRoom));
    const Ptr<LTE> made = DebugEventUtil::CreateSingleLTE(2350, 0, 0, "LD:2026-12-29", 3);
    ASSERT_TRUE(made);
    // Room 2350 becomes event 1002350, and no other definition may stay beside it.
    EXPECT_EQ(made->id, 2350 + 1000000);
    EXPECT_TRUE(made->IsDIY());
    ASSERT_EQ(App::Context()->limitedTimeEpisodes.size(), 1U);
    const Ptr<LTEMessage> event = App::Context()->limitedTimeEpisodes[0];
    EXPECT_EQ(event->id, made->id);
    EXPECT_EQ(event->currencyCode, "blue");
    EXPECT_EQ(event->gameMode, LTEGameMode::Drop);
    EXPECT_EQ(event->localDays, 3);
    const Ptr<UserLTEMessage> record = Record(made->id);
    ASSERT_TRUE(record) << "the player has started it";
    EXPECT_EQ(record->startLevel, PlayerLevel());
    EXPECT_EQ(record->tickets, 0) << "with no tickets given";
    EXPECT_TRUE(UserRooms().HasExpansion(DebugEventUtil::kFirstDIYRoom)) << "the first furniture room comes with it";
    EXPECT_TRUE(HasCompletedTutorial(Tutorials::DIYQuestIcon));
}

TEST_F(DebugEventUtilTest, APlainRoomsEventKeepsThePinkCurrencyAndItsRoundsOfPlay) {
    const int64_t room = UserRooms().ExpansionID();
    ASSERT_FALSE(ExpansionMessage::IsDIY(room));
    DebugEventUtil::CreateSingleLTE(room, 0, 0, "LD:2026-12-29", 3);
    const Ptr<LTEMessage> event = App::Context()->limitedTimeEpisodes.at(0);
    EXPECT_EQ(event->currencyCode, "pink");
    EXPECT_EQ(event->gameMode, LTEGameMode::Regular);
}

// Two current events on the chalet, one from its lounge on to its loft and one from the loft: the chalet is made once,
// from its lounge. Every other limited-time room of the content follows, each started with the tools' tickets.
TEST_F(DebugEventUtilTest, EveryEventRoomIsMadeOnceFromThePlayersEventsThenTheContentsOtherRoomsWithTickets) {
    DebugLevels::SetLevel(LTEManager::MinLevel);
    // 1002 is named twice, as the second part of event 7 and as the first of event 8, so a tool
    // that went through the events without noting the rooms already used would make it twice.
    AddCurrentEvent(7, 1001, 1002);
    AddCurrentEvent(8, 1002, 0);
    ASSERT_EQ(LTEManager::Instance().LTEs().size(), 2U);

    const Ptr<LTE> last = DebugEventUtil::CreateAllLTEs("LD:2026-12-29", 3);

    // The order counts: the player's room comes first, then the content's rooms in the order
    // `expansions` is walked. 1002 is left out, since the event on 1001 covers it as its second
    // part.
    std::vector<int64_t> expected{1001};
    for (const auto& [id, room] : App::Context()->expansions) {
        if (ExpansionMessage::IsLTE(id) && id != 1001 && id != 1002) {
            expected.push_back(id);
        }
    }
    std::vector<int64_t> made;
    for (const Ptr<LTEMessage>& event : App::Context()->limitedTimeEpisodes) {
        made.push_back(event->expansionId);
        EXPECT_EQ(event->id, event->expansionId + DebugEventUtil::kEventIdOffset);
        EXPECT_EQ(event->currencyCode, ExpansionMessage::IsDIY(event->expansionId) ? "silver" : "pink");
        const Ptr<UserLTEMessage> record = Record(event->id);
        ASSERT_TRUE(record) << event->expansionId;
        EXPECT_EQ(record->tickets, DebugEventUtil::kDebugTickets) << event->expansionId;
    }
    EXPECT_EQ(made, expected);
    EXPECT_EQ(App::Context()->limitedTimeEpisodes.front()->part2ExpansionId, 1002) << "the lounge leads on to the loft";
    ASSERT_TRUE(last);
    EXPECT_EQ(last->expansionId, expected.back());
}

} // namespace
} // namespace velmora::test

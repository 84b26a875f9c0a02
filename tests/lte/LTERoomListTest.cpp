/*
 * Checks which event rooms the room list offers, in what order, and which one it selects. Tests
 * add events, the player's records of them and held rooms through the fixture, then build the list
 * afresh for each check, so a change made halfway shows in the next one.
 */
#include "lte/LTERoomList.h"
#include "lte/LTE.h"
#include "lte/LTEFixture.h"
#include "messages/content/ExpansionMessage.h"
#include "messages/lte/LTEMessages.h"

namespace velmora::test {
namespace {

class LTERoomListTest : public LTEFixture {
protected:
    /// The listed rooms, in order, and the selected one (0 for none).
    static std::pair<std::vector<int64_t>, int64_t> Listed() {
        const LTERoomList::Listing listing = LTERoomList::Build();
        std::vector<int64_t> rooms;
        for (const LTEExpansionCombo& combo : listing.rooms) {
            rooms.push_back(combo.expansion->id);
        }
        // A negative selection means none and is turned into 0 before it can be used as an index.
        return {rooms, listing.selected >= 0 ? rooms[size_t(listing.selected)] : 0};
    }

    /// A past event of a week in January, on one room, that the player took part in.
    void AddPastEvent(int64_t id, int64_t room, int day, bool owned, bool done) {
        AddEvent(id, room, Format("LD:2027-01-{0:02}", day), 7);
        // The record's start is made to match the event's date: day 1 gives 59 days before 1
        // March, which is 1 January, as 2027 has 28 days in February.
        AddRecord(id, {room}, kMarch1 - (60 - day) * kDay);
        if (owned) {
            Hold(room, done);
        }
    }
};

TEST_F(LTERoomListTest, ARunningEventListsItsNextPartOnceThePartBeforeIsDoneAndSelectsItsLast) {
    AddEvent(1, 1001, "LD:2027-03-01", 7, 1002);
    AddRecord(1, {1001, 1002}, kMarch1);
    EXPECT_EQ(Listed(), std::pair(std::vector<int64_t>{1001}, int64_t(1001)));

    // Finishing 1001 is the only change, so it alone brings in 1002 and moves the selection there.
    Hold(1001, true);
    EXPECT_EQ(Listed(), std::pair(std::vector<int64_t>{1001, 1002}, int64_t(1002)));
}

TEST_F(LTERoomListTest, PastEventsListTheOwnedRoomsThatAreFinishedAndAtMostTwoUnfinishedOnesTheLatestFirst) {
    AddPastEvent(11, 1011, 1, true, false);
    AddPastEvent(12, 1012, 4, true, false);
    AddPastEvent(13, 1013, 7, true, false);
    AddPastEvent(14, 1014, 2, true, true);
    AddPastEvent(15, 1015, 10, false, false);
    // Of the three unfinished rooms, 1011 is the oldest and drops out. The finished 1014 takes
    // none of the two places, and 1015 is left out because it is not owned. What remains runs from
    // 2 to 4 to 7 January.
    EXPECT_EQ(Listed().first, (std::vector<int64_t>{1014, 1012, 1013})) << "by the events' start";

    kSavedUnlockedLTEs.Of(saved).push_back(11);
    // 1011 returns without pushing out 1012 or 1013, so a bought room does not use up a place
    // either. It comes first because its event began on 1 January.
    EXPECT_EQ(Listed().first, (std::vector<int64_t>{1011, 1014, 1012, 1013})) << "a bought room always shows";
}

TEST_F(LTERoomListTest, ARoomOfTwoEventsIsListedOnceForTheLaterEvent) {
    AddPastEvent(21, 1021, 1, true, true);
    AddEvent(22, 1021, "LD:2027-03-01", 7);
    AddRecord(22, {1021}, kMarch1);
    // The listing is built directly here because Listed returns only room ids, and the point is
    // which event the single entry belongs to.
    const LTERoomList::Listing listing = LTERoomList::Build();
    ASSERT_EQ(listing.rooms.size(), 1u);
    EXPECT_EQ(listing.rooms[0].lte->id, 22);
}

} // namespace
} // namespace velmora::test

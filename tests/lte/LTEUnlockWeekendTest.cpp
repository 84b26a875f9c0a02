/*
 * Checks which past limited-time events a special weekend opens again, how the open events share
 * one pool of tickets, and how copies of old events are numbered and rebuilt. The fixture puts one
 * three-day weekend into the list behind LTEUnlockEvents() and sets the clock an hour into it. A
 * test then adds past events and the player's records, calls UnlockIfNeeded or ShowPopupsIfNeeded,
 * and reads the outcome from the record under kSavedUnlockLTE. The order matters: UnlockIfNeeded
 * chooses from what is there when it is called, so events and records come first.
 */
#include "config/player/AppUser.h"
#include "config/player/PlayerTutorials.h"
#include "core/collections/Contributions.h"
#include "events/scheduler/EventsTabEvent.h"
#include "home/rooms/RepeatedExpansionManager.h"
#include "leaderboards/LeaderboardEvent.h"
#include "leaderboards/LeaderboardManager.h"
#include "lte/LTE.h"
#include "lte/LTEFixture.h"
#include "lte/LTEManager.h"
#include "lte/LTEUnlockEvents.h"
#include "lte/LTEUnlockManager.h"
#include "lte/RepeatedLTEManager.h"
#include "messages/leaderboards/LeaderboardMessages.h"
#include "messages/lte/LTEMessages.h"

namespace velmora::test {
namespace {

// Five days after 1 March is 6 March, the same day that SetUp writes as the weekend's local start.
// The two must change together, or the clock would no longer stand inside the weekend.
constexpr int64_t kWeekendStart = kMarch1 + 5 * kDay;
// 400 days is more than a year, so a finished event with this start is old enough to come back as
// a copy, while one from 100 days ago is not.
constexpr int64_t kLongAgo = kMarch1 - 400 * kDay;

/// A weekend of limited-time rooms from 6 to 8 March, and the player an hour into it.
class LTEUnlockWeekendTest : public LTEFixture {
protected:
    void SetUp() override {
        LTEFixture::SetUp();
        auto weekend = New<LTEUnlockEventMessage>();
        weekend->id = 50;
        weekend->localStartDate = "LD:2027-03-06";
        // Three days from 6 March end with 8 March, so a clock at kWeekendStart + 4 * kDay stands
        // a full day past the weekend.
        weekend->localDays = 3;
        weekend->eventType = EnumName(LTEUnlockEventType::LTE);
        // Assigns the whole list, so a test begins with this weekend alone; a test that needs a
        // second one appends to it.
        LTEUnlockEvents() = {weekend};
        At(kWeekendStart + kHour);
    }

    void TearDown() override {
        // The list and the manager's state are reached through static calls and outlive the test
        // object. Left as they are, this weekend would still be there for the next test in the
        // same process.
        LTEUnlockEvents().clear();
        LTEUnlockManager::Reset();
        LTEFixture::TearDown();
    }

    /// A past event that began `daysBefore` days before 1 March.
    Ptr<LTEMessage> AddPast(int64_t id, int64_t room, int daysBefore) {
        // The event gets no date text and no length here; the two times are written as numbers
        // instead and span seven days. With daysBefore 5 it runs from 24 February to 3 March, so
        // even the latest past event used here is over before the weekend.
        const Ptr<LTEMessage> event = AddEvent(id, room, "", 0);
        event->startTime = int(kMarch1 - daysBefore * kDay);
        event->endTime = int(event->startTime + 7 * kDay);
        return event;
    }

    /// That event, played by the player and left unfinished, or finished.
    void Played(int64_t id, int64_t room, int daysBefore, bool done = false) {
        AddPast(id, room, daysBefore);
        // The record takes the same start as the event, so sorting by either gives the same order.
        AddRecord(id, {room}, kMarch1 - daysBefore * kDay);
        Hold(room, done);
    }

    static std::vector<int64_t> Unlocked() {
        // The ids come in the order in which the saved map is walked, and the tests read that as
        // the order of opening. An expected {3, 2, 1, 8, 5} is sorted by neither id nor room, so
        // the map has to keep the order of insertion.
        std::vector<int64_t> ids;
        for (const auto& [id, entry] : App::User().Saved(kSavedUnlockLTE)->unlockedLTEs) {
            ids.push_back(id);
        }
        return ids;
    }
};

TEST_F(LTEUnlockWeekendTest, ThreeUnfinishedEventsOpenWithTwoUnplayedOnesAndShareOnePoolOfTickets) {
    Played(1, 1001, 60);
    Played(2, 1002, 40);
    Played(3, 1003, 20);
    // Finished ten days before 1 March: too late to count as unfinished and too recent to be
    // copied, so event 9 must not appear among the opened ones.
    Played(9, 1009, 10, true);
    AddPast(4, 1004, 50);
    AddPast(5, 1005, 30);
    AddPast(6, 1006, 25);
    // Shares room 1006 with event 6 but began ten days later, so event 8 is the one that opens for
    // that room and event 6 is passed over.
    AddPast(8, 1006, 15);
    AddPast(10, 1010, 5);
    // Event 10 is the latest of the unplayed ones, at five days before 1 March. Without a season
    // on its room it would be expected ahead of event 8.
    context->GetExpansion(1010)->lteSeason = "winter";

    LTEUnlockManager::UnlockIfNeeded();
    const Ptr<UserLTEUnlockEventMessage> record = kSavedUnlockLTE.Of(saved);
    ASSERT_TRUE(record);
    EXPECT_TRUE(record->isInitialized);
    // The unfinished events began 20, 40 and 60 days before 1 March, which gives 3, 2, 1. Two
    // places go to unplayed events, again by the latest start: 8 at 15 days and 5 at 30. Event 4,
    // at 50 days, has to wait.
    EXPECT_EQ(Unlocked(), (std::vector<int64_t>{3, 2, 1, 8, 5}))
        << "the unfinished latest first, then the latest unplayed, one of two on a room, none of a season";
    EXPECT_EQ(record->initialIncompleteCount, 3);
    EXPECT_EQ(record->initialUnstartedCount, 2);
    EXPECT_EQ(record->initialDuplicateCount, 0);

    const Ptr<LTE> first = Manager().GetLTE(1);
    const Ptr<LTE> unplayed = Manager().GetLTE(8);
    ASSERT_TRUE(first && unplayed);
    EXPECT_EQ(unplayed->currencyCode, LTEUnlockManager::CurrencyCode);
    // An opened event takes the weekend's start in place of its own: event 8 itself began 15 days
    // before 1 March.
    EXPECT_EQ(unplayed->startTime, kWeekendStart);
    EXPECT_EQ(unplayed->TotalParts(), 1) << "an open event has no second part";
    // Earning goes through one event and spending through another to show that both reach the same
    // pool: 120 earned in event 1 are seen in event 8, and 20 spent there leave 100 for the
    // manager.
    first->EarnTickets(120);
    EXPECT_EQ(unplayed->Tickets(), 120);
    unplayed->SpendTickets(20);
    EXPECT_EQ(LTEUnlockManager::Tickets(), 100);
    EXPECT_EQ(kSavedLTEs.Of(saved).at(1)->tickets, 0) << "the event's own tickets are left alone";
    EXPECT_EQ(LTEUnlockManager::FirstUnlockedLTE()->id, 3);

    Hold(1002, true);
    // The call gets the room's id, not the event's. It finds event 2 by room 1002, gives it
    // completion order 1 and opens the next unplayed event, 4, as the sixth. The room is marked
    // finished just before, so that the save agrees with the call.
    LTEUnlockManager::ExpansionComplete(1002);
    EXPECT_EQ(record->unlockedLTEs.at(2)->completionOrder, 1);
    EXPECT_EQ(Unlocked(), (std::vector<int64_t>{3, 2, 1, 8, 5, 4})) << "a finished event makes room for another";
    EXPECT_EQ(record->unlockedLTEs.at(4)->unlockOrder, 6);
    // The initial counts stay as the first opening left them, while the running count goes from 2
    // to 3 with event 4. The two must not be mixed when the record is updated later.
    EXPECT_EQ(record->initialUnstartedCount, 2);
    EXPECT_EQ(record->unstartedCount, 3);
}

TEST_F(LTEUnlockWeekendTest, ARoomsBoardStartsFromThePoolsTicketsAndCountsEveryOpenRoomWhileAColourBoardStaysOne) {
    Played(1, 1001, 60);
    Played(2, 1002, 40);
    LTEUnlockManager::UnlockIfNeeded();
    ASSERT_TRUE(LTEUnlockManager::IsActive());
    SetSavedLevel(150);
    // Makes a board that runs for two days from the weekend's start, so that both boards are in
    // their time while the clock stands an hour in.
    const auto board = [](int id, const char* type, int64_t lteID, int color) {
        auto event = New<LeaderboardEventMessage>();
        event->id = id;
        event->scheduledEventType = type;
        event->lteID = lteID;
        event->collectColor = color;
        event->globalStartTime = int(kWeekendStart);
        event->globalEndTime = int(kWeekendStart + 2 * kDay);
        return event;
    };
    // The board of a room that the player never held, whose turn has come round again.
    const Ptr<LeaderboardEventMessage> tickets = board(700, "leaderboard_tickets_v1", 4201, 0);
    const Ptr<LeaderboardEventMessage> colour = board(701, "leaderboard_color2_v1", 0, 2);
    LeaderboardManager::LeaderboardEvents() = {tickets, colour};
    // The tickets are earned before the board starts, so a score of 30 shows that the board takes
    // over what the pool has already earned instead of starting from zero.
    Manager().GetLTE(1)->EarnTickets(30);

    EXPECT_EQ(LeaderboardManager::Instance().StartNextEvent(), tickets);
    EXPECT_EQ(LeaderboardEvent::Score(*tickets), 30) << "the tickets that the weekend's pool has earned";
    // The board names room 4201, which is not open. While the weekend runs it answers with the
    // first opened event instead, here 2, which began later than 1.
    EXPECT_EQ(LeaderboardEvent::RoomOf(*tickets), LTEUnlockManager::FirstUnlockedLTE()->id);
    EXPECT_TRUE(LeaderboardEvent::IsActiveLTE(*tickets, 1));
    EXPECT_TRUE(LeaderboardEvent::IsActiveLTE(*tickets, 2));
    EXPECT_FALSE(LeaderboardEvent::IsActiveLTE(*tickets, 4201)) << "not one of the weekend's rooms";
    EXPECT_EQ(LeaderboardEvent::RoomOf(*colour), 0);
    EXPECT_FALSE(LeaderboardEvent::IsActiveLTE(*colour, 1));
    // This class's TearDown does not touch the list of boards, so the test empties it itself.
    LeaderboardManager::LeaderboardEvents().clear();
}

TEST_F(LTEUnlockWeekendTest, AnEventThatRunsAcrossTheWeekendIsHiddenAndLeavesItsTicketsToThePool) {
    // The event below starts one day into the weekend; the extra hour puts the clock just after
    // that start, so that it would be running if the weekend did not hide it.
    At(kWeekendStart + kDay + kHour);
    const Ptr<LTEMessage> running = AddEvent(20, 1020, "LD:2027-03-07", 7);
    running->startTime = int(kWeekendStart + kDay);
    // The event lasts from 7 to 14 March and so outlives the weekend, which ends with 8 March.
    running->endTime = int(running->startTime + 7 * kDay);
    // Tickets in hand and tickets earned in total are given different values, 70 and 90, so that
    // the pool is seen to take over both without confusing them.
    AddRecord(20, {1020}, kWeekendStart + kDay)->tickets = 70;
    kSavedLTEs.Of(saved).at(20)->ticketsEarned = 90;
    AddPast(4, 1004, 50);

    LTEUnlockManager::UnlockIfNeeded();
    EXPECT_EQ(LTEUnlockManager::Tickets(), 70);
    EXPECT_EQ(LTEUnlockManager::EarnedTickets(), 90);
    ASSERT_TRUE(Manager().GetLTE(20));
    // The hidden event can still be found by its id; it just does not count as active, unlike the
    // reopened event 4.
    EXPECT_FALSE(Manager().GetLTE(20)->IsActive());
    EXPECT_TRUE(Manager().GetLTE(4)->IsActive());
}

TEST_F(LTEUnlockWeekendTest, OnlyTheFirstFiveUnfinishedRoomsEnteredCostLess) {
    for (int64_t room = 1001; room <= 1006; ++room) {
        AddRoom(room);
    }
    // Six rooms are open, one more than the number that gets the lower price, so the last one
    // entered shows where the limit lies.
    LTEUnlockManager::UnlockIfNeeded();
    for (int64_t room = 1001; room <= 1006; ++room) {
        LTEUnlockManager::ExpansionEntered(room);
    }
    // Room 11 is not one of the six. Entering it last must not replace 1006 as the last room
    // visited.
    LTEUnlockManager::ExpansionEntered(11);
    EXPECT_TRUE(LTEUnlockManager::IsCheaperExpansion(1005));
    EXPECT_FALSE(LTEUnlockManager::IsCheaperExpansion(1006));
    EXPECT_EQ(LTEUnlockManager::LastVisitedLTEExpansion(), 1006) << "an ordinary room is not of the weekend";
}

TEST_F(LTEUnlockWeekendTest, OldEventsThePlayerFinishedAYearAgoComeBackAsCopiesThatSurviveARebuild) {
    // Both events are finished, so neither can open again as itself. Event 1 was last used 400
    // days before 1 March and event 2 only 100, which leaves event 1 as the one to copy.
    Played(1, 1001, 400, true);
    kSavedLTEs.Of(saved).at(1)->startTime = int(kLongAgo);
    Played(2, 1002, 100, true);

    LTEUnlockManager::UnlockIfNeeded();
    // A copy's id is the base id plus 100'000 for the first copy, so event 1 becomes 100'001. Its
    // room follows the same rule and goes from 1001 to 101'001.
    EXPECT_EQ(Unlocked(), (std::vector<int64_t>{100'001})) << "only the room unused for a year is copied";
    EXPECT_EQ(kSavedUnlockLTE.Of(saved)->initialDuplicateCount, 1);
    const Ptr<UserLTEMessage> copy = kSavedLTEs.Of(saved).at(100'001);
    EXPECT_EQ(copy->expansions, (std::vector<int64_t>{101'001}));

    // Takes the copied event and its room out of the content but leaves them in the save. The two
    // updates below have to build both again from the saved record, the room first and then the
    // event that names it.
    std::erase_if(context->limitedTimeEpisodes, [](const Ptr<LTEMessage>& each) { return each->id == 100'001; });
    context->expansions.erase(101'001);
    RepeatedExpansionManager::Instance().UpdateContextExpansions();
    RepeatedLTEManager::Instance().UpdateContextLTEs();
    const Ptr<LTEMessage> restored = Manager().GetLTEMessage(100'001);
    ASSERT_TRUE(restored);
    EXPECT_EQ(restored->expansionId, 101'001);
    // The saved list of rooms holds a single id, so the restored event has no second part, which
    // is written as 0.
    EXPECT_EQ(restored->part2ExpansionId, 0);
    EXPECT_TRUE(context->GetExpansion(101'001));
    RepeatedLTEManager::Instance().UpdateContextLTEs();
    EXPECT_EQ(RepeatedLTEManager::Instance().FindRepeats(1), (std::vector<int64_t>{1, 100'001}))
        << "a copy already in the content is not made twice";
}

TEST_F(LTEUnlockWeekendTest, ARoomThatCannotBeCopiedAgainStopsTheCopyingAndOpensNothing) {
    Played(1, 1001, 400, true);
    kSavedLTEs.Of(saved).at(1)->startTime = int(kLongAgo);
    // Holds the copies 1 to kMaxRepeats - 1 of room 1001, so that no number is left for another
    // copy of it.
    for (int repeat = 1; repeat < RepeatedExpansionIds::kMaxRepeats; ++repeat) {
        Hold(RepeatedExpansionIds::GetRepeatedExpansionId(1001, repeat, RepeatedExpansionIds::SubFeature::None));
    }

    LTEUnlockManager::UnlockIfNeeded();
    EXPECT_TRUE(Unlocked().empty());
    // An event without its room would be of no use, so the failed room copy must leave nothing: no
    // opened event, no count and no copy among the repeats.
    EXPECT_EQ(kSavedUnlockLTE.Of(saved)->duplicateCount, 0);
    EXPECT_EQ(RepeatedLTEManager::Instance().FindRepeats(1), (std::vector<int64_t>{1})) << "no copy is left behind";
}

TEST(RepeatedLTEIds, RepeatsLieBetweenTheFirstCopyOfTheSmallestIdAndTheLastOfTheLargest) {
    // Both ends of the range belong to it. 100'000 is the first copy of id 0, and 99'899'999 is
    // copy 998 of base 99'999; one step outside either end is an ordinary id again.
    const struct {
        int64_t id;
        bool repeated;
    } kCases[] = {{99'999, false}, {100'000, true}, {99'899'999, true}, {99'900'000, false}};
    for (const auto& each : kCases) {
        EXPECT_EQ(RepeatedLTEManager::IsRepeatedLTE(each.id), each.repeated) << each.id;
    }
    // The base is what remains after dividing by 100'000: 300'007 is the third copy of event 7.
    EXPECT_EQ(RepeatedLTEManager::GetBaseLTEId(300'007), 7);
}

// Works on the base fixture with no weekend in the list, since copying an event by id does not
// depend on one.
class RepeatedLTETest : public LTEFixture {};

TEST_F(RepeatedLTETest, ANewCopyOfACopyIsNumberedAfterAllCopiesOfItsBase) {
    AddEvent(7, 1001, "LD:2027-03-01", 7);
    RepeatedLTEManager& repeats = RepeatedLTEManager::Instance();
    // Makes the second copy while the first does not exist, which leaves a gap at 100'007.
    ASSERT_TRUE(repeats.CreateContextLTE(200'007));
    // Asked to copy a copy, the manager goes back to base 7, finds 2 as the highest number in use
    // and takes 3. The gap is not filled, and the id is not built on 200'007.
    const Ptr<LTEMessage> next = repeats.CreateNewLTEClone(200'007);
    ASSERT_TRUE(next);
    EXPECT_EQ(next->id, 300'007) << "after the highest copy, though the first is missing";
    EXPECT_EQ(next->expansionId, 1001);
    // 100'008 would be the first copy of event 8, which the content does not hold, so there is
    // nothing to copy from.
    EXPECT_FALSE(repeats.CreateContextLTE(100'008)) << "no base";

    // The save knows a copy that the content lacks. The event is made again with the rooms of the
    // record, 1030 and 0, and not with the base's room 1001.
    AddRecord(500'007, {1030, 0}, kMarch1);
    repeats.UpdateContextLTEs();
    const Ptr<LTEMessage> restored = Manager().GetLTEMessage(500'007);
    ASSERT_TRUE(restored);
    EXPECT_EQ(restored->expansionId, 1030);
    EXPECT_EQ(restored->part2ExpansionId, 0);
}

TEST_F(LTEUnlockWeekendTest, TheWeekendsPopupShowsOnceARecordAndItsNoticeOnceADayBeforeIt) {
    // Gives the weekend an unfinished room to open; with none, there would be nothing for the
    // popup to offer.
    Played(2, 1011, 60);
    EXPECT_TRUE(LTEUnlockManager::ShowPopupsIfNeeded(true, {})) << "the weekend has begun";
    EXPECT_TRUE(App::User().Saved(kSavedUnlockLTE)->showedPopup);
    EXPECT_FALSE(LTEUnlockManager::ShowPopupsIfNeeded(true, {})) << "once a record";

    // The manager starts afresh before the clock goes back to a day before the weekend, so that
    // the notice is judged without the state of the weekend that had already begun.
    LTEUnlockManager::Reset();
    At(kWeekendStart - kDay);
    ASSERT_TRUE(LTEUnlockManager::UpcomingEvent());
    EXPECT_TRUE(LTEUnlockManager::IsLTEUnlockUpcoming());
    EXPECT_FALSE(LTEUnlockManager::IsDIYUnlockUpcoming());
    EXPECT_TRUE(LTEUnlockManager::ShowPopupsIfNeeded(false, {}));
    EXPECT_FALSE(LTEUnlockManager::ShowPopupsIfNeeded(false, {})) << "once a day";
    // Twenty-three hours after the first notice the same day's showing still counts, so nothing
    // appears although the weekend is now an hour away.
    At(kWeekendStart - kHour);
    EXPECT_FALSE(LTEUnlockManager::ShowPopupsIfNeeded(false, {}));

    At(kWeekendStart - 4 * kDay);
    EXPECT_FALSE(LTEUnlockManager::UpcomingEvent()) << "more than three days away";
}

TEST_F(LTEUnlockWeekendTest, WithNoWeekendRoomToLeaveTheRunOutNoticeShowsNothingAndGoesOn) {
    int completions = 0;
    // The three-day weekend has been over for a day. Nothing was opened in it, so there is no room
    // to leave and no notice to show. The callback must still run exactly once, or whatever waits
    // for it would stop there.
    At(kWeekendStart + 4 * kDay);
    EXPECT_FALSE(LTEUnlockManager::ShowPopupsIfNeeded(true, [&] { ++completions; }));
    EXPECT_EQ(completions, 1);
}

TEST_F(LTEUnlockWeekendTest, TheEventsTabListsTheWeekendsToComeEachKindInItsOwnGroupWithItsCard) {
    auto furniture = New<LTEUnlockEventMessage>();
    furniture->id = 51;
    furniture->localStartDate = "LD:2027-03-20";
    furniture->localDays = 3;
    furniture->eventType = EnumName(LTEUnlockEventType::DIY);
    LTEUnlockEvents().push_back(furniture);
    // On 2 March the first weekend is four days off, further than UpcomingEvent() looks ahead. The
    // tab has to list it all the same, along with the one on 20 March.
    At(kMarch1 + kDay);

    const EventsTabEvents::Entry* weekends = Contributions<EventsTabEvents>::Find("unlock weekends");
    ASSERT_TRUE(weekends);
    std::vector<std::tuple<int64_t, std::string, EventTabEventType>> listed;
    for (const auto& group : weekends->upcoming()) {
        for (const Ptr<IEventsTabEvent>& event : group) {
            listed.emplace_back(event->SortableStartTime(), event->UpcomingTemplatePath(), event->EventTabType());
            EXPECT_FALSE(event->IsActive());
        }
    }
    // 20 March lies 14 days after 6 March. The kind of weekend decides both the card's template
    // and the tab's event type.
    const std::vector<std::tuple<int64_t, std::string, EventTabEventType>> expected{
        {kWeekendStart, "events/lteunlockweekend/LTEUnlockEventUpcomingItemView", EventTabEventType::LTEUnlock},
        {kWeekendStart + 14 * kDay, "events/diyunlock/DIYUnlockEventUpcomingItemView", EventTabEventType::DIYUnlock},
    };
    EXPECT_EQ(listed, expected);

    // With the tutorial undone the furniture group stays in its place as an empty list, so the
    // groups keep their positions.
    UserTutorials().Forget(Tutorials::DIYEnterEpisode);
    EXPECT_TRUE(weekends->upcoming().back().empty()) << "not before the player has entered a furniture event once";
}

} // namespace
} // namespace velmora::test

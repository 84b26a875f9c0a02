/*
 * Drives the limited-time event manager through finding, starting, pricing and winning events, for
 * both room events and furniture events. The tests put events into the content, move the clock,
 * and then check the returned LTE as well as the player's record in kSavedLTEs. Starting an event
 * writes that record, which fixes its rooms, prices and times, so a test sets up rooms and prices
 * before the start. The parameterised cases at the end price events straight from the content,
 * without a record.
 */
#include "lte/LTEManager.h"
#include "lte/LTEFixture.h"

#include "app/startup/AppHooks.h"
#include "core/collections/Contributions.h"
#include "engine/core/Time.h"
#include "lte/LTE.h"
#include "messages/backend/EntryJson.h"
#include "messages/content/CellMessage.h"
#include "messages/lte/LTEMessages.h"
#include "messages/puzzle/AppBoardLevelState.h"
#include "messages/puzzle/PuzzleMessage.h"
#include "puzzle/control/LevelHooks.h"
#include "support/PlayerFixture.h"

namespace velmora::test {
namespace {

class LTEManagerTest : public LTEFixture {};

// Level 20 is refused and 21 accepted with the same event, so the level alone decides. The refusal
// must leave neither an LTE nor a saved record behind.
TEST_F(LTEManagerTest, NoEventRoomStartsBeforeLevelTwentyOne) {
    AddEvent(7, 1001, "LD:2027-03-01", 7);
    SetSavedLevel(20);
    EXPECT_FALSE(Manager().StartNextLTERoom());
    EXPECT_TRUE(Manager().LTEs().empty());
    EXPECT_TRUE(kSavedLTEs.Of(saved).empty());

    SetSavedLevel(21);
    EXPECT_TRUE(Manager().StartNextLTERoom());
}

TEST_F(LTEManagerTest, ATwoPartEventFixesItsPricesAsItStartsAndBlocksAnotherWhileItRuns) {
    const Ptr<LTEMessage> event = AddEvent(7, 1001, "LD:2027-03-01", 7, 1002);
    event->tickets = 1000;
    // This event's own dates would let it start, so the refusal below comes from event 7 still
    // running.
    AddEvent(8, 1003, "LD:2027-03-02", 7);

    const Ptr<LTE> started = Manager().StartNextLTERoom();
    ASSERT_TRUE(started);
    EXPECT_EQ(started->id, 7);
    const Ptr<UserLTEMessage> record = kSavedLTEs.Of(saved).at(7);
    // Index 0 of both lists belongs to part 1 and index 1 to part 2. Half of the 1000 tickets
    // gives 500 for the first part.
    EXPECT_EQ(record->expansions, (std::vector<int64_t>{1001, 1002}));
    EXPECT_EQ(record->ticketCost, (std::vector<int>{500, 700}));
    EXPECT_EQ(record->startLevel, 21);
    EXPECT_EQ(record->startTime, kMarch1);
    EXPECT_EQ(record->endTime, kMarch1 + 7 * kDay);

    EXPECT_FALSE(Manager().StartNextLTERoom()) << "one event runs at a time";
    EXPECT_FALSE(Manager().StartNextDIY());
    EXPECT_EQ(kSavedLTEs.Of(saved).size(), 1u);
    EXPECT_EQ(Manager().ActiveLTE()->id, 7);
    // The second part's room leads back to the same event as the first.
    EXPECT_EQ(Manager().LTEForExpansion(1002)->id, 7);

    // Priced afresh from the content, part 1 would now cost 1000. The 500 shows that GetCost
    // prefers the price in the record.
    event->tickets = 2000;
    EXPECT_EQ(Manager().GetLTE(7)->GetCost(1), 500) << "the record's price holds once started";
}

TEST_F(LTEManagerTest, AnEventsAnalyticsRowCarriesItsRecordItsPricesAndHowFarThePlayerHasGot) {
    const Ptr<LTEMessage> event = AddEvent(7, 1001, "LD:2027-03-01", 7, 1002);
    event->tickets = 1000;
    EXPECT_FALSE(LTE::Create(event, nullptr)->EncodeEntry()) << "no row without the player's record";

    ASSERT_TRUE(Manager().StartNextLTERoom());
    const Ptr<UserLTEMessage> record = kSavedLTEs.Of(saved).at(7);
    // Earned and remaining tickets get different numbers, so that swapping v2 and v3 in the row
    // would show.
    record->ticketsEarned = 40;
    record->tickets = 12;
    Hold(1001, true);
    Hold(1002, false);
    const Ptr<EntryJson> row = Manager().GetLTE(7)->EncodeEntry();
    ASSERT_TRUE(row);
    const std::pair<std::string, std::string> expected[] = {
        {row->k1, "lte"}, {row->k3, "7"},     {row->v2, "40"}, {row->v3, "12"},   {row->v4, "1001"},
        {row->v9, "21"},  {row->v11, "500"},  {row->v12, "2"}, {row->v15, "700"}, {row->v27, "2"},
        {row->v28, "1"},  {row->v29, "1002"}, {row->v30, "0"},
    };
    for (const auto& [value, wanted] : expected) {
        EXPECT_EQ(value, wanted);
    }
}

// Event 4 has the smallest id but starts a day later, so the date is compared before the id. Event
// 9 is added ahead of 5, so the order of adding cannot settle the tie either.
TEST_F(LTEManagerTest, TheEarliestEventIsOfferedAndOfTwoOnOneDayTheSmallerId) {
    AddEvent(9, 1003, "LD:2027-03-02", 7);
    AddEvent(5, 1001, "LD:2027-03-02", 7);
    AddEvent(4, 1002, "LD:2027-03-03", 7);
    EXPECT_EQ(Manager().FindUpcoming(0)->id, 5);
}

// Both limits are tested one second to each side or on the edge itself. The two-day event is
// refused with 1:59:59 left and offered with 2:00:01 left. Exactly seven days before the start is
// still too early, and one second later is enough.
TEST_F(LTEManagerTest, AnEventIsOfferedFromAWeekAheadAndOnlyWithTwoHoursToGo) {
    const Ptr<LTEMessage> event = AddEvent(7, 1001, "LD:2027-03-01", 2);
    At(kMarch1 + 2 * kDay - 2 * kHour + 1);
    EXPECT_FALSE(Manager().FindUpcoming(0)) << "under two hours left";
    At(kMarch1 + 2 * kDay - 2 * kHour - 1);
    EXPECT_EQ(Manager().FindUpcoming(0), event);

    At(kMarch1 - 7 * kDay);
    EXPECT_FALSE(Manager().FindUpcoming(0)) << "a week ahead";
    At(kMarch1 - 7 * kDay + 1);
    EXPECT_EQ(Manager().FindUpcoming(0), event);
}

// The three-day event is refused with 23 hours left, although a room event would need only two,
// and starts with 25 hours left.
TEST_F(LTEManagerTest, APlayersFirstFurnitureEventNeedsMoreThanADayLeft) {
    AddEvent(7, 2001, "LD:2027-03-01", 3);
    At(kMarch1 + 3 * kDay - 23 * kHour);
    EXPECT_FALSE(Manager().FindNextDIY());
    At(kMarch1 + 3 * kDay - 25 * kHour);
    const Ptr<LTE> diy = Manager().StartNextDIY();
    ASSERT_TRUE(diy);
    EXPECT_TRUE(diy->IsDIY());
    EXPECT_EQ(diy->DIYItem(), 2001);
}

// The event names room 2004, yet the player gets 2001, so that room has to exist in the content
// too. The record then holds a single room and a single price, where a room event keeps two rooms.
TEST_F(LTEManagerTest, AFirstFurnitureEventAlwaysTakesTheWorkshopsFirstRoom) {
    AddEvent(7, 2004, "LD:2027-03-01", 7);
    AddRoom(2001, {1});
    const Ptr<LTE> diy = Manager().StartNextDIY();
    ASSERT_TRUE(diy);
    EXPECT_EQ(diy->expansionId, 2001);
    EXPECT_EQ(kSavedLTEs.Of(saved).at(7)->expansions, (std::vector<int64_t>{2001}));
    EXPECT_EQ(kSavedLTEs.Of(saved).at(7)->ticketCost, (std::vector<int>{10})) << "100 tickets in drop mode";
}

TEST_F(LTEManagerTest, AFurnitureEventOutsideDropModeIsNeverSupported) {
    const Ptr<LTEMessage> event = AddEvent(7, 2001, "LD:2027-03-01", 7);
    event->gameMode = LTEGameMode::Regular;
    EXPECT_FALSE(LTEManager::IsSupported(event));
    EXPECT_FALSE(Manager().StartNextDIY());
}

// With endTime at 0, a search that moved on from that field would meet event 7 again and not
// finish. It has to move on by the start date and length instead, which lead from 1 March plus
// three days to event 8 on 4 March.
TEST_F(LTEManagerTest, SkippingAnEventWhoseEndFieldLagsBehindItsDatesStillMovesOn) {
    AddEvent(7, 1001, "LD:2027-03-01", 3)->endTime = 0;
    EXPECT_FALSE(Manager().FindNextDIY()) << "nothing but a room, and the search ends";

    AddEvent(8, 2001, "LD:2027-03-04", 7);
    const Ptr<LTE> diy = Manager().FindNextDIY();
    ASSERT_TRUE(diy);
    EXPECT_EQ(diy->id, 8);
}

TEST_F(LTEManagerTest, AddingARecordTwiceChangesNothingAndAOnePartRoomWithoutBackupKeepsAnEmptySecondPart) {
    const Ptr<LTEMessage> event = AddEvent(7, 1001, "LD:2027-03-01", 7);
    const Ptr<LTE> lte = LTE::Create(event, nullptr);
    Manager().AddUserLTE(lte, true);
    const Ptr<UserLTEMessage> record = kSavedLTEs.Of(saved).at(7);
    EXPECT_EQ(record->expansions, (std::vector<int64_t>{1001, 0}));
    // The 40 tickets mark this record: a second add that replaced or reset it would lose them.
    record->tickets = 40;
    Manager().AddUserLTE(lte, true);
    EXPECT_EQ(kSavedLTEs.Of(saved).at(7), record);
    EXPECT_EQ(Manager().GetLTE(7)->Tickets(), 40);
    // The 0 stored as second room does not count as a part.
    EXPECT_EQ(Manager().GetLTE(7)->TotalParts(), 1);
}

TEST_F(LTEManagerTest, ARoomSharedByEventsBelongsToTheLastActiveOneElseTheLastOne) {
    const struct {
        int64_t id;
        int64_t start;
        int64_t end;
    } kEvents[] = {{7, kMarch1, kMarch1 + 14 * kDay},
                   {8, kMarch1, kMarch1 + 7 * kDay},
                   {9, kMarch1 - 28 * kDay, kMarch1 - 21 * kDay}};
    // The content gives these events no length, so the records carry the windows. At first 7 and 8
    // are active and the later one, 8, wins. On day 10 only 7 is left, and on day 20 none is, so
    // the last event, 9, is taken although it ended first.
    for (const auto& each : kEvents) {
        AddEvent(each.id, 1001, "", 0);
        auto record = kSavedLTEs.Of(saved)[each.id] = New<UserLTEMessage>();
        record->lteId = each.id;
        record->expansions = {1001};
        record->startTime = int(each.start);
        record->endTime = int(each.end);
    }
    EXPECT_EQ(Manager().LTEForExpansion(1001)->id, 8);
    At(kMarch1 + 10 * kDay);
    // A frame passes between moving the clock and asking again about the same room.
    StepFrames();
    EXPECT_EQ(Manager().LTEForExpansion(1001)->id, 7);
    At(kMarch1 + 20 * kDay);
    StepFrames();
    EXPECT_EQ(Manager().LTEForExpansion(1001)->id, 9);
    EXPECT_FALSE(Manager().LTEForExpansion(11)) << "an ordinary room";
}

TEST_F(LTEManagerTest, TheUpcomingRoomWaitsForTheEnterTutorialAndItsWindow) {
    AddEvent(7, 1001, "LD:2027-03-04", 7);
    EXPECT_TRUE(Manager().UpcomingLTERoom()) << "two days ahead";
    SetSavedTutorial(Tutorials::LTEEnterEpisode, false);
    EXPECT_FALSE(Manager().UpcomingLTERoom());
    // The tutorial is marked done again so that only the distance to the start can cause the next
    // refusal.
    SetSavedTutorial(Tutorials::LTEEnterEpisode, true);
    At(kMarch1 - kDay);
    EXPECT_FALSE(Manager().UpcomingLTERoom()) << "four days ahead";
}

// Both wins raise the level to 2, while only the win with no collected items raises
// zeroTicketPuzzles. The puzzle's lteID ties the win to the event's record.
TEST_F(LTEManagerTest, AWonLevelOfTheEventCountsAndSoDoesAWinWithoutATicket) {
    AddEvent(7, 1001, "LD:2027-03-01", 7);
    ASSERT_TRUE(Manager().StartNextLTERoom());
    auto puzzle = New<PuzzleMessage>();
    puzzle->lteID = 7;
    AppBoardLevelState board;
    const auto* hooks = Contributions<LevelHooks>::Find("lte");
    ASSERT_TRUE(hooks);
    board.collectionItems = 3;
    hooks->won({puzzle, board});
    board.collectionItems = 0;
    hooks->won({puzzle, board});
    EXPECT_EQ(kSavedLTEs.Of(saved).at(7)->level, 2);
    EXPECT_EQ(kSavedLTEs.Of(saved).at(7)->zeroTicketPuzzles, 1);
}

/// Prices of one event, by its shape and mode.
struct CostCase {
    // Becomes the end of the test's name, so it has to be unique and made of letters and digits.
    const char* name;
    int64_t room;
    // 0 makes a one-part event.
    int64_t part2;
    // 0 means unpriced, and the price then depends on the room: 700 for 1001, 100 for 2001 and 470
    // for 2002.
    int tickets;
    int part2Tickets;
    LTEGameMode mode;
    // Counted from 1.
    int part;
    int cost;
};

class LTECostTest : public LTEManagerTest, public testing::WithParamInterface<CostCase> {};

TEST_P(LTECostTest, ThePriceFollowsTheEventsShapeAndMode) {
    const CostCase& c = GetParam();
    auto event = New<LTEMessage>();
    event->id = 3;
    event->expansionId = c.room;
    event->tickets = c.tickets;
    event->part2Tickets = c.part2Tickets;
    event->gameMode = c.mode;
    AddRoom(c.room);
    if (c.part2) {
        AddRoom(c.part2);
        event->part2ExpansionId = c.part2;
    }
    EXPECT_EQ(LTE::Create(event, nullptr)->GetCost(c.part), c.cost);
}

// An unpriced first part costs half of 700, which is 350. In drop mode the price is a tenth, so
// 700 gives 70. A tenth of 125 is 12.5 and the expected price is 10, which fits rounding to fives
// with halves going to the even multiple: 2.5 fives become 2.
INSTANTIATE_TEST_SUITE_P(
    Prices, LTECostTest,
    testing::Values(CostCase{"TwoPartFirst", 1001, 1002, 1000, 0, LTEGameMode::Regular, 1, 500},
                    CostCase{"TwoPartSecond", 1001, 1002, 1000, 0, LTEGameMode::Regular, 2, 700},
                    CostCase{"TwoPartFirstUnpriced", 1001, 1002, 0, 0, LTEGameMode::Regular, 1, 350},
                    CostCase{"TwoPartSecondPriced", 1001, 1002, 1000, 640, LTEGameMode::Regular, 2, 640},
                    CostCase{"OnePartUnpriced", 1001, 0, 0, 0, LTEGameMode::Regular, 1, 700},
                    CostCase{"DropTenth", 1001, 0, 700, 0, LTEGameMode::Drop, 1, 70},
                    CostCase{"HalfRoundsToEven", 1001, 0, 125, 0, LTEGameMode::Drop, 1, 10},
                    CostCase{"FirstWorkshopRoom", 2001, 0, 0, 0, LTEGameMode::Regular, 1, 100},
                    CostCase{"OtherWorkshopRoom", 2002, 0, 0, 0, LTEGameMode::Regular, 1, 470}),
    [](const testing::TestParamInfo<CostCase>& info) { return std::string(info.param.name); });

// The three cells weigh 1, 3 and 5, nine in all, so each unit is worth 900 / 9 = 100 tickets. The
// costs are written into the room's own cells.
TEST_F(LTEManagerTest, ThePartsPriceIsSpreadOverTheCellsAlongTheSchedule) {
    const Ptr<LTEMessage> event = AddEvent(7, 1001, "LD:2027-03-01", 7);
    event->tickets = 900;
    const Ptr<ExpansionMessage> room = context->GetExpansion(1001);
    const Ptr<LTE> lte = LTE::Create(event, nullptr);
    lte->PatchExpansionItemCost(room, 1);
    std::vector<int> costs;
    for (const auto& [id, cell] : room->cells) {
        costs.push_back(cell->cost);
    }
    EXPECT_EQ(costs, (std::vector<int>{100, 300, 500})) << "values 1, 3 and 5 of the schedule, scaled to 900";

    const Ptr<ExpansionMessage> single = AddRoom(1005);
    lte->PatchExpansionItemCost(single, 1);
    EXPECT_EQ(single->cells.begin()->second->cost, 900) << "a single cell takes the whole price";

    const Ptr<ExpansionMessage> normal = AddRoom(12, {1, 1});
    lte->PatchExpansionItemCost(normal, 1);
    EXPECT_EQ(normal->cells.begin()->second->cost, 100) << "an ordinary room keeps its coins";
}

TEST_F(LTEManagerTest, TheBadgeCountsTheCellsTheTicketsBuyAndStopsAtThree) {
    const Ptr<LTEMessage> event = AddEvent(7, 1001, "LD:2027-03-01", 7);
    event->tickets = 9;
    // The room is swapped in before the start, because starting fixes the event's room in the
    // record.
    AddRoom(1009, {1, 1, 1, 1, 1, 1});
    event->expansionId = 1009;
    Manager().StartNextLTERoom();
    const Ptr<LTE> lte = Manager().ActiveLTE();
    ASSERT_TRUE(lte);
    lte->EarnTickets(2);
    EXPECT_EQ(lte->CellsCanBeCompleted(), 2) << "the two cheapest cells cost 1 each, the next 2";
    StepFrames();
    // With 1002 tickets the whole price of 9 is covered and all six cells are affordable, but the
    // count stays at 3.
    lte->EarnTickets(1000);
    EXPECT_EQ(lte->CellsCanBeCompleted(), 3);
    EXPECT_EQ(kSavedLTEs.Of(saved).at(7)->ticketsEarned, 1002);
}

TEST_F(LTEManagerTest, ADropEventPaysInSilverAndShowsTheFallingTicket) {
    const Ptr<LTEMessage> event = AddEvent(7, 1001, "LD:2027-03-01", 7);
    event->currencyCode = "pink";
    EXPECT_EQ(LTE::Create(event, nullptr)->CurrencyImagePath(), "art/LT_coupon_001");
    event->gameMode = LTEGameMode::Drop;
    // A new LTE is created after the mode changes, and its currency replaces the "pink" that the
    // event still carries.
    const Ptr<LTE> drop = LTE::Create(event, nullptr);
    EXPECT_EQ(drop->currencyCode, "silver");
    EXPECT_EQ(drop->CurrencyImagePath(), "puzzle/tiles/lt_currency/lt_currency_ui.png");
}

} // namespace
} // namespace velmora::test

/*
 * Shows the events tab in a game that has the day's boards and races running, and checks what the
 * cells say and what tapping them leads to. Most tests first take a live event or player record
 * from a manager, edit it in place and then open the tab, so that the cell is read as it looks for
 * that state. Others leave the screen aside and watch the managers and the reward queue directly.
 * Since the messages are shared by pointer, an edit made in a test is what the game's own code
 * reads next.
 */
#include "app/localization/LocalizationManager.h"
#include "config/player/AppUser.h"
#include "config/player/PlayerLives.h"
#include "engine/canvas/Image.h"
#include "engine/scene/ComponentSearch.h"
#include "events/tab/EventsView.h"
#include "home/doobers/DooberBehaviour.h"
#include "hud/RewardsQueue.h"
#include "leaderboards/LeaderboardEvent.h"
#include "leaderboards/LeaderboardManager.h"
#include "leaderboards/RaceDayFixture.h"
#include "leaderboards/races/infiniteenergy/InfiniteEnergyBoostEventItemView.h"
#include "leaderboards/views/LeaderboardEventItemView.h"
#include "lte/LTE.h"
#include "lte/LTEManager.h"
#include "messages/leaderboards/LeaderboardMessages.h"
#include "messages/lte/LTEMessages.h"

namespace velmora::test {
namespace {

// Objects made from a template carry its name with "(Clone)" at the end. The tests append a
// child's path to these names, as in "/Enter/Gift".
constexpr char kBoardCell[] = "LeaderboardEventItemView(Clone)";
constexpr char kEndlessLivesCell[] = "InfEnergyBoostLBEventItemView(Clone)";

/// The events tab's cells of the boards and races on a day that runs them.
class LeaderboardCells : public RaceDayFixture {
protected:
    // Where a test prepares a board or record by hand, it does so before this call, and the cells
    // are looked up only after the half second has run.
    void Open() {
        driver.Show(EventsView::kTemplate)->GetComponent<EventsView>()->Configure(nullptr);
        driver.Advance(0.5);
    }

    // Takes the first running event with a colour above 0, or null when there is none, so callers
    // assert on the result. A test that sets the colour to 0 must take the pointer first, because
    // this search would then pass that board by.
    static Ptr<LeaderboardEventMessage> ColourBoard() {
        for (const Ptr<LeaderboardEventMessage>& event : LeaderboardManager::Instance().ActiveEvents()) {
            if (event->collectColor > 0) {
                return event;
            }
        }
        return nullptr;
    }

    /// How many of the pickups of that template are in flight.
    static size_t Pickups(std::string_view name) {
        const std::string clone = Concat(name, "(Clone)");
        return std::ranges::count_if(FindObjectsOfType<DooberBehaviour>(), [&](const Ref<DooberBehaviour>& pickup) {
            return pickup->GetGameObject()->Name() == clone;
        });
    }

    // Goes through the race cells' own way of choosing an event, so that the test and the cell
    // speak of the same race. Callers assert on the result before using it.
    static Ptr<LeaderboardEventMessage> EndlessLivesRace() {
        return RaceEventItemView::ChooseEvent(InfiniteEnergyBoostManager::Instance());
    }
};

TEST_F(LeaderboardCells, TheColourBoardAndTheEndlessLivesRaceSayWhatTheyAreAbout) {
    // Checked before the tab opens, so that a day without a colour board fails here and not as a
    // missing cell further down.
    ASSERT_TRUE(std::ranges::any_of(LeaderboardManager::Instance().ActiveEvents(),
                                    [](const Ptr<LeaderboardEventMessage>& event) { return event->collectColor > 0; }))
        << "the colour board that home started";
    Open();
    // The festival's board of coupons is listed beside the day's colour board.
    std::vector<std::string> boards;
    // The order in which the search returns the cells is not relied on, so their texts are
    // gathered first and matched in any order. Two matchers also mean exactly two cells: a third
    // board would fail the test.
    for (const Ref<LeaderboardEventItemView>& cell : FindObjectsOfType<LeaderboardEventItemView>()) {
        boards.push_back(Driver::Texts(*cell->GetGameObject()));
    }
    EXPECT_FALSE(Driver::Find(Concat(kBoardCell, "/Place"))) << "no place before joining";
    EXPECT_THAT(boards, testing::UnorderedElementsAre(testing::HasSubstr("pieces to climb the board!"),
                                                      testing::HasSubstr("Coupon Board")));
    EXPECT_THAT(Driver::Texts(kEndlessLivesCell), testing::HasSubstr("Race with 1 hour of endless lives!"));
    EXPECT_THAT(Driver::Texts(Concat(kEndlessLivesCell, "/Enter")), testing::HasSubstr("Start"));
    EXPECT_TRUE(Driver::Find(Concat(kEndlessLivesCell, "/Enter/Gift"))) << "joining's gift of lives";
}

TEST_F(LeaderboardCells, TheHeldFestivalsTicketsBoardRunsBesideTheColourBoardFromTheTicketsAlreadyEarned) {
    const Ptr<LTE> festival = LTEManager::Instance().ActiveLTE();
    ASSERT_TRUE(festival) << "the festival that rolls with the date";
    // Searches the whole list of events, not just the running ones, and matches by the festival's
    // id. Whether the board found is also running is a separate check below.
    const auto ticketsBoard = [&]() -> Ptr<LeaderboardEventMessage> {
        for (const Ptr<LeaderboardEventMessage>& event : LeaderboardManager::LeaderboardEvents()) {
            if (event->lteID == festival->id) {
                return event;
            }
        }
        return nullptr;
    };
    const Ptr<LeaderboardEventMessage> board = ticketsBoard();
    ASSERT_TRUE(board);
    EXPECT_EQ(LeaderboardEvent::GroupKey(*board), "leaderboard_tickets");
    const std::vector<Ptr<LeaderboardEventMessage>> running = LeaderboardManager::Instance().ActiveEvents();
    // Exactly one, so the board is running and is not listed twice.
    EXPECT_EQ(std::ranges::count(running, board), 1);
    EXPECT_TRUE(ColourBoard()) << "both boards run";

    // Started again, the board begins from the festival's tickets, and not at all for a player without the festival.
    auto& records = App::User().Saved(kSavedLeaderboards);
    records.erase(board->id);
    // Held by value, because the map's entry is erased below and this same record, with its 40
    // tickets, is put back afterwards.
    const Ptr<UserLTEMessage> held = App::User().Saved(kSavedLTEs).at(festival->id);
    held->ticketsEarned = 40;
    App::User().Saved(kSavedLTEs).erase(festival->id);
    // With the board's record gone it could start again, but the player has no record of the
    // festival, so nothing starts. That also shows that no other board was waiting to start.
    EXPECT_FALSE(LeaderboardManager::Instance().StartNextEvent());
    App::User().Saved(kSavedLTEs)[festival->id] = held;
    // The same call now returns the board, and its score begins at the 40 tickets in the restored
    // record, not at 0.
    EXPECT_EQ(LeaderboardManager::Instance().StartNextEvent(), board);
    EXPECT_EQ(LeaderboardEvent::Score(*board), 40);
}

TEST_F(LeaderboardCells, TheEndlessLivesCellStartsUntilJoinedWithItsGiftAndThenTellsWhatATapOpens) {
    const Ptr<LeaderboardEventMessage> event = EndlessLivesRace();
    ASSERT_TRUE(event);
    // Fetches the player's record anew on each call, so that each check sees the fields as they
    // were just changed.
    const auto key = [&] {
        return InfiniteEnergyBoostEventItemView::ButtonKey(*event, LeaderboardEvent::UserEvent(*event).Get());
    };
    EXPECT_EQ(key(), "GENERIC_WORD:START");
    const Ptr<UserLeaderboardEventMessage> record =
        InfiniteEnergyBoostManager::Instance().CreateUserLeaderboardEventMessage(*event, 0);
    ASSERT_TRUE(record);
    // The button needs both a bucket and the gift before it offers to enter: bucket 4 without the
    // gift still reads START, and bucket 4 with the gift reads ENTER.
    record->bucketID = 4;
    EXPECT_EQ(key(), "GENERIC_WORD:START") << "joined without the gift of lives";
    record->receivedQualifyGift = true;
    EXPECT_EQ(key(), "EPISODE:ENTER");
    Open();
    EXPECT_FALSE(Driver::Find(Concat(kEndlessLivesCell, "/Enter/Gift")));
}

TEST_F(LeaderboardCells, TheEndlessLivesCellJoinsWithItsGiftOfLivesAndOpensTheBoard) {
    Open();
    const Ptr<LeaderboardEventMessage> event = EndlessLivesRace();
    ASSERT_TRUE(event);
    // The cell lies below the tab's fold on a tablet; its button's handler is what a tap there runs.
    Driver::Find(kEndlessLivesCell)->GetComponent<InfiniteEnergyBoostEventItemView>()->OnEnterPressed();
    // Pressing the cell's button brings up the start view. Its Collect button is what joins the
    // race, and the board's view follows.
    driver.Tap("InfEnergyBoostLBStartView/Collect");
    ASSERT_TRUE(driver.WaitFor("InfEnergyBoostLBView"));
    // Read only once the board is up, when joining has filled in the record. The test does not
    // choose the bucket here, so any number above 0 will do.
    const Ptr<UserLeaderboardEventMessage> record = LeaderboardEvent::UserEvent(*event);
    ASSERT_TRUE(record);
    EXPECT_GT(record->bucketID, 0);
    EXPECT_TRUE(record->receivedQualifyGift);
    EXPECT_TRUE(UserLives().IsInfiniteEnergy()) << "an hour of endless lives";
}

TEST_F(LeaderboardCells, ABoardOfAnEventRoomsPaintDropsTakesTheDropsLookAndSaysWhatItCollects) {
    const Ptr<LTE> festival = LTEManager::Instance().ActiveLTE();
    ASSERT_TRUE(festival) << "the festival that rolls with the date";
    // Found by its colour, so it has to be taken before the colour is cleared below.
    const Ptr<LeaderboardEventMessage> board = ColourBoard();
    ASSERT_TRUE(board);
    // The day's board counts the festival's paint drops instead of pieces of one colour.
    LTEManager::Instance().GetLTEMessage(festival->id)->gameMode = LTEGameMode::Drop;
    board->collectColor = 0;
    board->scheduledEventType = "leaderboard_drop_v1";
    board->lteID = festival->id;
    driver.Step();
    Open();
    EXPECT_THAT(Driver::Texts(kBoardCell), testing::HasSubstr(Localize("LEADERBOARD_DIY_EVENT_ITEM_VIEW:BODY")));
    const Ref<GameObject> rays = Driver::Find(Concat(kBoardCell, "/Art/Rays"));
    ASSERT_TRUE(rays);
    EXPECT_EQ(rays->GetComponent<Image>()->GetColor(), Color::Parse("#8FC8FF")) << "the drops' blue";
}

TEST_F(LeaderboardCells, WhileTheEventsTabHoldsARunningBoardTheTicketsAlsoFlyToItsButtonAndCountOnce) {
    ASSERT_TRUE(LTEManager::Instance().ActiveLTE()) << "the festival that rolls with the date";
    RewardsQueue& queue = RewardsQueue::Instance();
    // Starts the board's score from nothing, so that the 7 expected below is made up of this
    // test's tickets alone.
    queue.ClearLeaderboardScore();
    queue.QueueTickets(3);
    queue.QueueTickets(4);
    queue.AddQueuedTickets(0);
    driver.Step();
    // There is one pickup for each queued amount, not one for each ticket: 3 and 4 make two
    // pickups here, and two more fly to the events tab.
    EXPECT_EQ(Pickups("CouponDooberCollect"), 2u);
    EXPECT_EQ(Pickups("LeaderboardCouponBottomDooberCollect"), 2u) << "the same tickets, at the events tab";
    // Four pickups are in flight, yet the total is 3 + 4 = 7 and not 14, because the pair bound
    // for the events tab adds nothing to the tickets.
    EXPECT_EQ(queue.TotalQueuedTickets(), 7) << "the second pickups carry none";
    EXPECT_EQ(queue.TotalQueuedLeaderboardScore(), 7);
    // Clears the first round's pickups, so that the counts below see just the one made for the 5
    // tickets.
    queue.ConsumeAllDoobers();

    // Without the events tab, the board is not there to fly to.
    SetSavedTutorial(Tutorials::EventsTab, false);
    queue.QueueTickets(5);
    queue.AddQueuedTickets(0);
    driver.Step();
    EXPECT_EQ(Pickups("CouponDooberCollect"), 1u);
    EXPECT_EQ(Pickups("LeaderboardCouponBottomDooberCollect"), 0u);
}

} // namespace
} // namespace velmora::test

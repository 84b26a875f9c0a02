#include "events/tab/EventsView.h"
#include "leaderboards/LeaderboardEvent.h"
#include "leaderboards/LeaderboardManager.h"
#include "leaderboards/RaceDayFixture.h"
#include "leaderboards/races/infiniteenergy/InfiniteEnergyBoostEventItemView.h"

namespace velmora::test {
namespace {

constexpr char kBoardCell[] = "LeaderboardEventItemView(Clone)";
constexpr char kEndlessLivesCell[] = "InfEnergyBoostLBEventItemView(Clone)";

/// The events tab's cells of the boards and races on a day that runs them.
class LeaderboardCells : public RaceDayFixture {
protected:
    void Open() {
        driver.Show(EventsView::kTemplate)->GetComponent<EventsView>()->Configure(nullptr);
        driver.Advance(0.5);
    }

    static Ptr<LeaderboardEventMessage> EndlessLivesRace() {
        return RaceEventItemView::ChooseEvent(InfiniteEnergyBoostManager::Instance());
    }
};

TEST_F(LeaderboardCells, TheColourBoardAndTheEndlessLivesRaceSayWhatTheyAreAbout) {
    ASSERT_TRUE(std::ranges::any_of(LeaderboardManager::Instance().ActiveEvents(),
                                    [](const Ptr<LeaderboardEventMessage>& event) { return event->collectColor > 0; }))
        << "the colour board that home started";
    Open();
    EXPECT_THAT(Driver::Texts(kBoardCell), testing::HasSubstr("pieces to climb the board!"));
    EXPECT_FALSE(Driver::Find(Concat(kBoardCell, "/Place"))) << "no place before joining";
    EXPECT_THAT(Driver::Texts(kEndlessLivesCell), testing::HasSubstr("Race with 1 hour of endless lives!"));
    EXPECT_THAT(Driver::Texts(Concat(kEndlessLivesCell, "/Enter")), testing::HasSubstr("Start"));
    EXPECT_TRUE(Driver::Find(Concat(kEndlessLivesCell, "/Enter/Gift"))) << "joining's gift of lives";
}

TEST_F(LeaderboardCells, TheEndlessLivesCellStartsUntilJoinedWithItsGiftAndThenTellsWhatATapOpens) {
    const Ptr<LeaderboardEventMessage> event = EndlessLivesRace();
    ASSERT_TRUE(event);
    const auto key = [&] {
        return InfiniteEnergyBoostEventItemView::ButtonKey(*event, LeaderboardEvent::UserEvent(*event).Get());
    };
    EXPECT_EQ(key(), "GENERIC_WORD:START");
    const Ptr<UserLeaderboardEventMessage> record =
        InfiniteEnergyBoostManager::Instance().CreateUserLeaderboardEventMessage(*event, 0);
    ASSERT_TRUE(record);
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
    driver.Tap("InfEnergyBoostLBStartView/Collect");
    ASSERT_TRUE(driver.WaitFor("InfEnergyBoostLBView"));
    const Ptr<UserLeaderboardEventMessage> record = LeaderboardEvent::UserEvent(*event);
    ASSERT_TRUE(record);
    EXPECT_GT(record->bucketID, 0);
    EXPECT_TRUE(record->receivedQualifyGift);
    EXPECT_TRUE(Player().IsInfiniteEnergy()) << "an hour of endless lives";
}

} // namespace
} // namespace velmora::test

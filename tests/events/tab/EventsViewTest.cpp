/*
 * Checks which events the tab lists as running or to come, what their cells say and where they sit
 * on the screen. Most tests hold the clock at a known instant, empty the event lists that the
 * managers share, add events made by hand and open the view, then read its cells back by object
 * name and text. Events go into the lists before the view opens, since a test reads what that
 * opening shows. The board tests build on the same state with a higher level and saved board
 * records. The last suite instead takes its events from the local backend and measures the layout
 * on two device shapes.
 */
#include "events/tab/EventsView.h"
#include "config/player/CompletedTutorials.h"
#include "config/player/PlayerTutorials.h"
#include "config/player/Tutorials.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/RectUtility.h"
#include "engine/canvas/widgets/Slider.h"
#include "engine/graphics/Sprite.h"
#include "events/booststreak/BoostStreakManager.h"
#include "events/chest/ChestManager.h"
#include "events/firstwin/FirstWinCoinBonusManager.h"
#include "events/streakchest/StreakChestManager.h"
#include "leaderboards/LeaderboardManager.h"
#include "leaderboards/views/LeaderboardEventItemView.h"
#include "messages/app/AppStateMessage.h"
#include "messages/events/ChestMessages.h"
#include "messages/events/RewardMessages.h"
#include "messages/events/StreakChestMessages.h"
#include "messages/leaderboards/LeaderboardMessages.h"
#include "messages/profile/ProfileMessages.h"
#include "messages/user/SavedFields.h"
#include "profile/ProfileManager.h"
#include "support/GameFixture.h"
#include "ui/text/fonts/FontController.h"

namespace velmora::test {
namespace {

constexpr int64_t kMarch1 = 1'803'859'200; // midnight of 1 March 2027, UTC
constexpr int64_t kDay = 86'400;

/// A player at level 40 on 2 March 2027, with content that holds only the events that a test adds.
class EventsTab : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        OnSecondOfMarch();
    }

    // SetUp calls this for the fixture's own launch; a test that launches the game again has to
    // call it once more, after the launch, to get the same date, level and empty lists.
    void OnSecondOfMarch() {
        // Chests start on a local date and the other events at a global second. In UTC the local
        // day of 1 March begins exactly at kMarch1, so both sorts can be placed against one
        // instant.
        Clock::SetTimeZone("UTC");
        App::State()->timeSkew = 0;
        // The last known server time and the simulated clock are given the same instant, so that
        // it does not matter which of the two a piece of code reads.
        App::State()->lastKnownServerTime = kMarch1 + kDay;
        Clock::Simulate(kMarch1 + kDay);
        SetSavedLevel(40);
        // These lists belong to the managers and not to the fixture, so whatever the launch or an
        // earlier step put there stays until it is cleared.
        ChestManager::ChestEvents().clear();
        BoostStreakManager::BoostStreakEvents().clear();
        StreakChestManager::StreakChestEvents().clear();
        FirstWinCoinBonusManager::FirstWinCoinBonusEvents().clear();
        // A null record means that no chest is under way. A test that wants a running one adds the
        // event and calls StartNextEvent before it touches this record.
        kSavedChest.Of(Saved()) = nullptr;
        kSavedStreakChest.Of(Saved()) = nullptr;
    }

    // The chest lasts four local days: one dated 1 March covers 1 to 4 March and so is open on the
    // fixture's 2 March, while one dated 8 March is still to come. Each entry of `stages` is the
    // level at which a stage is reached, in rising order.
    Ptr<ChestEventMessage> AddChest(int id, std::string date, std::vector<int> stages = {10, 15, 30}) {
        auto event = New<ChestEventMessage>();
        event->id = id;
        event->localStartDate = std::move(date);
        event->localDays = 4;
        for (int level : stages) {
            event->rewards.push_back(
                New<LevelRewardMessage>(level, std::vector<Ptr<RewardItemMessage>>{New<RewardItemMessage>(1301, 100)}));
        }
        ChestManager::ChestEvents().push_back(event);
        return event;
    }

    // Runs for seven days from `start`. The casts lose nothing, as times in 2027 are near 1.80
    // billion and a 32-bit int reaches about 2.15 billion.
    Ptr<StreakChestEventMessage> AddStreakChest(int id, int64_t start) {
        auto event = New<StreakChestEventMessage>();
        event->id = id;
        event->globalStartTime = static_cast<int>(start);
        event->globalEndTime = static_cast<int>(start + 7 * kDay);
        event->maxLosses = 10;
        event->rewards.push_back(New<LevelRewardMessage>(1, std::vector<Ptr<RewardItemMessage>>{}));
        StreakChestManager::StreakChestEvents().push_back(event);
        return event;
    }

    // Shows a new view on each call and does not remove one that is already open. The half second
    // lets it build and settle before a test reads it.
    Ref<EventsView> Open() {
        const Ref<EventsView> view = driver.Show(EventsView::kTemplate)->GetComponent<EventsView>();
        view->Configure(nullptr);
        driver.Advance(0.5);
        return view;
    }

    // Gives the names of the section's direct children in their order on the screen's tree, and an
    // empty list for a section without cells. The section itself must exist, as the result of Find
    // is used unchecked.
    static std::vector<std::string> Cells(std::string_view section) {
        std::vector<std::string> names;
        for (const Ref<Transform>& cell : Driver::Find(section)->GetTransform()->Children()) {
            names.push_back(cell->GetGameObject()->Name());
        }
        return names;
    }
};

TEST_F(EventsTab, ARunningKindIsNotAlsoToComeAndWhatIsToComeStartsWithinThirtyDays) {
    AddChest(1, "LD:2027-03-01");
    AddChest(2, "LD:2027-03-08");
    const int64_t now = kMarch1 + kDay;
    // The horizon's end is exclusive: a start exactly at the horizon is left out, and one a second
    // sooner, added below, is counted.
    AddStreakChest(3, now + EventsView::kUpcomingHorizon);
    EXPECT_EQ(EventsView::GetUpcomingEvents().size(), 1u) << "a chest, and no streak chest thirty days on";
    AddStreakChest(4, now + EventsView::kUpcomingHorizon - 1);
    EXPECT_EQ(EventsView::GetUpcomingEvents().size(), 2u);

    StreakChestManager::StreakChestEvents().clear();
    // Three days, five hours and thirty minutes ahead. The text has two units only, so the half
    // hour does not show.
    AddStreakChest(5, now + 3 * kDay + 5 * 3600 + 1800);
    // Once the first chest runs, the one of 8 March drops out of the events to come, because its
    // kind is already running; only the streak chest is left there.
    ChestManager::Instance().StartNextEvent();
    Open();
    EXPECT_EQ(Cells("Active"), std::vector<std::string>{"ChestEventItemView(Clone)"});
    EXPECT_EQ(Cells("Upcoming"), std::vector<std::string>{"StreakChestEventUpcomingItemView(Clone)"});
    EXPECT_THAT(Driver::Texts("StreakChestEventUpcomingItemView(Clone)"), testing::HasSubstr("Starts in 3 days 5h"))
        << "its start counted down in two units, and named, so that it is not read as a running event's end";
}

TEST_F(EventsTab, WithNothingRunningTheTabSaysSoAndWhenTheNextEventStarts) {
    // Removes the open view and steps a frame before opening the next. Lookups go by name alone,
    // so two views at once would make it unclear whose texts are read.
    const auto reopen = [this] {
        if (const Ref<GameObject> open = Driver::Find("EventsView")) {
            Destroy(open);
            driver.Step();
        }
        Open();
    };
    // Counted from 2 March this is two days and three hours ahead, although it is written as three
    // days from 1 March.
    AddStreakChest(1, kMarch1 + 3 * kDay + 3 * 3600);
    reopen();
    EXPECT_THAT(Driver::Texts("NothingRunning"), testing::HasSubstr("The next one starts in 2 days 3h"));

    StreakChestManager::StreakChestEvents().clear();
    reopen();
    EXPECT_THAT(Driver::Texts("NothingRunning"), testing::HasSubstr("Check back soon")) << "nothing is known to come";

    AddChest(2, "LD:2027-03-01");
    ChestManager::Instance().StartNextEvent();
    reopen();
    EXPECT_EQ(Cells("Active"), std::vector<std::string>{"ChestEventItemView(Clone)"});
    EXPECT_EQ(Driver::Texts("NothingRunning"), "-") << "a running event has its own cell";
}

TEST_F(EventsTab, AnEventPointedAtComesIntoSightOnAPhoneUprightOrOnItsSide) {
    for (const char* portraitMode : {"10", "2"}) {
        SCOPED_TRACE(portraitMode);
        LaunchOptions options = DefaultOptions();
        options.settings.emplace("DEBUG_PORTRAIT_MODE", portraitMode);
        // Each mode gets a data folder of its own, so the second launch does not load what the
        // first one saved.
        options.dataFolder /= portraitMode;
        Launch(options);
        OnSecondOfMarch();
        AddChest(1, "LD:2027-03-01");
        AddStreakChest(2, kMarch1 + 3 * kDay);
        ChestManager::Instance().StartNextEvent();
        // The streak chest is the event to come that the call brings into view; the half second
        // after it gives the list time to move before the bounds are taken.
        Open()->HighlightUpcoming();
        driver.Advance(0.5);
        const Rect list = RectUtility::ScreenBounds(RectTransform::Of(*Driver::Find("Sections")->GetTransform()));
        const Rect cell = RectUtility::ScreenBounds(
            RectTransform::Of(*Driver::Find("StreakChestEventUpcomingItemView(Clone)")->GetTransform()));
        // Screen y grows upwards, so `y` is the lower edge and YMax the upper. The two checks
        // together ask for the whole cell to lie within the list.
        EXPECT_GE(cell.y, list.y) << "the cell is under the foot of the list";
        EXPECT_LE(cell.YMax(), list.YMax());
    }
}

TEST_F(EventsTab, AChestCellCountsFromThePreviousStage) {
    AddChest(1, "LD:2027-03-01");
    ChestManager::Instance().StartNextEvent();
    // The stages are 10, 15 and 30, so level 13 lies between the first two: 13 - 10 = 3 done out
    // of 15 - 10 = 5, and the slider stands at 3 / 5 = 0.6. This is the chest's own level, apart
    // from the player's 40.
    kSavedChest.Of(Saved())->level = 13;
    Open();
    EXPECT_EQ(
        Driver::Find("ChestEventItemView(Clone)/Texts/Progress/Progress")->GetComponent<FontController>()->GetText(),
        "3 / 5");
    EXPECT_FLOAT_EQ(Driver::Find("ChestEventItemView(Clone)")->GetComponentInChildren<Slider>()->GetValue(), 0.6f);
}

constexpr char kBoardCell[] = "LeaderboardEventItemView(Clone)";
constexpr char kBoardToCome[] = "LeaderboardEventUpcomingItemView(Clone)";

/// The same player at level 60, whom the legacy boards are open to, with only the boards that a test adds.
class EventsTabBoards : public EventsTab {
protected:
    static constexpr int64_t kNow = kMarch1 + kDay;

    void SetUp() override {
        EventsTab::SetUp();
        // Has to follow the base SetUp, which sets level 40.
        SetSavedLevel(60);
        // Boards ask a player without a name for one before the first join; this one has chosen theirs.
        ProfileManager::Instance().Profile()->isNameSet = true;
        LeaderboardManager::LeaderboardEvents().clear();
        kSavedLeaderboards.Of(Saved()).clear();
    }

    /// A board from `start` to `end`; joined, the player has a place in it, and else a record of the score alone.
    static Ptr<LeaderboardEventMessage> AddBoard(int id, std::string type, int64_t start, int64_t end, bool joined) {
        auto event = New<LeaderboardEventMessage>();
        event->id = id;
        event->scheduledEventType = std::move(type);
        event->globalStartTime = static_cast<int>(start);
        event->globalEndTime = static_cast<int>(end);
        // Read from the event, as `type` has been moved from by now. Only a type with "_color" in
        // it gets a colour: "leaderboard_color_v1" gives 3 and "leaderboard_tiles_v1" gives 0.
        event->collectColor = event->scheduledEventType.find("_color") != std::string::npos ? 3 : 0;
        event->qualification = New<LevelRewardMessage>(0, std::vector<Ptr<RewardItemMessage>>{});
        LeaderboardManager::LeaderboardEvents().push_back(event);
        if (joined) {
            // The bucket is what marks the player as placed in the board. A test that needs a
            // record without a place makes one itself and leaves the bucket alone.
            LeaderboardManager::Instance().CreateUserLeaderboardEventMessage(*event, 0)->bucketID = 5;
        }
        return event;
    }
};

TEST_F(EventsTabBoards, ABoardLeavesWhenItHasStoppedAndEachKindOfBoardToComeIsListedOnce) {
    // Unjoined with less than three hours left, it can no longer be started; its kind is still running.
    const auto late = AddBoard(1, "leaderboard_color_v1", kNow - kDay, kNow + 2 * 3600, false);
    LeaderboardManager::Instance().CreateUserLeaderboardEventMessage(*late, 0);
    const auto joined = AddBoard(2, "leaderboard_generic_v1", kNow - kDay, kNow + kDay, true);
    // Not listed among the boards to come, since board 1 is of the same kind and runs for two more
    // hours, even though it has no cell itself.
    AddBoard(3, "leaderboard_color_v1", kNow + 2 * kDay, kNow + 3 * kDay, false);
    AddBoard(4, "leaderboard_tiles_v1", kNow + 3 * kDay, kNow + 4 * kDay, false);
    // Of the same kind as board 4 and two days later, so the two share a single cell.
    AddBoard(5, "leaderboard_tiles_v1", kNow + 5 * kDay, kNow + 6 * kDay, false);
    Open();
    EXPECT_EQ(Cells("Active"), std::vector<std::string>{kBoardCell});
    EXPECT_EQ(Cells("Upcoming"), std::vector<std::string>{kBoardToCome}) << "the tiles' next board, once";

    // Joined, it stays past its end until its result has been seen.
    Clock::Simulate(kNow + kDay + 60);
    // The joined board ended at kNow + kDay, a minute before this. The server time moves along
    // with the clock, as in the fixture.
    App::State()->lastKnownServerTime = kNow + kDay + 60;
    Open();
    EXPECT_EQ(Cells("Active"), std::vector<std::string>{kBoardCell});
    LeaderboardManager::Instance().CreateUserLeaderboardEventMessage(*joined, 0);
    // Saved records are found by the event's id. With the result marked as seen, nothing keeps the
    // ended board in the list.
    kSavedLeaderboards.Of(Saved())[joined->id]->seenCompleteFlow = true;
    Open();
    EXPECT_TRUE(Cells("Active").empty());
}

TEST_F(EventsTabBoards, EachBoardToComeSaysWhatItCollectsWithItsPicture) {
    struct Case {
        const char* type;
        std::string title;
        std::string body;
        std::string picture;
    };
    const std::vector<Case> cases{
        {"leaderboard_tickets_v1", "Coupon Board", "coupons", "leaderboard_tickets"},
        {"leaderboard_drop_v1", "Paint Drop Board", "paint drops", "leaderboard_drop"},
        {"leaderboard_color_v1", "Piece Board", "pieces", "leaderboard_color"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.type);
        // Without this the boards of earlier cases, each of another kind, would have cells of the
        // same name beside the new one.
        LeaderboardManager::LeaderboardEvents().clear();
        AddBoard(1, each.type, kNow + kDay, kNow + 2 * kDay, false);
        Open();
        const std::string texts = Driver::Texts(kBoardToCome);
        EXPECT_THAT(texts, testing::HasSubstr(each.title));
        EXPECT_THAT(texts, testing::HasSubstr(each.body));
        const Ref<GameObject> picture = Driver::Find(Concat(kBoardToCome, "/Art/Picture"));
        // Stops the test here if the picture is absent, as the next line reads through it.
        ASSERT_TRUE(picture);
        EXPECT_EQ(picture->GetComponent<Image>()->GetSprite()->Name(), each.picture);
        Destroy(Driver::Find("EventsView"));
        driver.Step();
    }
}

TEST_F(EventsTabBoards, TheTabsWalkThroughIntroducesTheBoardsToAPlayerInARunningBoardOfNoColour) {
    AddBoard(1, "leaderboard_color_v1", kNow - kDay, kNow + kDay, true);
    Open()->FinishFTUE();
    EXPECT_FALSE(HasCompletedTutorial(Tutorials::Leaderboards)) << "a colour board has an introduction of its own";
    // The colour board stays in the list, so what changes the outcome is the added board, whose
    // collectColor is 0.
    AddBoard(2, "leaderboard_generic_v1", kNow - kDay, kNow + kDay, true);
    Open()->FinishFTUE();
    EXPECT_TRUE(HasCompletedTutorial(Tutorials::Leaderboards));
}

TEST_F(EventsTabBoards, ALegacyBoardsCellJoinsWithTheQualificationGiftOnceAKind) {
    const auto board = AddBoard(7, "leaderboard_generic_v1", kNow - kDay, kNow + kDay, false);
    LeaderboardManager::Instance().CreateUserLeaderboardEventMessage(*board, 0);
    Open();
    Driver::Find(kBoardCell)->GetComponent<LeaderboardEventItemView>()->OnEnterPressed();
    // The gift is stored by the board's type and not by its id, with the id of the last board that
    // gave it as the value: here 7 for "leaderboard_generic_v1".
    EXPECT_EQ(App::State()->GetLastLeaderboardQualificationAwardEventID(board->scheduledEventType), board->id)
        << "the kind's gift is recorded as given";
    EXPECT_FALSE(Driver::Find("LeaderboardIntroDialog")) << "a board that the player may join is not introduced";
}

// Built on GameFixture directly, so the event lists are not emptied and the backend's own schedule
// fills the tab.
class EventsTabOnEachShape : public GameFixture, public testing::WithParamInterface<DeviceShape> {};

// A list down the screen opened a twentieth of its length down, and cut the "Running now" ribbon at its top in half.
TEST_P(EventsTabOnEachShape, TheListOpensWithItsFirstRibbonWhole) {
    constexpr int64_t kNoonOfFriday1January2027 = 1'798'804'800;
    LaunchOptions options = DefaultOptions();
    options.device = GetParam();
    options.backend = "local";
    options.now = kNoonOfFriday1January2027;
    Launch(options);
    // The week's schedule comes in from the backend after the home.
    driver.Run("advance 5");
    driver.Run("player 45");
    driver.Run("level 45");
    driver.Run("win");
    driver.Run("popups");
    // Done before the tab opens, so that its walk-through is not waiting when the list is
    // measured.
    UserTutorials().Complete(Tutorials::EventsTab);
    driver.Run("eventstab");
    driver.Advance(1);
    const auto bounds = [](const char* path) {
        return RectUtility::ScreenBounds(RectTransform::Of(*Driver::Find(path)->GetTransform()));
    };
    const Rect list = bounds("Sections/Viewport");
    // A list that fits the screen has nothing to scroll, and the check below would then pass
    // without proving anything; hence the content must exceed the viewport by more than 200.
    ASSERT_GT(bounds("Sections/Viewport/Rows").height, list.height + 200) << "the list is longer than the screen";
    // With y growing upwards, the ribbon is whole at the top when its upper edge is no higher than
    // the viewport's.
    EXPECT_LE(bounds("ActiveHeader").YMax(), list.YMax()) << "the ribbon runs off the list's top";
}

INSTANTIATE_TEST_SUITE_P(EachShape, EventsTabOnEachShape, testing::Values(DeviceShape::Phone, DeviceShape::Tablet),
                         [](const auto& test) { return Concat(EnumName(test.param)); });

} // namespace
} // namespace velmora::test

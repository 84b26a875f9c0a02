#include "config/player/AppUser.h"
#include "config/player/PlayerExpansions.h"
#include "config/player/PlayerWallet.h"
#include "core/extensions/DictionaryExtensions.h"
#include "decor/stories/QuestConversationView.h"
#include "engine/app/Screen.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/input/Input.h"
#include "engine/scene/ComponentSearch.h"
#include "home/HomeCells.h"
#include "home/HomeController.h"
#include "home/HomeConversations.h"
#include "home/HomeDecurseViews.h"
#include "home/cells/CellBehaviour.h"
#include "home/cells/CellCTABehaviour.h"
#include "home/completion/RoomCompleteView.h"
#include "home/decurse/DecurseViewController.h"
#include "home/rooms/RoomQueries.h"
#include "hud/episodes/EpisodeCellView.h"
#include "hud/episodes/EpisodeView.h"
#include "messages/content/CellMessage.h"
#include "messages/content/ConversationMessage.h"
#include "messages/events/RewardMessages.h"
#include "messages/user/UserStateMessage.h"
#include "services/input/DebounceManager.h"
#include "support/GameFixture.h"
#include "ui/views/ViewManager.h"

namespace velmora::test {
namespace {

constexpr int64_t kFirstRoom = 462;
constexpr int64_t kNextRoom = 463;
constexpr int kPlentyOfCoins = 100000;

/// The first room of the game played through its story, with the player's own taps on the story.
class RoomStoryTest : public GameFixture {
protected:
    RoomStoryTest() {
        skipOpeningStory = false;
        skipHomeIntroductions = false;
    }

    /// What the driver's command printed.
    std::string Run(std::string_view line) {
        testing::internal::CaptureStdout();
        try {
            driver.Run(line);
        } catch (const std::exception& error) {
            testing::internal::GetCapturedStdout();
            throw;
        }
        return testing::internal::GetCapturedStdout();
    }

    static Ref<QuestConversationView> Story() { return ViewManager::Main()->GetViewComponent<QuestConversationView>(); }

    bool StoryShows() {
        return driver.TryWaitUntil([] { return Story() && Story()->Config(); }, 3);
    }

    /// Buys every cell of the room but the last that is not bought yet, reading each closing story to its end.
    void FinishAllButTheLastCell() {
        UserWallet().SetCoins(kPlentyOfCoins);
        const std::vector<Ref<CellBehaviour>> cells = HomeController::Instance()->RoomCells().Cells();
        for (size_t i = 0; i + 1 < cells.size(); ++i) {
            if (Completed(*cells[i]->Cell())) {
                continue;
            }
            cells[i]->CompleteCell(cells[i]->OptionIdForIndex(0), false);
            ASSERT_TRUE(Completed(*cells[i]->Cell())) << cells[i]->Cell()->id;
            while (StoryShows()) {
                Run(Story()->Config()->mode.ends_with("choice") ? "choose 1" : "next");
            }
        }
    }

    void FinishTheLastCell() {
        const Ref<CellBehaviour> last = HomeController::Instance()->RoomCells().Cells().back();
        last->CompleteCell(last->OptionIdForIndex(0), false);
    }

    /// Where a reader taps through a story, as high as the play button stands on a phone.
    static Vec2 ReadersTapPoint() {
        return {static_cast<float>(Screen::Width()) / 2, static_cast<float>(Screen::Height()) * 0.2f};
    }

    /// Buys the first cell and reads its closing story to its end by taps this far apart at the reader's point.
    void TapThroughTheFirstCellsStory(double betweenTaps) {
        Run("skip");
        UserWallet().SetCoins(kPlentyOfCoins);
        const Ref<CellBehaviour> first = HomeController::Instance()->RoomCells().Cells().front();
        first->CompleteCell(first->OptionIdForIndex(0), false);
        ASSERT_TRUE(StoryShows()) << "the first cell's closing story";
        for (int taps = 0; taps < 40 && Story(); ++taps) {
            driver.TapAt(ReadersTapPoint());
            driver.Advance(betweenTaps);
        }
        ASSERT_FALSE(Story()) << "the taps read the story to its end";
    }

    static int RoomBonuses() {
        return static_cast<int>(std::ranges::count_if(
            App::User().User()->recentRewards, [](const auto& grant) { return grant->category == "Room Complete"; }));
    }
};

TEST_F(RoomStoryTest, TheRoomOpensWithItsStoryAndItsCellsEndWithTheirs) {
    EXPECT_EQ(Run("story"), "story pre: Vadiz: So this is Aunt Mila's house. It has been asleep for years.\n");
    Run("skip");
    EXPECT_EQ(Run("story"), "no story\n");
    UserWallet().SetCoins(kPlentyOfCoins);
    const Ref<CellBehaviour> first = HomeController::Instance()->RoomCells().Cells().front();
    first->CompleteCell(first->OptionIdForIndex(0), false);
    EXPECT_EQ(Run("story"), "story post: Rerod: Much better! Now there is room to breathe.\n");
    EXPECT_TRUE(HomeConversations::IsShowingConversation());
}

TEST_F(RoomStoryTest, ATapOnTheBubbleReadsOn) {
    EXPECT_EQ(Run("story"), "story pre: Vadiz: So this is Aunt Mila's house. It has been asleep for years.\n");
    driver.Advance(1);
    driver.Tap("Chrome/Stage/Bubble");
    driver.Advance(1);
    EXPECT_EQ(Run("story"), "story pre: Rerod: Asleep, not gone! Under all this dust hides a lovely parlour.\n");
}

/// Nothing on a line said that a tap reads on; an offer of answers waits for one of them instead.
TEST_F(RoomStoryTest, ALineThatATapReadsOnShowsItsNudgeAndAnOfferOfAnswersDoesNot) {
    const auto nudged = [] { return static_cast<bool>(Driver::Find("Bubble/ReadOn")); };
    ASSERT_TRUE(StoryShows());
    driver.Advance(1);
    EXPECT_TRUE(nudged()) << "the opening story's first line";
    Run("skip");
    UserWallet().SetCoins(kPlentyOfCoins);
    int lines = 0;
    int offers = 0;
    for (const int64_t id : {462001, 462002, 462003}) {
        const Ref<CellBehaviour> cell = HomeController::Instance()->RoomCells().GetCellForId(id);
        cell->CompleteCell(cell->OptionIdForIndex(0), false);
        while (StoryShows()) {
            if (Story()->Config()->mode.ends_with("choice")) {
                ASSERT_TRUE(driver.WaitFor("Choices/Choice1"));
                EXPECT_FALSE(nudged()) << Story()->Config()->messageKey;
                ++offers;
                Run("choose 1");
                continue;
            }
            driver.Advance(1);
            EXPECT_TRUE(nudged()) << Story()->Config()->messageKey;
            ++lines;
            Run("next");
        }
    }
    EXPECT_GT(lines, 0);
    EXPECT_GT(offers, 0) << "the floor's story asks what to do with the gramophone";
}

/// How much of the object shows through the fading groups above it.
float ShownAlpha(const GameObject& object) {
    float alpha = 1;
    for (Ref<Transform> node = object.GetTransform(); node; node = node->Parent()) {
        const Ref<CanvasGroup> group = node->GetGameObject()->GetComponent<CanvasGroup>();
        if (group && group->Enabled()) {
            alpha *= group->Alpha();
            if (group->IgnoresParentGroups()) {
                break;
            }
        }
    }
    return alpha;
}

TEST_F(RoomStoryTest, TheRoomsFlyThroughShowsAButtonWhoseTapCutsItShort) {
    Run("skip");
    FinishAllButTheLastCell();
    FinishTheLastCell();
    ASSERT_TRUE(StoryShows());
    for (int step = 0; step < 10 && Story() && Story()->Config()->mode != "camera"; ++step) {
        Run("next");
    }
    ASSERT_TRUE(Story() && Story()->Config()->mode == "camera");
    driver.Advance(1);
    const Ref<GameObject> next = Driver::Find("QuestConversationDialog/Next");
    ASSERT_TRUE(next);
    EXPECT_GT(ShownAlpha(*next), 0.9f) << "the button stays in sight while the story's chrome is away";
    EXPECT_TRUE(Driver::CanBeTapped(*next)) << "a press on it reaches it, not the room behind";
    driver.Tap("QuestConversationDialog/Next");
    EXPECT_TRUE(driver.TryWaitUntil([] { return Story() && Story()->Config()->mode == "post"; }, 1.5))
        << "the fly-through ends at the tap";
}

TEST_F(RoomStoryTest, TheLastCellLeadsThroughTheRoomsStoryAndItsDialogToTheRoomListAndOnToTheNextRoom) {
    OnEachShape([&](DeviceShape shape) {
        LaunchOptions options = DefaultOptions();
        options.device = shape;
        options.dataFolder /= EnumName(shape);
        Run("skip");
        FinishAllButTheLastCell();
        FinishTheLastCell();
        // Killed before the story can pay, the game plays the room's story again when it comes back.
        Kill();
        Launch(options);
        ASSERT_EQ(HomeController::Instance()->ActiveExpansionID(), kFirstRoom);
        ASSERT_TRUE(StoryShows());
        EXPECT_EQ(Run("story"), "story post: Vadiz: I can hardly believe it. The parlour is smiling again.\n");
        EXPECT_EQ(RoomBonuses(), 1);
        // Killed once it has paid, it does not pay again.
        driver.Advance(1);
        Kill();
        Launch(options);
        EXPECT_EQ(RoomBonuses(), 1);
        ASSERT_TRUE(StoryShows()) << "the story still plays";
        Run("next");
        Run("next");
        // The fly-through plays under the camera step, and its end moves the story on.
        ASSERT_TRUE(driver.TryWaitUntil([] { return Story() && Story()->Config()->mode == "post"; }, 30));
        EXPECT_EQ(Run("story"), "story post: Rerod: The parlour is sunny again. Who is ready for the kitchen?\n");
        Run("next");
        ASSERT_TRUE(driver.TryWaitUntil([] { return !Story(); }, 5)) << Run("story");
        const Ref<GameObject> dialog = driver.WaitFor("Next");
        ASSERT_TRUE(dialog && dialog->GetComponentInParent<RoomCompleteView>());
        driver.Tap("Next");
        // The room list opens on the finished room; the kitchen's enter button takes the player on.
        const Ref<EpisodeView> list = driver.WaitFor("EpisodeView")->GetComponent<EpisodeView>();
        ASSERT_TRUE(list);
        EXPECT_EQ(list->SelectedCell()->Expansion()->id, kFirstRoom);
        EXPECT_EQ(HomeController::Instance()->ActiveExpansionID(), kFirstRoom) << "the room stays until chosen";
        Run(Concat("enter ", kNextRoom));
        EXPECT_FALSE(Driver::Find("EpisodeView")) << "the list closes on entering";
        ASSERT_TRUE(driver.TryWaitUntil([] { return Story() && Story()->Config(); }, 10));
        EXPECT_EQ(Run("story"), "story pre: Rerod: Next door is the kitchen. Mind the cobwebs!\n");
        EXPECT_EQ(RoomBonuses(), 1);
        EXPECT_TRUE(UserRooms().IsExpansionDone(kFirstRoom));
    });
}

TEST_F(RoomStoryTest, AnAnswerTheRoomsEndAndTheNextRoomEachOutliveAKillRightAfterThem) {
    const auto answers = [] {
        size_t count = 0;
        for (const auto& [cell, chosen] : GetValueOrDefault(UserRooms().Expansions(), kFirstRoom)->dialogChoices) {
            count += chosen.size();
        }
        return count;
    };
    Run("skip");
    UserWallet().SetCoins(kPlentyOfCoins);
    for (const int64_t id : {462001, 462002, 462003}) {
        const Ref<CellBehaviour> cell = HomeController::Instance()->RoomCells().GetCellForId(id);
        cell->CompleteCell(cell->OptionIdForIndex(0), false);
        while (answers() == 0 && StoryShows()) {
            Run(Story()->Config()->mode.ends_with("choice") ? "choose 1" : "next");
        }
    }
    ASSERT_EQ(answers(), 1u) << "the floor's story asks what to do with the gramophone";
    Kill();
    Launch();
    EXPECT_EQ(answers(), 1u) << "the answer";

    FinishAllButTheLastCell();
    FinishTheLastCell();
    const auto roomDialogShows = [] { return !FindObjectsOfType<RoomCompleteView>().empty(); };
    // Read on to the room's dialog; the fly-through under the camera step takes no presses.
    for (int step = 0; step < 60 && !roomDialogShows(); ++step) {
        try {
            if (StoryShows()) {
                Run(Story()->Config()->mode.ends_with("choice") ? "choose 1" : "next");
                continue;
            }
        } catch (const DriverError&) {
        }
        driver.Advance(1);
    }
    ASSERT_TRUE(roomDialogShows());
    Kill();
    Launch();
    EXPECT_FALSE(StoryShows()) << "the room's ending again: " << Run("story");
    EXPECT_FALSE(GetValueOrDefault(UserRooms().Expansions(), kFirstRoom)->completionStoryOwed);

    Run(Concat("enter ", kNextRoom));
    Kill();
    Launch();
    EXPECT_EQ(HomeController::Instance()->ActiveExpansionID(), kNextRoom) << "the room before it again";
}

// A player who read the opening story by tapping went on tapping for a moment after its end, and one of those taps
// opened the purchase card of a task whose icon had just come back under the finger.
TEST_F(RoomStoryTest, TapsThatGoOnPastAStorysEndOpenNothingUnderItAndALaterTapDoes) {
    constexpr double kBetweenTaps = 0.25;
    constexpr int kTapsPastTheEnd = 8;
    ASSERT_TRUE(StoryShows());
    UserWallet().SetCoins(kPlentyOfCoins);
    const Vec2 at(static_cast<float>(Screen::Width()) / 2, static_cast<float>(Screen::Height()) * 0.62f);
    const auto tap = [&](Vec2 point) {
        Input::InjectPointerDown(point);
        driver.Step(6);
        Input::InjectPointerUp(point);
    };
    for (int taps = 0; taps < 40 && Story(); ++taps) {
        tap(at);
        driver.Advance(kBetweenTaps);
    }
    ASSERT_FALSE(Story()) << "the taps read the story to its end";
    for (int taps = 0; taps < kTapsPastTheEnd; ++taps) {
        tap(at);
        driver.Advance(kBetweenTaps);
        EXPECT_FALSE(HomeController::Instance()->DecurseViews().ActiveDecurseView())
            << "tap " << taps << " past the story's end";
    }

    driver.Advance(1);
    const std::vector<Ref<CellBehaviour>> cells = HomeController::Instance()->RoomCells().Cells();
    const auto shown = std::ranges::find_if(cells, [](const Ref<CellBehaviour>& cell) { return cell->CTAShowing(); });
    ASSERT_NE(shown, cells.end()) << "a task's icon is back";
    tap((*shown)->CTA()->ScreenRect().Center());
    driver.Advance(1);
    const Ptr<DecurseViewController> card = HomeController::Instance()->DecurseViews().ActiveDecurseView();
    EXPECT_TRUE(card && card->Cell() == *shown) << "a tap once the finger has rested opens the task's card";
}

// The play button lies under the story's last line on a phone: a tap that went on past the end started the next
// level, as one on a task's icon opened its card.
TEST_F(RoomStoryTest, TapsThatGoOnPastAStorysEndOnThePlayButtonStartNoLevelAndALaterTapDoes) {
    constexpr double kBetweenTaps = 0.25;
    constexpr int kTapsPastTheEnd = 8;
    ASSERT_NO_FATAL_FAILURE(TapThroughTheFirstCellsStory(kBetweenTaps));
    const Vec2 at = ReadersTapPoint();
    for (int taps = 0; taps < kTapsPastTheEnd; ++taps) {
        driver.TapAt(at);
        driver.Advance(kBetweenTaps);
        ASSERT_FALSE(Driver::Shown("LevelStartDialogLandscape")) << "tap " << taps << " past the story's end";
    }

    driver.Advance(1);
    const Ref<GameObject> play = driver.WaitFor("PlayLevel");
    const Vec2 centre = Driver::ScreenCentre(*play);
    EXPECT_LT(glm::distance(centre, at), 0.05f * static_cast<float>(Screen::Height()))
        << "the taps went where the play button stands";
    driver.TapAt(centre);
    EXPECT_TRUE(driver.TryWaitUntil([] { return Driver::Shown("LevelStartDialogLandscape"); }, 3))
        << "a tap once the finger has rested starts the level";
}

// A finger that never rests after a story's end is held for a moment only: taps at a reader's pace that go on and on
// reach the play button once that moment is over.
TEST_F(RoomStoryTest, TapsThatNeverRestAfterAStorysEndReachThePlayButtonOnceItsMomentIsOver) {
    constexpr double kBetweenTaps = 0.25;
    ASSERT_NO_FATAL_FAILURE(TapThroughTheFirstCellsStory(kBetweenTaps));
    const Vec2 play = Driver::ScreenCentre(*driver.WaitFor("PlayLevel"));
    int taps = 0;
    const double limit = DebounceManager::kReadOnLimit + 2;
    for (; taps * kBetweenTaps < limit && !Driver::Shown("LevelStartDialogLandscape"); ++taps) {
        driver.TapAt(play);
        driver.Advance(kBetweenTaps);
    }
    EXPECT_TRUE(Driver::Shown("LevelStartDialogLandscape"))
        << "taps that never rest were refused for " << limit << " s";
    EXPECT_GE(taps * kBetweenTaps, 1.0) << "the first taps past the end were still held";
}

} // namespace
} // namespace velmora::test

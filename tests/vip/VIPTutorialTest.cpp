#include "vip/VIPFTUEView.h"

#include "app/App.h"
#include "app/content/AppContext.h"
#include "config/player/CompletedTutorials.h"
#include "config/player/PlayerTutorials.h"
#include "config/player/PlayerWallet.h"
#include "config/player/Tutorials.h"
#include "core/collections/Contributions.h"
#include "decor/stories/QuestConversationViewController.h"
#include "driver/HomeDriver.h"
#include "driver/PuzzleDriver.h"
#include "engine/scene/GameObject.h"
#include "hud/HomePopups.h"
#include "messages/content/CellMessage.h"
#include "messages/user/UserStateMessage.h"
#include "puzzle/control/BoardLevelState.h"
#include "puzzle/control/LevelMoves.h"
#include "puzzle/control/RunningLevel.h"
#include "pvp/match/PVPManager.h"
#include "pvp/match/views/PVPFTUEView.h"
#include "support/MatchDays.h"
#include "ui/dialogs/MessageViewController.h"
#include "ui/views/ViewPresentationManager.h"
#include "vip/VIPFixture.h"

#include <gtest/gtest.h>

namespace velmora::test {
namespace {

bool Shown(const std::string& path) {
    const Ref<GameObject> object = Driver::Find(path);
    return object && object->ActiveInHierarchy();
}

void PressPlay() {
    for (const auto& item : Contributions<HUDTutorials>::All()) {
        if (item.entry.playPressed) {
            item.entry.playPressed();
        }
    }
}

/// The home asks the VIP for its popups, and the player reads the introduction through to its Okay.
void ReadTheIntroduction(Driver& driver) {
    ASSERT_TRUE(VIPManager::Instance().ShowPopupsIfNeeded());
    driver.WaitFor("VIPIntroDialog");
    driver.Advance(1);
    driver.Tap("VIPIntroDialog/Tutorial/Okay");
    driver.WaitGone("VIPIntroDialog");
}

using VIPTutorialTest = VIPFixture;

TEST_F(VIPTutorialTest, TheIntroductionComesFirstEvenWithTicketsThenTheNoteAtPlayUntilALevelStarts) {
    ReleasedChapter();
    VIPManager::Instance().EarnTickets(3);
    EXPECT_FALSE(VIPManager::Instance().CanCollectTickets()) << "before the introduction";
    ASSERT_TRUE(VIPManager::Instance().ShowPopupsIfNeeded());
    driver.WaitFor("VIPIntroDialog");
    EXPECT_TRUE(Shown("VIPIntroDialog/Tutorial"));
    EXPECT_FALSE(Shown("VIPIntroDialog/NewContent"));
    driver.Advance(1);
    driver.Tap("VIPIntroDialog/Tutorial/Okay");
    driver.WaitGone("VIPIntroDialog");
    driver.Advance(0.5);
    ASSERT_TRUE(GetVIPFTUE());
    EXPECT_TRUE(GetVIPFTUE()->IsPlayLevelFTUEActive());
    EXPECT_TRUE(Shown("VIPFTUEView/PlayLevelNote/Pointer/Note"));
    EXPECT_FALSE(VIPManager::Instance().ShowPopupsIfNeeded()) << "the introduction does not come back at play";

    PressPlay();
    EXPECT_FALSE(GetVIPFTUE()->IsFTUEActive());
    EXPECT_TRUE(HasCompletedTutorial(Tutorials::VIPIntro));
    EXPECT_TRUE(VIPManager::Instance().CanCollectTickets());
}

// A player who reads the introduction and closes the game before playing a level is not shown it again at the next
// start, nor at every start after it.
TEST_F(VIPTutorialTest, TheIntroductionReadBeforeTheGameIsClosedDoesNotComeBackAtTheNextStart) {
    ReleasedChapter();
    ReadTheIntroduction(driver);

    Launch();
    Prepare();
    ReleasedChapter();
    EXPECT_FALSE(Driver::Shown("VIPIntroDialog")) << "on the way home";
    EXPECT_FALSE(VIPManager::Instance().ShowPopupsIfNeeded());
    driver.Advance(1);
    EXPECT_FALSE(Driver::Shown("VIPIntroDialog")) << "among the home's popups";
    EXPECT_TRUE(VIPManager::Instance().CanCollectTickets()) << "the next level finds tickets";
}

constexpr const char* kNoteAtPlay = "VIPFTUEView/PlayLevelNote/Pointer/Note";

/// What comes over the home while the note at play stands, and the player's way past it back to the home.
struct OverTheHome {
    const char* name;
    void (*bring)(Driver&);
    void (*answer)(Driver&);
};

void PrintTo(const OverTheHome& over, std::ostream* out) {
    *out << over.name;
}

const OverTheHome kOverTheHome[] = {
    {"a message",
     [](Driver& driver) {
         MessageViewController::Present({.header = "Header", .message = "Message", .positiveButtonText = "OK"});
         driver.WaitFor("MessageDialog");
     },
     [](Driver& driver) {
         driver.Back();
         driver.WaitGone("MessageDialog");
     }},
    // As the home's popups bring it once the matches open, and the Duels tab before a first match.
    {"the duels' introduction",
     [](Driver& driver) {
         ASSERT_TRUE(PVPFTUEView::StartIntroIfDue());
         driver.WaitFor("PVPFTUEView/IntroTutorial/Card/Go");
     },
     [](Driver& driver) {
         driver.Advance(1);
         driver.Tap("PVPFTUEView/IntroTutorial/Card/Go");
         driver.Advance(0.5);
         EXPECT_FALSE(Shown(kNoteAtPlay)) << "the note stood beside the introduction's arrow at the Duels tab";
         driver.Tap("Bar/Tabs/PVP");
         driver.WaitFor("PVPInfoDialog");
         driver.Advance(1);
         EXPECT_FALSE(Shown(kNoteAtPlay)) << "the note stood over the matches' rules";
         driver.Back();
         driver.WaitGone("PVPInfoDialog");
         driver.Advance(1);
         if (Driver::Find("EpisodeView")) {
             driver.Back();
             driver.WaitGone("EpisodeView");
         }
     }},
};

class VIPTutorialOverTheHomeTest : public VIPFixture, public testing::WithParamInterface<OverTheHome> {
protected:
    /// At noon of a match day on the local backend, so that the matches open too.
    void SetUp() override {
        Launch(AtNoonOnTheLocalBackend());
        Prepare();
        UserTutorials().Complete(Tutorials::GDTIntro);
        driver.WaitUntil([] { return PVPManager::Instance().ScheduledExpansion() != nullptr; }, "the day's match room");
    }
};

// The note at play is the home's own tip: it waits while a dialog or another feature's introduction stands over the
// home, and comes back once it has gone.
TEST_P(VIPTutorialOverTheHomeTest, TheNoteAtPlayWaitsWhileItStandsOverTheHomeAndComesBackOnceItHasGone) {
    ReleasedChapter();
    ASSERT_TRUE(VIPManager::Instance().ShowPopupsIfNeeded());
    driver.WaitFor("VIPIntroDialog");
    driver.Advance(1);
    driver.Tap("VIPIntroDialog/Tutorial/Okay");
    driver.WaitGone("VIPIntroDialog");
    driver.Advance(0.5);
    ASSERT_TRUE(Shown(kNoteAtPlay));

    GetParam().bring(driver);
    ASSERT_FALSE(HasFatalFailure());
    driver.Advance(0.5);
    EXPECT_FALSE(Shown(kNoteAtPlay)) << "the note stood over it";
    EXPECT_TRUE(GetVIPFTUE()->IsPlayLevelFTUEActive()) << "the note waits and is not done";
    GetParam().answer(driver);
    driver.Advance(1);
    EXPECT_TRUE(Shown(kNoteAtPlay));
}

INSTANTIATE_TEST_SUITE_P(OverTheHome, VIPTutorialOverTheHomeTest, testing::ValuesIn(kOverTheHome),
                         [](const auto& test) {
                             std::string name = test.param.name;
                             std::erase_if(name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); });
                             return name;
                         });

// The note on the first ticket collected holds the board until its okay is pressed; the scripted player presses it and
// plays on, as a player would.
TEST_F(VIPTutorialTest, TheNoteOnTheFirstTicketOfALevelHoldsTheBoardUntilItsOkayAndThenPlayGoesOn) {
    ReleasedChapter();
    UserTutorials().Complete(Tutorials::VIPIntro);
    PuzzleDriver puzzle(driver);
    puzzle.EnterLevel(VIPManager::kMinLevel, 2003);
    LevelMoves::OfLevel().AddMovesToGame(60);
    while (LevelState().vipTickets == 0 && puzzle.PlaySuggestedMove()) {
    }
    ASSERT_GT(LevelState().vipTickets, 0) << PuzzleDriver::Describe();
    EXPECT_TRUE(PuzzleDriver::WaitsForVIPNote());
    EXPECT_FALSE(LevelMoves::OfLevel().CanCurrentlyMakeMoves()) << "the note is over the board";

    const int movesMade = LevelState().movesMade;
    EXPECT_TRUE(puzzle.PlaySuggestedMove());
    EXPECT_EQ(LevelState().movesMade, movesMade + 1);
    EXPECT_TRUE(HasCompletedTutorial(Tutorials::VIPInPuzzle));
    while (puzzle.PlaySuggestedMove()) {
    }
    EXPECT_FALSE(PuzzleDriver::WaitsForVIPNote()) << "the note comes once";
}

TEST_F(VIPTutorialTest, ThePointerGoesToTheFirstCellShowingItsIconOnlyWhenThePlayerCanBuyIt) {
    ReleasedChapter();
    ASSERT_TRUE(GetVIPFTUE());
    const int coins = UserWallet().Coins();
    Saved().coins = 0;
    EXPECT_FALSE(GetVIPFTUE()->ShowCTATutorial()) << "too dear";
    EXPECT_FALSE(GetVIPFTUE()->IsCTAActive());
    Saved().coins = coins;
    EXPECT_TRUE(GetVIPFTUE()->ShowCTATutorial());
    EXPECT_TRUE(GetVIPFTUE()->IsCTAActive());
    EXPECT_FALSE(GetVIPFTUE()->ShowCTATutorial()) << "twice";
    GetVIPFTUE()->HideCTATutorial();
    EXPECT_FALSE(GetVIPFTUE()->IsFTUEActive());
}

TEST_F(VIPTutorialTest, ANewChapterAfterTheLastEpisodeBringsTheNewContentFace) {
    ReleasedChapter();
    UserTutorials().Complete(Tutorials::VIPIntro);
    VIP().wasFinished = true;
    ASSERT_TRUE(VIPManager::Instance().ShowPopupsIfNeeded());
    driver.WaitFor("VIPIntroDialog");
    EXPECT_TRUE(Shown("VIPIntroDialog/NewContent"));
    driver.Advance(1);
    driver.Tap("VIPIntroDialog/Panel/Close");
    driver.WaitGone("VIPIntroDialog");
    EXPECT_FALSE(VIP().wasFinished);
}

// The VIP rooms' first cell opens with their story, and the introduction of the VIP rooms' narrator follows it, once
// the story has gone: "Welcome, VIP!" popped over the story as it came up. Another cell's story brings no introduction.
TEST_F(VIPTutorialTest, TheFirstVIPCellsOpeningStoryBringsTheNarratorsIntroductionOnceItHasGone) {
    for (const int64_t cellId : {VIPManager::kFirstVIPCellId, VIPManager::kFirstVIPCellId + 1}) {
        SCOPED_TRACE(cellId);
        const Ptr<CellMessage> cell = App::Context()->GetCell(cellId);
        ASSERT_TRUE(cell);
        ASSERT_FALSE(App::Context()->GetCellConversations(cellId).empty());
        QuestConversationViewController::ShowCellPreConversation(cell, {});
        driver.Advance(1);
        EXPECT_FALSE(Shown("VIPNarrativeIntroView")) << "over the story";
        SkipStoryIfShowing(driver);
        driver.Advance(2);
        EXPECT_EQ(Shown("VIPNarrativeIntroView"), cellId == VIPManager::kFirstVIPCellId)
            << ViewPresentationManager::Instance().ToString();
        if (Shown("VIPNarrativeIntroView")) {
            driver.Back();
            driver.WaitGone("VIPNarrativeIntroView");
        }
    }
}

} // namespace
} // namespace velmora::test

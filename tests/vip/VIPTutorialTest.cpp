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

// The note at play is the home's own tip: it waits while a dialog stands over the home, and comes back once it has
// gone.
TEST_F(VIPTutorialTest, TheNoteAtPlayWaitsWhileADialogStandsOverTheHome) {
    ReleasedChapter();
    ASSERT_TRUE(VIPManager::Instance().ShowPopupsIfNeeded());
    driver.WaitFor("VIPIntroDialog");
    driver.Advance(1);
    driver.Tap("VIPIntroDialog/Tutorial/Okay");
    driver.WaitGone("VIPIntroDialog");
    driver.Advance(0.5);
    ASSERT_TRUE(Shown("VIPFTUEView/PlayLevelNote/Pointer/Note"));

    MessageViewController::Present({.header = "Header", .message = "Message", .positiveButtonText = "OK"});
    driver.WaitFor("MessageDialog");
    driver.Advance(0.5);
    EXPECT_FALSE(Shown("VIPFTUEView/PlayLevelNote/Pointer/Note")) << "the note stood over the dialog";
    EXPECT_TRUE(GetVIPFTUE()->IsPlayLevelFTUEActive()) << "the note waits and is not done";
    driver.Back();
    driver.WaitGone("MessageDialog");
    driver.Advance(0.5);
    EXPECT_TRUE(Shown("VIPFTUEView/PlayLevelNote/Pointer/Note"));
}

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

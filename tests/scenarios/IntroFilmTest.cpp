#include "config/player/CompletedTutorials.h"
#include "config/player/Tutorials.h"
#include "driver/Driver.h"
#include "driver/HomeDriver.h"
#include "home/HomeController.h"
#include "home/HomeConversations.h"
#include "support/GameFixture.h"

namespace velmora::test {
namespace {

constexpr char kFilm[] = "IntroCinematicDialog";
constexpr char kFirstLine[] = "story pre: Vadiz: So this is Aunt Mila's house. It has been asleep for years.\n";
/// Longer than the film, and than the wait before a film that never becomes ready may be closed.
constexpr double kFilmPatience = 15;

/// A new player arriving in the game, who watches the intro film that opens the first room's story.
class IntroFilmTest : public GameFixture {
protected:
    IntroFilmTest() {
        skipOpeningStory = false;
        skipHomeIntroductions = false;
        watchesTheIntroFilm = true;
    }
    ~IntroFilmTest() override { watchesTheIntroFilm = false; }

    std::string Story() {
        testing::internal::CaptureStdout();
        driver.Run("story");
        return testing::internal::GetCapturedStdout();
    }

    /// Until the film ends by itself; one whose clip never becomes ready is closed as soon as it may be.
    void WatchTheFilm() {
        const auto closeable = [] {
            const Ref<GameObject> close = Driver::Find("IntroCinematicDialog/Skip");
            return close && Driver::CanBeTapped(*close) ? close : nullptr;
        };
        ASSERT_TRUE(driver.TryWaitUntil([&] { return !Driver::Find(kFilm) || closeable(); }, kFilmPatience));
        if (const Ref<GameObject> close = closeable(); close && !HasCompletedTutorial(Tutorials::IntroCinematic)) {
            driver.TapAt(Driver::ScreenCentre(*close));
        }
        driver.WaitGone(kFilm);
    }
};

TEST_F(IntroFilmTest, TheFirstStoryOpensWithTheFilmReadsOnWhenItEndsAndShowsItOnceOnly) {
    WatchTheFilm();
    EXPECT_TRUE(HasCompletedTutorial(Tutorials::IntroCinematic)) << "the story's first step was the film";
    EXPECT_EQ(Story(), kFirstLine) << "the story reads on after the film";
    driver.Run("skip");

    // The room's opening is told again each time that the player comes into the room before its first cell.
    Launch();
    const Ref<HomeController> home = HomeController::Instance();
    home->Conversations().QueueCellPreConversation(home->ActiveExpansionID());
    home->Refresh(true, true);
    EXPECT_FALSE(driver.TryWaitUntil([] { return Driver::Find(kFilm) != nullptr; }, 3))
        << "the opening told again after a restart begins without the film";
    EXPECT_EQ(Story(), kFirstLine);
}

// The film's step has no text, which drops a story's step in another language than English only when it is a line.
TEST_F(IntroFilmTest, AFrenchPlayersFirstStoryOpensWithTheFilmToo) {
    LaunchOptions french = DefaultOptions();
    french.locale = "fr_FR";
    french.dataFolder /= "fr";
    Launch(french);
    WatchTheFilm();
    EXPECT_TRUE(HasCompletedTutorial(Tutorials::IntroCinematic));
    EXPECT_EQ(Story(), "story pre: Vadiz: Voici donc la maison de tante Mila. Elle dort depuis des années.\n");
}

} // namespace
} // namespace velmora::test

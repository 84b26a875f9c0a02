/*
 * Starts the game under different conditions and checks what the player meets: a new or returning
 * player, a backend that hangs, damaged content, a deleted account, the way into a level and back.
 * Tests that watch the loading or the title call Start and drive the frames themselves, while
 * those that need a finished launch call Launch and look at the player right after it. A test that
 * needs an untouched player names a data folder of its own, and one that needs the same player
 * again quits and starts on the same folder.
 */
#include "app/control/AppController.h"
#include "app/control/ApplicationController.h"
#include "app/screens/LoadingFullScreenViewController.h"
#include "app/state/GameState.h"
#include "config/game/AppConfig.h"
#include "config/player/AppUser.h"
#include "config/player/PlayerExpansions.h"
#include "config/player/PlayerLevel.h"
#include "config/player/PlayerLives.h"
#include "config/player/PlayerTutorials.h"
#include "config/player/PlayerWallet.h"
#include "config/player/Tutorials.h"
#include "driver/PuzzleDriver.h"
#include "engine/app/Application.h"
#include "engine/app/Preferences.h"
#include "engine/canvas/Image.h"
#include "engine/core/Time.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture.h"
#include "engine/scene/Scene.h"
#include "events/booststreak/BoostStreakManager.h"
#include "home/rooms/BaseCharacters.h"
#include "messages/app/AppStateMessage.h"
#include "messages/app/ClientEvent.h"
#include "messages/app/UserConfigMessage.h"
#include "messages/puzzle/PuzzleMessage.h"
#include "messages/user/UserStateMessage.h"
#include "platform/DataFolderLock.h"
#include "platform/PlatformFaults.h"
#include "puzzle/control/PuzzleConfig.h"
#include "render/pipeline/RenderSystem.h"
#include "superrainbow/SuperRainbowManager.h"
#include "support/GameFixture.h"
#include "support/Sockets.h"
#include "tools/debug/DebugLevels.h"
#include "tools/levels/LevelFormat.h"
#include "ui/splash/SplashScreen.h"
#include "ui/views/ViewPresentationManager.h"

namespace velmora::test {

namespace {

class StartUp : public GameFixture {
protected:
    /// A fresh player on the first portrait layout.
    void LaunchPortrait() {
        LaunchOptions options = DefaultOptions();
        // A folder of its own below the default one, so that no earlier save is found there.
        options.dataFolder /= "portrait";
        options.settings.emplace("EXPERIMENT_797", "2");
        Launch(options);
        // A failed ASSERT returns from this helper only. The callers therefore wrap it in
        // ASSERT_NO_FATAL_FAILURE, or they would play on in the wrong layout.
        ASSERT_EQ(App::Config().GetPortraitMode(), PortraitMode::V1);
    }

    /// Plays the next level from home to its win, and goes on to the rewards.
    void WinTheNextPortraitLevel() {
        // Each tap needs the screen that the one before it opened, and the bot may play only once
        // the level has started. The helper returns with the rewards view still up, for the caller
        // to continue from.
        driver.Tap("PlayLevel");
        driver.Tap("LevelStartDialogLandscape/Play");
        PuzzleDriver(driver).WaitForLevelStart();
        PuzzleDriver(driver).WinWithBot();
        driver.Tap("LevelWinDialogLandscape/Next");
        driver.WaitFor("LevelWinDooberView_Portrait");
    }
};

// A routine that never ends and gives the frame back each time round, so whatever waits for it to
// finish waits for good.
Routine Forever() {
    while (true) {
        co_yield NextFrame();
    }
}

TEST_F(StartUp, ANewTabletPlayerReachesHomeWithTheStartingGifts) {
    LaunchOptions options = DefaultOptions();
    options.device = DeviceShape::Tablet;
    options.dataFolder /= "tablet";
    Launch(options);

    EXPECT_EQ(PlayerLevel(), 1);
    EXPECT_EQ(UserWallet().Coins(), 1000);
    EXPECT_EQ(UserWallet().Gems(), 200);
    EXPECT_EQ(UserLives().Energy(), 5);
    EXPECT_EQ(UserRooms().ExpansionID(), 462);
    EXPECT_TRUE(BaseCharacters::Instance()->IsBaseCharacter("REROD_happy"));
    // Compared with the renderer's own setting instead of a fixed number, since the cap depends on
    // the device.
    EXPECT_EQ(Application::TargetFrameRate(), RenderSystem::Instance().PerformanceModeSettings().fpsCap)
        << "the home runs at the room renderer's rate for the device";
    EXPECT_FALSE(ViewPresentationManager::Instance().IsPresenting());
}

TEST_F(StartUp, TheWelcomeIsReadOnceEvenBeforeTheFirstWin) {
    LaunchOptions options = DefaultOptions();
    options.dataFolder /= "welcome";
    // Starts the game, presses the title's button and tells whether the welcome then shows. The
    // options are held by reference and name the same data folder in each call, so the later calls
    // bring back the same player.
    const auto welcomeAfterPlay = [&] {
        Start(options);
        driver.WaitUntil(
            [] {
                // The controller may not exist in the first frames, so that is asked before its
                // instance is touched.
                return ApplicationController::IsInstantiated() &&
                       ApplicationController::Instance().State() == ApplicationControllerState::Home;
            },
            "the home state");
        driver.Tap("PreGame/Start");
        driver.Step();
        return bool(Driver::Find("PreGame/Next"));
    };

    ASSERT_TRUE(welcomeAfterPlay());
    EXPECT_FALSE(Driver::Find("Counters")) << "the home's counters show through the welcome";
    // Leaves in the middle of the welcome, which must not count as having read it.
    driver.Quit();
    ASSERT_TRUE(welcomeAfterPlay()) << "left before the end, it is shown again";
    driver.Tap("PreGame/Next");
    driver.Tap("PreGame/Begin");
    driver.WaitGone("PreGame");
    // The room's opening story comes next; skipped, it leaves the play button.
    driver.Run("skip");
    SkipHomeIntroductions(driver);
    driver.Tap("PlayLevel");
    driver.WaitFor("LevelStartDialogLandscape/Play");
    // Quits with the level's dialog open but no level played, so the player is still on level 1
    // when the welcome stays away below.
    driver.Quit();

    EXPECT_FALSE(welcomeAfterPlay());
    driver.WaitGone("PreGame");
    EXPECT_EQ(PlayerLevel(), 1);
}

TEST_F(StartUp, TheTitlesPicturesGoOnceTheWelcomeTakesOver) {
    LaunchOptions options = DefaultOptions();
    options.dataFolder /= "title";
    Start(options);
    driver.WaitFor("PreGame/Start");
    // Holding the pointer keeps the texture alive after its picture has gone, so its owners can
    // still be counted. This pointer is one of them, which is why the count to reach is 1 and not
    // 0.
    const Ptr<Texture> cottage = Driver::Find("PreGame/Backdrop")->GetComponent<Image>()->GetSprite()->GetTexture();
    driver.Tap("PreGame/Start");
    driver.WaitFor("PreGame/Next");
    driver.Step(2);
    EXPECT_EQ(cottage->Owners(), 1) << "only this test holds the cottage, which fills a texture of its own";
}

TEST_F(StartUp, TheTitlesPicturesGoWithItForAReturningPlayer) {
    // A saved level past the first makes this a returning player. No welcome takes over from the
    // title then, and the whole of PreGame goes after the tap.
    SetSavedLevel(3);
    driver.Quit();
    Start(DefaultOptions());
    driver.WaitFor("PreGame/Start");
    const Ptr<Texture> cottage = Driver::Find("PreGame/Backdrop")->GetComponent<Image>()->GetSprite()->GetTexture();
    driver.Tap("PreGame/Start");
    driver.WaitGone("PreGame");
    driver.Step(2);
    EXPECT_EQ(cottage->Owners(), 1);
}

TEST_F(StartUp, QuittingLosesNothingAndLivesRefillMeanwhile) {
    UserWallet().SetCoins(77);
    SetSavedLevel(3);
    UserLives().DebugSetEnergy(1);
    LaunchOptions later = DefaultOptions();
    // Two recovery periods after now, which turn the single life set above into 1 + 2 = 3. That is
    // below the 5 a new player starts with, so the result comes from the time passed and not from
    // a full refill.
    later.now = Clock::UnixSeconds() + 2 * PlayerLives::EnergyRecoveryTime;
    driver.Quit();
    Launch(later);

    EXPECT_EQ(UserWallet().Coins(), 77);
    EXPECT_EQ(UserLives().Energy(), 3);
}

TEST_F(StartUp, ABackendThatHangsOnlyDelaysIt) {
    // Named, so that it lives to the end of the test and the port stays taken during the launches.
    const SilentPort silent;
    LaunchOptions options = DefaultOptions();
    options.backend = Concat("http://127.0.0.1:", silent.port);
    Launch(options);
    // Changed while the backend gives no answer; the launch after it must find the coins again.
    UserWallet().SetCoins(77);
    Launch();
    EXPECT_EQ(UserWallet().Coins(), 77);
}

// The player's save and the packaged content were read one after the other, a frame for each read, and the splash
// saw the player loaded a frame after that: five frames of the spinner, which under load took a tenth of a second each.
TEST_F(StartUp, ANewPlayersFilmStartsInTheFrameThatLoadsThePlayerAndThatAfterOneRead) {
    constexpr int kFramesOfReading = 1;
    Start(DefaultOptions());
    int frames = 0;
    // The bound keeps a load that never ends from hanging the test. With 1 frame allowed, the loop
    // gives up after 5 steps, and the check below then fails with that count.
    while (!GameState::IsInitialized() && frames <= kFramesOfReading + 3) {
        driver.Step();
        ++frames;
        // Compared after each step, so a film that starts a frame too early fails just as one that
        // starts a frame late.
        EXPECT_EQ(SplashScreen::FilmStarted(), GameState::IsInitialized()) << "after " << frames << " frames";
    }
    EXPECT_LE(frames, kFramesOfReading) << "the player took that many frames to load";
}

TEST_F(StartUp, DamagedPackagedContentIsReported) {
    LaunchOptions options = DefaultOptions();
    // The folder holds nothing but a link to the real resource pack, so the pictures and the like
    // can be found while the rest of the content cannot.
    options.contentFolder = options.dataFolder / "content";
    std::filesystem::create_directories(options.contentFolder);
    std::filesystem::create_symlink(Application::ContentPath() / "resources.pack",
                                    options.contentFolder / "resources.pack");
    // Start and not Launch, because this game stops at the failure screen and never gets home.
    Start(options);
    driver.WaitFor("LoadFailed");
    EXPECT_FALSE(GameState::IsInitialized());
    TakeExceptions();
    // The text has to match the logged message letter for letter, its spelling included.
    EXPECT_TRUE(Logged("Could not decrapt context pb: "));
}

TEST_F(StartUp, ADeletedAccountNeverReachesTheGame) {
    GameState::HandleAccountDeletion(true, false, "");
    driver.WaitFor("DeletedUserScreen/Deleted");
    // Lets time run on after the screen has appeared, to see that nothing moves the player into
    // the game later.
    driver.Advance(10);
    EXPECT_EQ(Scenes::Active()->Name(), "LoginScene");
}

TEST_F(StartUp, GoesIntoALevelAndHomeAgainBehindTheCover) {
    ApplicationController& scene = ApplicationController::Instance();
    scene.TransitionToGame(LevelFormat::Parse(R"(<Level ruleset="Arctic" moves="5" colors="1 2 3 4">
        <Goal color="1" amount="30"/>
        <Grid>
          . . . . .
          . . . . .
          . . . . .
          . . . . .
          . . . . .
          . . . . .
        </Grid>
    </Level>)"));
    // The call only begins the transition, so the state is still the home's right after it. The
    // level becomes active behind the cover, between its appearing and its going.
    EXPECT_EQ(scene.State(), ApplicationControllerState::Home);
    driver.WaitFor("LoadingFullScreenDialog_Portrait");
    EXPECT_FALSE(scene.IsGameActive());
    driver.WaitGone("LoadingFullScreenDialog_Portrait");
    EXPECT_TRUE(scene.IsGameActive());

    int arrivals = 0;
    ApplicationController::OnApplicationDidEnterHome() += [&arrivals] { ++arrivals; };
    scene.TransitionToHome();
    // A second request while the first is under way must not bring a second arrival, which the
    // count of 1 below shows.
    scene.TransitionToHome();
    driver.Advance(4);
    EXPECT_EQ(arrivals, 1);
    EXPECT_FALSE(scene.IsGameActive());
    EXPECT_FALSE(scene.isGameLoading());
}

TEST_F(StartUp, ThePortraitPuzzleOfTheFirstLayoutGoesThereAndBack) {
    ASSERT_NO_FATAL_FAILURE(LaunchPortrait());
    WinTheNextPortraitLevel();
    driver.Advance(1);
    driver.Tap("LevelWinDooberView_Portrait/Continue");
    // Continuing from the rewards offers the next level at once, by which time the win has moved
    // the player from level 1 to 2. Closing that dialog is what leads home.
    driver.WaitFor("LevelStartDialogLandscape");
    EXPECT_EQ(PlayerLevel(), 2);
    driver.Advance(1);
    driver.Tap("LevelStartDialogLandscape/Close");
    driver.WaitFor("PlayLevel");
    EXPECT_EQ(ApplicationController::Instance().State(), ApplicationControllerState::Home);
}

TEST_F(StartUp, ThePortraitWinOfAnOpenSuperRainbowShowsItsChargeBeforeTheNextLevel) {
    ASSERT_NO_FATAL_FAILURE(LaunchPortrait());
    DebugLevels::SetLevel(120, false, true);
    // Sets the number of wins under the default ruleset, which the super rainbow's availability is
    // then checked with. Without that check, a feature left closed would only show as a missing
    // picture much later.
    Player().User()->gamesWonPerRuleset[static_cast<int>(PuzzleConfig::DefaultRuleset())] = 150;
    ASSERT_TRUE(SuperRainbowManager::IsFeatureEnabled());
    // The home's icon has introduced it already, and the boost streak's dialog has introduced the streak, the piggy
    // bank's note its bank, the settings' walk the referrals; the server offers no chain of rewards, whose tutorial
    // would hold the home.
    UserTutorials().Complete(Tutorials::SuperRainbow);
    UserTutorials().Complete(Tutorials::PiggyBank);
    UserTutorials().Complete(Tutorials::SocialReferral);
    App::State()->userConfig = New<UserConfigMessage>();
    BoostStreakManager::Instance().StartNextEvent();
    driver.Advance(1);
    WinTheNextPortraitLevel();
    EXPECT_EQ(Driver::Find("LevelWinDooberView_Portrait/Doober1/Icon")->GetComponent<Image>()->GetSprite()->Name(),
              "boost_rainbow_super");
    driver.Advance(1);
    driver.Tap("LevelWinDooberView_Portrait/Continue");
    driver.WaitFor("SuperRainbowDialog");
    // Its tutorial was completed above, so the explanation does not come up again. The next
    // level's dialog has to wait until the charge has been seen and closed with Back.
    EXPECT_FALSE(Driver::Find("SuperRainbowInfoDialog"));
    EXPECT_FALSE(Driver::Find("LevelStartDialogLandscape"));
    driver.Advance(1);
    driver.Back();
    driver.WaitFor("LevelStartDialogLandscape");
    EXPECT_EQ(PlayerLevel(), 121);
}

TEST_F(StartUp, AStuckCoverIsReportedAndTakenAway) {
    // Kept on the heap and shared with the callback, so both see the same flag and it outlives
    // whichever of them goes first.
    const auto hidden = New<bool>(false);
    New<LoadingFullScreenViewController>(Forever(), nullptr, [hidden] { *hidden = true; }, "paint")->Present();
    // The cover must still be up after 19 and gone after 19 + 2 = 21, so its time limit lies
    // between the two. The routine it waits for never ends, so nothing but that limit can take it
    // away.
    driver.Advance(19);
    EXPECT_FALSE(*hidden);
    driver.Advance(2);
    EXPECT_TRUE(*hidden);
    EXPECT_EQ(App::State()->events.back()->category, "client_error");
}

TEST(DataFolder, ServesOneCopyOfTheGameAtATime) {
    // Held in an optional so that reset() can release the lock in the middle of the test.
    std::optional<DataFolderLock> first(std::in_place, Application::DataPath());
    // The second lock is refused even within the same process, not only between two running games.
    EXPECT_THROW(DataFolderLock{Application::DataPath()}, PlatformError);
    first.reset();
    // This lock is a temporary and is released again at the end of the statement.
    EXPECT_NO_THROW(DataFolderLock{Application::DataPath()});
}

} // namespace

} // namespace velmora::test

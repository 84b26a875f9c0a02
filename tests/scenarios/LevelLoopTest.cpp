/*
 * Plays the loop from home through the start dialog, the level and its win or loss dialog back to
 * home, and checks lives, coins, gems, events and the layout of dialogs along the way. The fixture
 * launches the game with the first gift's tutorials already done, and its helpers bring a test to
 * a started level, an open start dialog or a loss. Time moves only as the driver advances it, so
 * the waits and pauses between taps are part of each scenario. Tests that need other launch
 * options launch the game a second time, over the one that SetUp started.
 */
#include "app/control/ApplicationController.h"
#include "app/localization/LocalizationManager.h"
#include "config/game/ItemIds.h"
#include "config/player/PlayerLevel.h"
#include "config/player/PlayerLives.h"
#include "config/player/PlayerTutorials.h"
#include "config/player/PlayerWallet.h"
#include "config/player/Tutorials.h"
#include "core/pools/ObjectPool.h"
#include "driver/PuzzleDriver.h"
#include "engine/animation/Animator.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/RectUtility.h"
#include "engine/graphics/Sprite.h"
#include "events/booststreak/BoostStreakManager.h"
#include "events/firstwin/FirstWinCoinBonusManager.h"
#include "game/dialogs/LevelStartView.h"
#include "game/dialogs/LevelStartViewController.h"
#include "game/levels/PuzzleItems.h"
#include "game/levels/PuzzleManager.h"
#include "messages/app/AppStateMessage.h"
#include "messages/app/ClientEvent.h"
#include "messages/app/UserConfigMessage.h"
#include "messages/puzzle/PuzzleMessage.h"
#include "messages/user/UserFlags.h"
#include "messages/user/UserStateMessage.h"
#include "platform/ads/PlaceholderAdScreen.h"
#include "puzzle/animations/flights/FlyingPicture.h"
#include "puzzle/board/Slot.h"
#include "puzzle/board/TileBehaviour.h"
#include "puzzle/control/GameFlow.h"
#include "puzzle/control/LevelMoves.h"
#include "puzzle/control/RunningLevel.h"
#include "support/GameFixture.h"
#include "tools/debug/DebugLevels.h"
#include "ui/text/fonts/FontController.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace velmora::test {
namespace {

class LevelLoop : public GameFixture {
protected:
    /// The loop is played by a player who has had the home's first gift of boosts and its note in the start dialog.
    static void HadTheFirstGiftOfBoosts() {
        UserTutorials().Complete(Tutorials::InitialBoostBundle);
        UserTutorials().Complete(Tutorials::InitialBoostBundleSelect);
    }

    // The base launches the game first, as the tutorials are marked on the player of the running
    // game.
    void SetUp() override {
        GameFixture::SetUp();
        HadTheFirstGiftOfBoosts();
    }

    static constexpr int kFirstUntaughtLevel = 5;

    // Expects the home on screen with nothing over it. On return the level has started and its
    // board has settled, so moves can be played or counted at once.
    void StartLevel() {
        PressPlay(driver);
        driver.Tap("LevelStartDialogLandscape/Play");
        puzzle.WaitForLevelStart();
        puzzle.Settle();
    }

    /// Puts the player at `level` and opens its start dialog from home, waiting for `boost` to be offered.
    void OpenStartDialog(int level, const std::string& boost) {
        // The jump comes before the tutorials are marked, so that they count as done for the
        // player as the jump leaves him, and before the dialog opens, which is built for the level
        // set here.
        DebugLevels::SetLevel(level);
        HadTheFirstGiftOfBoosts();
        PressPlay(driver);
        driver.WaitFor("LevelStartDialogLandscape/" + boost);
        driver.Advance(1);
    }

    // Screen coordinates let objects from different dialogs and the HUD be compared with each
    // other. They count upwards from the foot of the screen.
    static Rect Bounds(const Ref<GameObject>& object) {
        return RectUtility::ScreenBounds(RectTransform::Of(*object->GetTransform()));
    }

    // Ends the running level in a loss, with the offer of more moves on screen. The level must not
    // be winnable with a single move, or the offer never comes and the wait fails.
    void RunOutOfMoves() {
        // The difference brings the counter to 1 whatever it was: 1 - 20 adds -19. The bot then
        // spends that last move itself, so the level ends by play and not by the debug change.
        LevelMoves::OfLevel().AddMovesToGame(1 - LevelMoves::OfLevel().MovesLeft());
        puzzle.PlayBot();
        driver.WaitFor("LevelLoseUpsellDialog");
    }

    PuzzleDriver puzzle{driver};
};

TEST_F(LevelLoop, AWinPaysOnceReturnsTheLifeAndLeadsToTheNextLevel) {
    const int coins = UserWallet().Coins();
    StartLevel();
    // Starting takes one of the five lives; the win below gives it back.
    EXPECT_EQ(UserLives().Energy(), 4);
    puzzle.WinWithBot();
    driver.Tap("LevelWinDialogLandscape/Next");
    driver.WaitFor("PlayLevel");
    driver.WaitFor("CoinsDooberCollect");
    // The two parts make 715 coins. The check waits for the coins' flight to be collected, so a
    // second payment along the way would show as a larger sum.
    EXPECT_EQ(UserWallet().Coins(), coins + 550 + 165);
    EXPECT_EQ(UserLives().Energy(), 5);
    StartLevel();
    EXPECT_EQ(LevelPuzzle()->level, 2);
}

TEST_F(LevelLoop, AtHomeNothingOfTheLastLevelsBoardIsKept) {
    StartLevel();
    puzzle.WinWithBot();
    // Without cells found here, finding none at home would prove nothing.
    ASSERT_FALSE(FindObjectsOfType<Slot>(true).empty());
    driver.Tap("LevelWinDialogLandscape/Next");
    driver.WaitFor("PlayLevel");
    driver.Step(2);
    EXPECT_THAT(FindObjectsOfType<Slot>(true), testing::IsEmpty()) << "its cells";
    EXPECT_THAT(FindObjectsOfType<TileBehaviour>(true), testing::IsEmpty()) << "its pieces";
    EXPECT_EQ(ObjectPoolFactory::GetObjectPool()->ObjectCountStartingWith("puzzle/"), 0) << "its idle effects";
    const Ref<ObjectPool> pool = ObjectPoolFactory::GetObjectPool();
    // At least one flight must be lying idle in the pool, or the loop below could pass without
    // looking at a picture.
    ASSERT_GT(pool->ObjectCount(FlyingPicture::kTileTemplate), 0);
    for (const Ref<Image>& flight : pool->GetComponentsInChildren<Image>(true)) {
        EXPECT_FALSE(flight->GetSprite()) << "the picture of an idle flight, " << flight->GetGameObject()->Name();
    }
    // A second level shows that clearing the first one's board took nothing that the next one
    // needs.
    StartLevel();
    EXPECT_EQ(LevelPuzzle()->level, 2);
    EXPECT_FALSE(FindObjectsOfType<Slot>().empty()) << "the next level builds its own";
}

TEST_F(LevelLoop, TheLoadingScreensPicturesGoWithItOnceHome) {
    StartLevel();
    puzzle.WinWithBot();
    driver.Tap("LevelWinDialogLandscape/Next");
    driver.WaitFor("LoadingFullScreenDialog/Emblem");
    // The pieces on its emblem lie on pages of the board's pictures, which nothing at home draws.
    const Ref<Sprite> piece =
        Driver::Find("LoadingFullScreenDialog/Emblem")->GetComponentInChildren<Image>()->GetSprite();
    ASSERT_TRUE(piece);
    driver.WaitFor("PlayLevel");
    driver.WaitGone("LoadingFullScreenDialog");
    driver.Step(2);
    // The reference turns false once the sprite it points to has been destroyed.
    EXPECT_FALSE(piece);
}

TEST_F(LevelLoop, AHardLevelsDoubledCoinsShowTheirBadgeAndTheTotalIsWhatIsPaid) {
    constexpr int kFirstHardLevel = 20;
    puzzle.EnterLevel(kFirstHardLevel);
    // Read after entering the level, so that only the win's payment lies between the two readings.
    const int coins = UserWallet().Coins();
    // The extra moves give the bot room to finish a hard level.
    LevelMoves::OfLevel().AddMovesToGame(20);
    puzzle.PlayBot();
    const Ref<GameObject> total = driver.WaitFor("LevelWinDialogLandscape/Coins/Amount");
    // The badge has to appear between 1.6 and 2.6 seconds after the total does: it is looked for
    // just before the count doubles and again a second later.
    driver.Advance(1.6);
    EXPECT_FALSE(Driver::Find("LevelWinDialogLandscape/HardBonus")) << "shown before the count doubles";
    driver.Advance(1);
    EXPECT_TRUE(Driver::Find("LevelWinDialogLandscape/HardBonus"));
    std::string shown = total->GetComponent<FontController>()->GetText();
    // The label groups its thousands, so "1,430" becomes "1430", the form that std::to_string
    // gives for the coins paid.
    std::erase(shown, ',');
    driver.Tap("LevelWinDialogLandscape/Next");
    driver.WaitFor("CoinsDooberCollect");
    EXPECT_EQ(std::to_string(UserWallet().Coins() - coins), shown);
}

TEST_F(LevelLoop, TheStartDialogLeavesTheCountersInSightOnEitherShape) {
    constexpr int kFirstLevelWithABoost = 20;
    OnEachShape([&](DeviceShape) {
        // The HUD goes away behind the dialog; its counters' place is taken at home.
        const Rect counters = Bounds(driver.WaitFor("TopBar/Counters"));
        OpenStartDialog(kFirstLevelWithABoost, "Boost1710");
        EXPECT_FALSE(Bounds(driver.WaitFor("LevelStartDialogLandscape/Hard")).Overlaps(counters));
    });
}

TEST_F(LevelLoop, TheDialogsOverTheStartDialogLeaveTheCountersInSightOnEitherShape) {
    constexpr int kLevelWithThreeBoosts = 50;
    OnEachShape([&](DeviceShape) {
        // Measured before any dialog opens, while the counters are still at their place.
        const Rect counters = Bounds(driver.WaitFor("TopBar/Counters"));
        OpenStartDialog(kLevelWithThreeBoosts, "Boost1720");

        driver.Tap("LevelStartDialogLandscape/BoostInfo");
        driver.Advance(1);
        EXPECT_FALSE(Bounds(driver.WaitFor("PregameBoostInfoDialog/Header")).Overlaps(counters));
        // Below 0 the button would run off the foot of the screen, out of the player's reach.
        EXPECT_GE(Bounds(driver.WaitFor("PregameBoostInfoDialog/Done")).y, 0);
        driver.Tap("PregameBoostInfoDialog/Done");
        driver.WaitGone("PregameBoostInfoDialog");

        // Tapping the boost itself opens the purchase dialog, the second of the two that can lie
        // over the start dialog.
        driver.Tap("LevelStartDialogLandscape/Boost1720");
        driver.Advance(1);
        EXPECT_FALSE(Bounds(driver.WaitFor("BoostPurchasePackDialog/PreGameHeader")).Overlaps(counters));
    });
}

TEST_F(LevelLoop, TheDoubleCoinsTipLeavesPlaysFaceInSightGoesInTimeAndPlayStartsTheLevelOnEitherShape) {
    OnEachShape([&](DeviceShape) {
        // The first win's double coins belong to the classic engine.
        SetSavedFlag(UserFlags::IsNewPuzzleEngineAndEconomy, false);
        OpenStartDialog(FirstWinCoinBonusManager::MinLevel, "PlayForDoubleCoins");
        const Rect play = Bounds(driver.WaitFor("LevelStartDialogLandscape/PlayForDoubleCoins"));
        // Under the button where there is room, on its top edge where there is not.
        Ref<GameObject> shown = Driver::Find("PlayForDoubleCoins/DoubleCoinsTip");
        shown = shown ? shown : driver.WaitFor("PlayForDoubleCoins/DoubleCoinsTipAbove");
        const Rect tip = Bounds(shown);
        EXPECT_FALSE(tip.Overlaps(play)) << "the tip hides the button's face";
        EXPECT_GE(tip.y, 0) << "the tip runs off the foot of the screen";
        // One second past the tip's own time, so that its way out has ended too. Both places are
        // checked, as either may have held it.
        driver.Advance(LevelStartView::kTooltipSeconds + 1);
        EXPECT_FALSE(Driver::Find("PlayForDoubleCoins/DoubleCoinsTip"));
        EXPECT_FALSE(Driver::Find("PlayForDoubleCoins/DoubleCoinsTipAbove"));

        driver.Back();
        driver.WaitGone("LevelStartDialogLandscape");
        // Opened afresh, since the tip of the first dialog has run out; this time the button is
        // pressed while the tip is still showing.
        OpenStartDialog(FirstWinCoinBonusManager::MinLevel, "PlayForDoubleCoins/DoubleCoinsTip");
        driver.Tap("LevelStartDialogLandscape/PlayForDoubleCoins");
        puzzle.WaitForLevelStart();
    });
}

TEST_F(LevelLoop, MovesCanBeBoughtOnlyWithEnoughGemsAndGivingUpCostsTheLife) {
    StartLevel();
    // Enough for one offer and not for two, so that the same button is tried with and without the
    // means to pay.
    UserWallet().DebugSetGems(100);
    RunOutOfMoves();
    driver.Tap("Buy");
    driver.WaitGone("LevelLoseUpsellDialog");
    // The offer costs 90 gems, which leaves 100 - 90 = 10, and its 5 moves land on a counter that
    // the bot had run down to 0.
    EXPECT_EQ(UserWallet().Gems(), 10);
    EXPECT_EQ(LevelMoves::OfLevel().MovesLeft(), 5);

    // The 10 gems left cannot pay the 90 for another offer, so Buy leads to the shop this time.
    RunOutOfMoves();
    driver.Tap("Buy");
    // Offline, the shop cannot load its products; its failure brings the offer back.
    driver.WaitFor("MessageDialog");
    driver.Tap("MessageDialog/Positive");
    driver.WaitGone("MessageDialog");
    driver.Advance(1);
    driver.Tap("LevelLoseUpsellDialog/Close");
    driver.Tap("LevelStartDialogLandscape/Close");
    driver.WaitFor("PlayLevel");
    // The failed purchase took nothing. The life stays spent, 4 of 5, and both losses belong to
    // one attempt, since the bought moves carried the same try on.
    EXPECT_EQ(UserWallet().Gems(), 10);
    EXPECT_EQ(UserLives().Energy(), 4);
    EXPECT_EQ(PuzzleManager::Instance().GetAttempts(1), 1);
}

TEST_F(LevelLoop, ThePointsAWinBringsAndTheGemCounterOfTheLossStandClearOnEitherShape) {
    OnEachShape([&](DeviceShape) {
        DebugLevels::SetLevel(kFirstUntaughtLevel);
        StartLevel();
        const Rect points = Bounds(driver.WaitFor("LevelWinItems"));
        for (const char* piece : {"Controls/Boosts", "Pause", "Status/Moves", "Status/Goals", "Status/Character"}) {
            EXPECT_FALSE(points.Overlaps(Bounds(driver.WaitFor(piece)))) << "the points cover " << piece;
        }
        RunOutOfMoves();
        driver.Advance(1);
        const Rect panel = Bounds(driver.WaitFor("LevelLoseUpsellDialog/Panel"));
        const Rect gem = Bounds(driver.WaitFor("LevelLoseUpsellDialog/Balance/Icon"));
        // The counter's top edge must not rise above the panel's lower edge, and its own lower
        // edge must stay on the screen, so it has to fit into the strip beneath the panel.
        EXPECT_LE(gem.YMax(), panel.y) << "the gem counter tucks under the panel";
        EXPECT_GE(gem.y, 0) << "the gem counter runs off the screen";
    });
}

TEST_F(LevelLoop, ARetriedLevelShowsItsBoostsAsBrightAsTheFirstTry) {
    DebugLevels::SetLevel(kFirstUntaughtLevel);
    StartLevel();
    RunOutOfMoves();
    driver.Tap("LevelLoseUpsellDialog/Close");
    // The retry starts straight from the dialog that the loss leads to, without passing through
    // home as StartLevel would.
    driver.Tap("LevelStartDialogLandscape/Play");
    puzzle.WaitForLevelStart();
    puzzle.Settle();
    for (const char* name : {"Boost1750", "Boost1770"}) {
        const Ref<GameObject> boost = driver.WaitFor(name);
        // The flag drives the greyed look, so it is read from the animator and not judged from a
        // picture.
        EXPECT_FALSE(boost->GetComponent<Animator>()->GetBool("Disabled")) << name << " stays greyed after the retry";
    }
    // The flag covers only the look; the tap shows that the button also answers, here with the
    // offer to buy the boost.
    driver.Tap("Boost1750");
    driver.WaitFor("BoostPurchasePackDialog");
}

TEST_F(LevelLoop, EscapePausesAndLeavingBeforeAMoveIsFree) {
    // The first levels teach, and their dialogs keep the back key to themselves.
    DebugLevels::SetLevel(4);
    StartLevel();
    driver.Back();
    driver.Tap("LevelPauseDialog/Exit");
    driver.Tap("LevelStartDialogLandscape/Close");
    driver.WaitFor("PlayLevel");
    // The start took the count from 5 to 4, and leaving with no move made gives the life back.
    EXPECT_EQ(UserLives().Energy(), 5);
}

TEST_F(LevelLoop, SettingsOverPauseHidesThePausePanelUntilItCloses) {
    DebugLevels::SetLevel(4);
    StartLevel();
    driver.Back();
    driver.Tap("LevelPauseDialog/Settings");
    driver.WaitFor("SettingsDialog");
    driver.Advance(1);
    EXPECT_FALSE(Driver::Find("LevelPauseDialog/Panel")) << "its banner would show round the settings";
    // The back key must close the settings alone and leave the pause beneath them, whose panel
    // then returns.
    driver.Back();
    driver.WaitGone("SettingsDialog");
    EXPECT_TRUE(driver.WaitFor("LevelPauseDialog/Panel"));
    driver.Tap("LevelPauseDialog/Continue");
}

TEST_F(LevelLoop, AnInterruptedLevelReopensAsItWas) {
    StartLevel();
    // One move makes the board differ from a fresh start, so a level begun anew would not pass for
    // the resumed one.
    puzzle.PlayBot(1);
    const std::string board = PuzzleDriver::Describe();
    // The game starts again without having left the level, so the board can come back only from
    // what was saved.
    Start(DefaultOptions());
    driver.Advance(8);
    // The board can only be described inside a level, so a start that ended at home stops the test
    // here.
    ASSERT_EQ(ApplicationController::Instance().State(), ApplicationControllerState::Game);
    EXPECT_EQ(PuzzleDriver::Describe(), board);
}

TEST_F(LevelLoop, WithoutLivesPlayOpensTheStore) {
    UserLives().DebugSetEnergy(0);
    const int gems = UserWallet().Gems();
    driver.Tap("PlayLevel");
    driver.Tap("LevelStartDialogLandscape/Play");
    driver.Tap("OutOfEnergyDialog/Refill");
    driver.Tap("EnergyRefilledDialog/Done");
    // One refill takes the lives from 0 to the full 5, for 90 gems in all.
    EXPECT_EQ(UserLives().Energy(), 5);
    EXPECT_EQ(UserWallet().Gems(), gems - 90);
}

TEST_F(LevelLoop, TheVideosMovesAreFreeAndPlayGoesOn) {
    LaunchOptions options = DefaultOptions();
    options.settings.emplace("DEBUG_ENABLE_REWARDED_VIDEO", "1");
    // SetUp has launched the game without the setting, so it is launched again with it.
    Launch(options);
    StartLevel();
    const int gems = UserWallet().Gems();
    RunOutOfMoves();
    driver.Tap("LevelLoseUpsellDialog/Watch");
    // The placeholder runs for its set time before it can be closed; the extra tenth carries the
    // clock safely past that moment.
    driver.Advance(PlaceholderAdScreen::kSeconds + 0.1);
    driver.Tap("PlaceholderAd/Close");
    driver.WaitGone("LevelLoseUpsellDialog");
    // The video gives 2 moves on a counter that stood at 0, where the bought offer gives 5.
    EXPECT_EQ(LevelMoves::OfLevel().MovesLeft(), 2);
    EXPECT_EQ(UserWallet().Gems(), gems);
    // The bot returns the number of moves it made, so 1 shows that the board takes moves again
    // after the loss.
    EXPECT_EQ(puzzle.PlayBot(1), 1);
    EXPECT_EQ(LevelPuzzle()->UpsellVideoTracking().WatchCount, 1);
}

TEST_F(LevelLoop, TheVideoBeforeALevelStartsItWithItsMoves) {
    LaunchOptions options = DefaultOptions();
    options.settings.emplace("DEBUG_ENABLE_REWARDED_VIDEO", "1");
    Launch(options);
    DebugLevels::SetLevel(kFirstUntaughtLevel, false, true);
    StartLevel();
    // The first entry only measures the level's own moves. It is left before a move is made, which
    // costs no life and does not count as a loss.
    const int plainMoves = LevelMoves::OfLevel().MovesLeft();
    driver.Back();
    driver.Tap("LevelPauseDialog/Exit");
    driver.Tap("LevelStartDialogLandscape/Close");
    driver.WaitFor("PlayLevel");
    driver.Advance(1);

    driver.Tap("PlayLevel");
    driver.Tap("LevelStartDialogLandscape/PlayOrWatch/Watch");
    driver.Advance(PlaceholderAdScreen::kSeconds + 0.1);
    driver.Tap("PlaceholderAd/Close");
    puzzle.WaitForLevelStart();
    puzzle.Settle();
    // The bonus is read from the item and not written out here, so the sum holds if the item's
    // amount changes: 20 plain moves and a bonus of 3 would have to give 23.
    EXPECT_EQ(LevelMoves::OfLevel().MovesLeft(),
              plainMoves + FindPuzzleItem(ItemIds::ExtraMovesPreGameRVItemId)->bonusAmount);
    EXPECT_EQ(LevelPuzzle()->PreGameVideoTracking().WatchCount, 1);
}

TEST_F(LevelLoop, ALossFirstWarnsOfTheDoubleCoinsAndABuyAfterItCountsAsWarned) {
    // A copy, so that the new level number does not change the puzzle that the manager itself
    // holds.
    const Ptr<PuzzleMessage> level = PuzzleManager::Instance().GetPuzzle()->DeepClone<PuzzleMessage>();
    level->level = FirstWinCoinBonusManager::MinLevel;
    LaunchOptions classicEconomy = DefaultOptions();
    classicEconomy.settings.emplace("EXPERIMENT_648", "1");
    Launch(classicEconomy);
    SetSavedFlag(UserFlags::IsNewPuzzleEngineAndEconomy, false);
    SetSavedFlag(UserFlags::Payer, true);
    DebugLevels::SetLevel(level->level, false, true);
    // The copied board is entered directly, because it carries the number of a level whose own
    // board it is not.
    puzzle.Enter(level);
    UserWallet().DebugSetGems(300);
    RunOutOfMoves();
    driver.Advance(1);
    // The first Close turns to the page with the warning instead of giving up the level; the
    // purchase is made from there.
    driver.Tap("LevelLoseUpsellDialog/Close");
    driver.Advance(1);
    EXPECT_TRUE(
        Driver::Find("LevelLoseUpsellDialog/PageTwo/Slot0/MultiWarningUpsell_DoubleCoins_IconView_Static(Clone)"));
    driver.Tap("LevelLoseUpsellDialog/Buy");
    driver.WaitGone("LevelLoseUpsellDialog");
    // The wallet event carries the purchase's details from its seventh position on, and skips the fifteenth.
    const auto spend = std::ranges::find_if(App::State()->events, [](const Ptr<ClientEvent>& event) {
        // The key is looked for before it is read, since not every event has a seventh position
        // and reading a missing one would throw.
        return event->category.ends_with("ayerWallet") && event->data.contains("d7") && event->data.at("d7") == "spend";
    });
    // Stops here if no purchase was logged, as the next line reads through the iterator.
    ASSERT_NE(spend, App::State()->events.end());
    // The 1 marks a purchase made after the warning was seen.
    EXPECT_EQ((*spend)->data.at("d23"), "1");

    RunOutOfMoves();
    driver.Tap("LevelLoseUpsellDialog/Close");
    driver.Advance(1);
    // After the second loss the warning comes first again, so giving up takes two taps on Close.
    driver.Tap("LevelLoseUpsellDialog/Close");
    driver.WaitFor("LevelStartDialogLandscape");
    EXPECT_EQ(UserLives().Energy(), 4);
}

TEST_F(LevelLoop, EscapeClosesOrGoesBackOnEveryDialogOfTheLoop) {
    // Past the levels that teach, whose lessons hold the pause back.
    DebugLevels::SetLevel(kFirstUntaughtLevel, false, true);
    driver.Advance(1);
    driver.Tap("PlayLevel");
    driver.WaitFor("LevelStartDialogLandscape");
    driver.Advance(1);
    driver.Back();
    driver.WaitGone("LevelStartDialogLandscape");
    driver.Advance(1);
    // Opening and closing the start dialog costs nothing; the life is taken only when the level
    // starts.
    EXPECT_EQ(UserLives().Energy(), 5);

    StartLevel();
    driver.Back();
    driver.WaitFor("LevelPauseDialog");
    EXPECT_TRUE(GameFlow::OfLevel().IsPaused());
    driver.Back();
    driver.WaitGone("LevelPauseDialog");
    driver.Advance(0.5);
    // The level resumes a moment after the dialog is gone, hence the half second before the check.
    EXPECT_FALSE(GameFlow::OfLevel().IsPaused());

    RunOutOfMoves();
    driver.Advance(1);
    // One press leads from the loss to the start dialog and the next one home, each after a second
    // for the dialog to come in.
    driver.Back();
    driver.WaitFor("LevelStartDialogLandscape");
    driver.Advance(1);
    driver.Back();
    driver.WaitFor("PlayLevel");
    EXPECT_EQ(UserLives().Energy(), 4);

    StartLevel();
    puzzle.WinWithBot();
    // On the win dialog the back key acts as Next: it leads home with the level counted as won.
    driver.Back();
    driver.WaitFor("PlayLevel");
    EXPECT_EQ(PlayerLevel(), kFirstUntaughtLevel + 1);
}

TEST_F(LevelLoop, OurOwnRatingAsksOnceFromLevelFiftyAndBackCountsAsLater) {
    const auto config = New<UserConfigMessage>();
    config->internalAppReviewKey = "review-key";
    App::State()->userConfig = config;
    DebugLevels::SetLevel(60, false, true);
    // The boost streak's dialog has introduced the streak.
    BoostStreakManager::Instance().StartNextEvent();
    const auto winLevel = [this] {
        StartLevel();
        puzzle.WinWithBot();
        driver.Tap("LevelWinDialogLandscape/Next");
    };

    winLevel();
    driver.WaitFor("StarRatingDialog");
    // The win has already moved the player from 60 to 61, and 61 is the level kept as that of the
    // last prompt.
    EXPECT_EQ(App::State()->user->internalAppReviewLastPromptLevel, PlayerLevel());
    driver.Advance(1);
    driver.Back();
    driver.WaitGone("StarRatingDialog");
    // Has to be read straight after the dialog closes, since the last event is taken and any later
    // one would stand in its place.
    const Ptr<ClientEvent> later = App::State()->events.back();
    EXPECT_EQ(later->category, "internalAppReview");
    // The first value is the stars, 0 for a dialog closed without rating, followed by the player's
    // level and the key from the config.
    EXPECT_EQ(std::tie(later->data.at("d1"), later->data.at("d3"), later->data.at("d4")),
              std::make_tuple("0", std::to_string(PlayerLevel()), "review-key"));
    EXPECT_FALSE(later->data.contains("d2")) << "the empty feedback is left out";
    EXPECT_EQ(App::State()->user->internalAppReviewRating, 0);
    driver.WaitFor("PlayLevel");

    // Within fifty levels of the last prompt the win goes straight home.
    winLevel();
    driver.WaitFor("PlayLevel");
    EXPECT_FALSE(Driver::Find("StarRatingDialog"));

    // Fifty levels on it asks again; the stars are kept and go out with the feedback.
    DebugLevels::SetLevel(App::State()->user->internalAppReviewLastPromptLevel + 49, false, true);
    // Past level 100 the home would first introduce the super rainbow.
    UserTutorials().Complete(Tutorials::SuperRainbow);
    driver.Advance(1);
    // With the first prompt at 61 the jump leads to 110 and this win to 111, exactly fifty levels
    // after it.
    winLevel();
    driver.WaitFor("StarRatingDialog");
    driver.Advance(1);
    driver.Tap("Star4");
    driver.Advance(0.5);
    driver.Tap("StarRatingDialog/Rate");
    driver.WaitFor("FeedbackDialog");
    // The stars are kept as soon as they are sent, before any feedback is written.
    EXPECT_EQ(App::State()->user->internalAppReviewRating, 4);
    driver.Tap("FeedbackDialog/Feedback");
    driver.Type("More cats");
    driver.Advance(0.5);
    driver.Tap("FeedbackDialog/Send");
    driver.WaitGone("FeedbackDialog");
    const Ptr<ClientEvent> rated = App::State()->events.back();
    EXPECT_EQ(std::tie(rated->category, rated->data.at("d1"), rated->data.at("d2"), rated->data.at("d4")),
              std::make_tuple("internalAppReview", "4", "More cats", "review-key"));
    driver.WaitFor("PlayLevel");
}

TEST_F(LevelLoop, AFinishedLevelNeverResumes) {
    StartLevel();
    // The same single move after which an interrupted level does resume; here the loss that
    // follows has to prevent it.
    puzzle.PlayBot(1);
    RunOutOfMoves();
    driver.Tap("LevelLoseUpsellDialog/Close");
    driver.WaitFor("LevelStartDialogLandscape");
    Launch();
    EXPECT_EQ(ApplicationController::Instance().State(), ApplicationControllerState::Home);
}

TEST_F(LevelLoop, TimeRefillsALifeThatThePlayerCanStartALevelWith) {
    UserLives().DebugSetEnergy(0);
    driver.Tap("PlayLevel");
    driver.Tap("LevelStartDialogLandscape/Play");
    driver.WaitFor("OutOfEnergyDialog");
    driver.Advance(1);
    // Only the store closes; the start dialog stays open beneath it, so Play can be tapped again
    // below.
    driver.Back();
    driver.WaitGone("OutOfEnergyDialog");
    // Exactly one recovery period from an empty count gives 1 life, which the start then takes
    // back to 0.
    driver.Advance(PlayerLives::EnergyRecoveryTime);
    EXPECT_EQ(UserLives().Energy(), 1);
    driver.Tap("LevelStartDialogLandscape/Play");
    puzzle.WaitForLevelStart();
    EXPECT_EQ(UserLives().Energy(), 0);
}

TEST_F(LevelLoop, AContestLevelWhoseStartTheBackendRefusesGoesBackHomeAndSaysSo) {
    const auto levelStart = New<LevelStartViewController>();
    // The contest's numbers go onto a copy, so that the manager's own puzzle does not become a
    // contest level.
    levelStart->puzzle = PuzzleManager::Instance().GetPuzzle()->DeepClone<PuzzleMessage>();
    levelStart->puzzle->teamContestID = 7;
    levelStart->puzzle->teamContestIndex = 2;
    levelStart->Present(false);
    driver.Tap("LevelStartDialogLandscape/Play");
    // Time for the request to fail and for the game to find its way back home.
    driver.Advance(3);
    EXPECT_EQ(ApplicationController::Instance().State(), ApplicationControllerState::Home);
    // The message is looked for by its localized text in the description of all that is on screen,
    // so the dialog that shows it does not matter.
    EXPECT_NE(Driver::Tree().find(Localize("TEAM:NETWORK_ERROR")), std::string::npos);
    // The refusal must be the last event logged, with the contest's number and index as texts and
    // a note of the step that failed.
    const Ptr<ClientEvent> error = App::State()->events.back();
    EXPECT_EQ(error->category, "contest_error");
    EXPECT_EQ(std::tie(error->data.at("d2"), error->data.at("d3"), error->notes), std::make_tuple("7", "2", "start"));
}

TEST_F(LevelLoop, ChoosingALanguageRelabelsTheHomeAndClosesTheSettings) {
    driver.Tap("Settings");
    driver.Tap("SettingsDialog/Language");
    driver.Tap("Français");
    driver.WaitGone("ChooseLanguageDialog");
    EXPECT_FALSE(Driver::Find("SettingsDialog"));
    // The HUD comes back in once nothing covers the home.
    driver.Advance(1);
    // The play button's label must follow the language within the running game, without a new
    // launch.
    EXPECT_NE(Driver::Tree().find("Niveau 1"), std::string::npos);
}

} // namespace
} // namespace velmora::test

/*
 * Plays the survival streak through its screens, in the whole game with a local backend: the intro
 * and matching, the field of survivors, the reward, the HUD icon and its tip. A launch sets the
 * clock to noon, waits for the backend's schedule and keeps the active event for the tests to
 * present. From there a test starts a streak, reports levels to the manager, opens a view and lets
 * time pass before reading texts and visible parts. Where exact numbers matter, it first
 * overwrites the survivors in the saved streak, since the backend's match chooses them otherwise.
 */
#include "app/backend/Tracker.h"
#include "app/content/AppContext.h"
#include "config/game/AppConfig.h"
#include "config/player/AppUser.h"
#include "config/player/PlayerTutorials.h"
#include "config/player/PlayerWallet.h"
#include "config/player/Tutorials.h"
#include "core/extensions/GameObjectExtensions.h"
#include "driver/HomeDriver.h"
#include "engine/app/Screen.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/RectUtility.h"
#include "events/EventsService.h"
#include "events/survivalstreak/SurvivalStreakDebugActionsView.h"
#include "events/survivalstreak/SurvivalStreakHUDIconView.h"
#include "events/survivalstreak/SurvivalStreakManager.h"
#include "events/survivalstreak/SurvivalStreakPopupView.h"
#include "events/survivalstreak/SurvivalStreakRewardView.h"
#include "events/survivalstreak/SurvivalStreakView.h"
#include "hud/HUDPopupChain.h"
#include "messages/app/UserConfigMessage.h"
#include "messages/events/SurvivalStreakMessages.h"
#include "messages/user/SavedFields.h"
#include "support/GameFixture.h"
#include "ui/text/fonts/FontController.h"

namespace velmora::test {
namespace {

constexpr int64_t kMarch1 = 1'803'859'200; // midnight of 1 March 2027, UTC
constexpr int64_t kNoon = kMarch1 + 12 * 3600;

/// The real game on its own backend at noon on 1 March 2027, a player at level 65, and the day's survival streak for
/// a pool of coins.
class SurvivalStreakViews : public GameFixture {
protected:
    void SetUp() override { LaunchAtNoon(); }

    /// The game at noon, on a shape of screen other than the phone's in a data folder of its own.
    void LaunchAtNoon(DeviceShape shape = DeviceShape::Phone) {
        // SetUp calls this for the phone, and a test may call it again for another shape. Each
        // call launches the game anew and replaces the event held by the fixture, so references to
        // views from before it must not be used.
        LaunchOptions options = DefaultOptions();
        if (shape != DeviceShape::Phone) {
            options.device = shape;
            options.dataFolder /= EnumName(shape);
        }
        options.backend = "local";
        options.now = kNoon;
        // Asked during SetUp, when the object is fully built, so the override of a derived fixture
        // takes effect. The setting has to be in the options before the launch.
        if (WithDebugTools()) {
            options.settings["DEBUG_TOOLS"] = "1";
        }
        Launch(options);
        SetSavedLevel(SurvivalStreakManager::kMinLevel);
        // A player of this level is also invited to the matches, whose introduction would hold the home.
        UserTutorials().Complete(Tutorials::PVPIntro);
        // The backend's schedule of the day replaces the one that came with the game.
        driver.WaitUntil(
            [] {
                // A start date on or after noon of 21 March, twenty days on, is the sign that the
                // backend's schedule has arrived. Looking for just any event would be satisfied
                // too early, by the one that came with the game.
                const auto& events = SurvivalStreakManager::SurvivalStreakEvents();
                return std::ranges::any_of(events, [](const Ptr<SurvivalStreakEventMessage>& event) {
                    return EventsService::GetStartDate(event->localStartDate) >= kNoon + 20 * 86'400;
                });
            },
            "the day's schedule");
        // The login's reply brings the server's clock after the schedule.
        driver.Step();
        // Taken only now, because an event picked before the schedule was replaced would be one
        // the manager no longer holds.
        event = Manager().ActiveEvent();
        ASSERT_TRUE(event);
    }

    virtual bool WithDebugTools() const { return false; }

    void At(int64_t now) {
        App::State()->timeSkew = 0;
        App::State()->lastKnownServerTime = now;
        Clock::Simulate(now);
        driver.Step();
    }

    static SurvivalStreakManager& Manager() { return SurvivalStreakManager::Instance(); }

    // The match comes from the backend here, so the answer arrives some frames later and has to be
    // waited for. The callback writes to a local variable, which the wait keeps alive until then.
    void StartStreak() {
        std::optional<bool> started;
        Manager().StartStreak([&started](bool success) { started = success; });
        driver.WaitUntil([&] { return started.has_value(); }, "the backend's match");
        ASSERT_TRUE(*started);
    }

    // The view plays its changes over time. The default of 3 lets them finish; a shorter watch
    // catches the view while they are still going on.
    Ref<SurvivalStreakView> OpenStreakView(double watch = 3) {
        SurvivalStreakView::Present(event, {});
        const Ref<GameObject> view = driver.WaitFor("SurvivalStreakView");
        driver.Advance(watch);
        return view->GetComponent<SurvivalStreakView>();
    }

    // The object has to exist when this is called, so wait for its view first.
    static std::string Text(std::string_view name) {
        return Driver::Find(name)->GetComponent<FontController>()->GetText();
    }
    /// The survivors' avatars shown, the player's own included.
    static int SurvivorsShown() {
        // Ten slots stand for the field of a hundred, one for every ten players.
        int count = 0;
        for (int k = 0; k < 10; ++k) {
            count += Driver::Shown(Concat("SurvivalStreakView/Field/Slot", k, "/Success")) ? 1 : 0;
        }
        return count;
    }

    Ptr<SurvivalStreakEventMessage> event;
};

TEST_F(SurvivalStreakViews, TheStartButtonMatchesThePlayerAtTheBackendAndLeadsToTheStreak) {
    SurvivalStreakPopupView::Present(event);
    driver.WaitFor("SurvivalStreakPopupDialog");
    driver.Advance(1);
    driver.Tap("SurvivalStreakPopupDialog/Start");
    driver.WaitFor("SurvivalStreakMatchingView");
    // The intro is noted as seen on the way to the match, so the home won't offer it again for
    // this event.
    EXPECT_EQ(Manager().State()->lastIntroEventId, event->id);
    ASSERT_TRUE(Manager().InStreak());
    EXPECT_EQ(kSavedSurvivalStreak.Of(Saved())->players.size(), 99u);
    driver.Advance(3);
    // The 99 matched players and the player.
    EXPECT_EQ(Text("SurvivalStreakMatchingView/Count/Players"), "100/100 players");
    driver.Tap("SurvivalStreakMatchingView/Okay");
    driver.WaitFor("SurvivalStreakView");
    driver.Advance(2);
    EXPECT_EQ(Text("SurvivalStreakView/LevelsCount"), "0/7 levels");
    // With no win or loss to show yet, the view offers to be closed and not to go on.
    EXPECT_TRUE(Driver::Shown("SurvivalStreakView/Close"));
    EXPECT_FALSE(Driver::Shown("SurvivalStreakView/Next"));
}

TEST_F(SurvivalStreakViews, AWinIsShownOnceAndThinsTheFieldAsTheSurvivorsFall) {
    StartStreak();
    auto& streak = *kSavedSurvivalStreak.Of(Saved());
    // One count for each of the seven rounds, falling from the hundred who start. After the first
    // win the view has to read the first entry, 75.
    streak.playersRemaining = {75, 54, 38, 27, 20, 14, 10};
    Manager().HandleGameEnd(true);
    OpenStreakView();
    EXPECT_EQ(Text("SurvivalStreakView/LevelsCount"), "1/7 levels");
    EXPECT_EQ(Text("SurvivalStreakView/PlayersCount"), "75/100 players");
    // A quarter of the field fell: two of the ten who stand for it leave.
    EXPECT_EQ(SurvivorsShown(), 8);
    EXPECT_TRUE(Driver::Shown("SurvivalStreakView/Next"));
    // Showing the win is what marks it as seen. Wins and seen wins are then equal, so the second
    // opening below finds no news.
    EXPECT_EQ(streak.seenWins, 1);
    driver.Tap("SurvivalStreakView/Next");
    driver.WaitGone("SurvivalStreakView");
    // Next closes the view in either case, but the end counts as seen only when the streak is
    // over.
    EXPECT_FALSE(streak.endDialogSeen) << "the streak runs on";

    OpenStreakView();
    EXPECT_FALSE(Driver::Shown("SurvivalStreakView/Next")) << "nothing new to show a second time";
    EXPECT_TRUE(Driver::Shown("SurvivalStreakView/Close"));
}

TEST_F(SurvivalStreakViews, APlayerNeverMeetsTheDevelopersStrip) {
    StartStreak();
    OpenStreakView();
    // The search is asked to include inactive objects; the strip is hidden and would not be found
    // otherwise.
    const Ref<SurvivalStreakDebugActionsView> strip =
        Driver::Find("SurvivalStreakView")->GetComponentInChildren<SurvivalStreakDebugActionsView>(true);
    ASSERT_TRUE(strip);
    EXPECT_FALSE(strip->GetGameObject()->ActiveSelf());
    // The parts are off themselves as well as their parent, so turning on the strip alone would
    // not bring them up.
    for (const char* part : {"Win", "Lose", "Stats"}) {
        EXPECT_FALSE(strip->GetTransform()->Find(part)->GetGameObject()->ActiveSelf()) << part;
    }
}

class SurvivalStreakDebugStrip : public SurvivalStreakViews {
protected:
    // Read by LaunchAtNoon, so the whole game of these tests runs with the tools on.
    bool WithDebugTools() const override { return true; }
};

TEST_F(SurvivalStreakDebugStrip, ItsButtonsPlayTheLevelAtStakeAndTheViewShowsWhatChanged) {
    StartStreak();
    kSavedSurvivalStreak.Of(Saved())->playersRemaining = {75, 54, 38, 27, 20, 14, 10};
    OpenStreakView();
    ASSERT_TRUE(Driver::Shown("SurvivalStreakView/DebugActions/Win"));
    // Only the start of the text is compared, as more may follow. Before the first win the hundred
    // are all standing; after it the count is the first entry of the list, 75, and the win is
    // already seen because the view has shown it.
    EXPECT_THAT(Text("SurvivalStreakView/DebugActions/Stats/Text"),
                testing::StartsWith("0/7 won, 0 seen, 100 standing"));
    driver.Tap("SurvivalStreakView/DebugActions/Win");
    driver.Advance(3);
    EXPECT_EQ(kSavedSurvivalStreak.Of(Saved())->wins, 1);
    EXPECT_EQ(Text("SurvivalStreakView/LevelsCount"), "1/7 levels");
    EXPECT_THAT(Text("SurvivalStreakView/DebugActions/Stats/Text"),
                testing::StartsWith("1/7 won, 1 seen, 75 standing"));
    // The loss goes to the second level of the same streak, while the view stays open.
    driver.Tap("SurvivalStreakView/DebugActions/Lose");
    driver.Advance(3);
    EXPECT_FALSE(Manager().InStreak());
    EXPECT_TRUE(Driver::Shown("SurvivalStreakView/Next")) << "the loss is shown as after a level";
}

TEST_F(SurvivalStreakViews, ALossShowsThePlayerOutAndItsButtonCountsTheFailOnce) {
    StartStreak();
    Manager().HandleGameEnd(false);
    // A short watch, to catch the player's mark of failure in slot 0, the player's own place,
    // before it leaves the field.
    OpenStreakView(0.2);
    EXPECT_TRUE(Driver::Shown("SurvivalStreakView/Field/Slot0/Fail"));
    EXPECT_FALSE(Driver::Shown("SurvivalStreakView/Field/Slot0/Success"));
    driver.Advance(3);
    EXPECT_FALSE(Driver::Shown("SurvivalStreakView/Field/Slot0/Fail")) << "the eliminated leave the field";
    EXPECT_FALSE(Driver::Shown("SurvivalStreakView/Stats"));
    EXPECT_EQ(Text("SurvivalStreakView/Message"), "You're out! Rest a little, then try again.");
    // This button is what records the end as seen and adds the fail to the lifetime count, so the
    // record is read after it.
    driver.Tap("SurvivalStreakView/Next");
    driver.WaitGone("SurvivalStreakView");
    const auto& streak = *kSavedSurvivalStreak.Of(Saved());
    EXPECT_TRUE(streak.endDialogSeen);
    EXPECT_EQ(streak.lifetimeFails, 1);
    EXPECT_TRUE(Manager().InCooldown());
}

TEST_F(SurvivalStreakViews, AWonStreakLeadsToTheRewardWhichPaysTheShareOnce) {
    StartStreak();
    auto& streak = *kSavedSurvivalStreak.Of(Saved());
    // The final four are the player and three others, which sets both the text of the reward and
    // the share.
    streak.playersRemaining = {75, 54, 38, 27, 20, 14, 4};
    for (int round = 0; round < 7; ++round) {
        Manager().HandleGameEnd(true);
    }
    // Read before the reward opens, so that the difference is the prize alone.
    const int coins = UserWallet().Coins();
    OpenStreakView();
    driver.WaitFor("SurvivalStreakRewardView");
    driver.Advance(1);
    EXPECT_EQ(Text("SurvivalStreakRewardView/Body"), "You and 3 other survivors share the prize. Your share:");
    int avatars = 0;
    // The reward's row shows the other survivors without the player, hence three for a final count
    // of four.
    for (int k = 0; k < 10; ++k) {
        avatars += Driver::Shown(Concat("SurvivalStreakRewardView/Survivors/Slot", k)) ? 1 : 0;
    }
    EXPECT_EQ(avatars, 3);
    const Ref<SurvivalStreakRewardView> reward =
        Driver::Find("SurvivalStreakRewardView")->GetComponent<SurvivalStreakRewardView>();
    // The method is called twice directly, as a quick double tap would do, with no time in between
    // for the view to close. The second call must not pay: a pool of 100,000 among four is 25,000,
    // not 50,000.
    reward->ButtonPressed();
    reward->ButtonPressed();
    EXPECT_EQ(UserWallet().Coins(), coins + 25'000) << "a quarter of the pool, once";
    EXPECT_EQ(streak.lifetimeWins, 1);
    driver.WaitGone("SurvivalStreakView");
    EXPECT_FALSE(Manager().ActiveEvent()) << "the player is done with the event";
}

TEST_F(SurvivalStreakViews, AStreaksNewWinIsTheFirstThingTheHomeShowsEvenWithAnUpdateOnOffer) {
    StartStreak();
    // This first win and whatever else the home has waiting are cleared away, so that the second
    // win is the only news of the streak when the popups run again.
    Manager().HandleGameEnd(true);
    PassEveryHomePopup(driver);
    Manager().HandleGameEnd(true);
    // An update version equal to the running one puts the update on offer, which gives the streak
    // a rival for first place.
    App::UserConfig()->softUpgradeVersion = AppConfig::VERSION();
    // Clears the time of the last event popup, so that the one just shown is no reason to hold
    // back the next.
    App::User().lastEventPopupTime = 0;
    ASSERT_TRUE(HUDPopupChain::AtHome()->ShowPopupsIfNeeded(true));
    driver.WaitFor("SurvivalStreakView");
    EXPECT_FALSE(Driver::Find("AppUpdateDialog")) << "the update waits for the next run of the popups";
}

TEST_F(SurvivalStreakViews, ThreeSurvivorsAtTheEndShareInTheSingular) {
    StartStreak();
    auto& streak = *kSavedSurvivalStreak.Of(Saved());
    // Three survivors include the player, leaving two others. This text names no number, unlike
    // the one for four.
    streak.playersRemaining.back() = 3;
    // Wins and seen wins are both set to seven, which gives a finished streak with no news, and
    // the reward is opened directly without the streak's view before it.
    streak.wins = 7;
    streak.seenWins = 7;
    SurvivalStreakRewardView::Present(event, {});
    driver.WaitFor("SurvivalStreakRewardView");
    EXPECT_EQ(Text("SurvivalStreakRewardView/Body"), "You're one of the very last survivors! Your share:");
}

TEST_F(SurvivalStreakViews, ANodeBelowTheWinsHasNoBubble) {
    StartStreak();
    Manager().HandleGameEnd(true);
    Manager().HandleGameEnd(true);
    const Ref<SurvivalStreakView> view = OpenStreakView();
    // Two wins are in, so node 1 is behind the player and stays silent, while node 7 is still
    // ahead and explains its prize.
    view->TooltipButtonPressed(1);
    driver.Advance(0.5);
    EXPECT_FALSE(Driver::Shown("SurvivalStreakView/Node1/Bubble/Tooltip"));
    view->TooltipButtonPressed(7);
    driver.Advance(0.5);
    EXPECT_TRUE(Driver::Shown("SurvivalStreakView/Node7/Bubble/Tooltip"));
    EXPECT_EQ(Text("SurvivalStreakView/Node7/Bubble/Tooltip/Text"), "The last ones standing share this prize.");
}

TEST_F(SurvivalStreakViews, TheHUDIconInvitesThenCountsTheStreakDownAndFillsItsMeterWithTheWins) {
    driver.Advance(1);
    const Ref<SurvivalStreakHUDIconView> icon = SurvivalStreakHUDIconView::Current();
    ASSERT_TRUE(icon);
    // Refresh has to return true before the texts are read, both before the streak and after its
    // wins.
    EXPECT_TRUE(icon->Refresh(true));
    EXPECT_EQ(Text("SurvivalStreakHUDIcon/Time/Text"), "Start");
    StartStreak();
    for (int round = 0; round < 3; ++round) {
        Manager().HandleGameEnd(true);
    }
    EXPECT_TRUE(icon->Refresh(true));
    EXPECT_EQ(Text("SurvivalStreakHUDIcon/Time/Text"), "24h 0m ");
    // The meter starts at 0.1 and ends at 0.9, the wins filling the 0.8 between. Three of seven
    // give 0.1 + 0.343, about 0.443.
    EXPECT_FLOAT_EQ(Driver::Find("SurvivalStreakHUDIcon/Meter/Fill")->GetComponent<Image>()->FillAmount(),
                    0.1f + 0.8f * 3 / 7);
}

TEST_F(SurvivalStreakViews, TheIconsFirstTipPointsAtItFromBesideItAndStaysOnTheScreenClearOfItsLabel) {
    // The tip is placed by the icon and the screen's width, so it is checked on both shapes, each
    // in a newly launched game.
    for (const DeviceShape shape : {DeviceShape::Phone, DeviceShape::Tablet}) {
        SCOPED_TRACE(EnumName(shape));
        LaunchAtNoon(shape);
        PassEveryHomePopup(driver);
        const Ref<SurvivalStreakHUDIconView> icon = SurvivalStreakHUDIconView::Current();
        ASSERT_TRUE(icon && icon->Refresh(true));
        icon->ShowFTUEView(true);
        driver.Advance(1);
        const auto bounds = [](const Ref<GameObject>& object) {
            return RectUtility::ScreenBounds(*object->GetComponent<RectTransform>());
        };
        const Rect iconBounds = bounds(icon->GetGameObject());
        const Rect tail = bounds(FindRecursively(Driver::Find("SurvivalStreakHUDIcon/FTUE"), "Tail"));
        const Rect note = bounds(FindRecursively(Driver::Find("SurvivalStreakHUDIcon/FTUE"), "Text"));
        // The height of the tail's middle, which has to fall between the icon's lower and upper
        // edges.
        const float level = tail.y + tail.height / 2;
        EXPECT_GT(level, iconBounds.y);
        EXPECT_LT(level, iconBounds.YMax()) << "the tail points at this icon, level with it";
        // The tail's right end may lie from 40 to the left of the icon up to the icon's middle.
        // For an icon from 100 to 200 that is anywhere between 60 and 150.
        EXPECT_LT(tail.XMax(), iconBounds.x + iconBounds.width / 2);
        EXPECT_GT(tail.XMax(), iconBounds.x - 40) << "from just beside it";
        EXPECT_GE(note.x, 0);
        EXPECT_LE(note.XMax(), static_cast<float>(Screen::Width()));
        // The hand bobs up from where it rests: over the icon, clear of the tail and of the label's pill, which a long
        // language fills.
        const Rect hand = bounds(FindRecursively(Driver::Find("SurvivalStreakHUDIcon/FTUE"), "Hand"));
        // Three separate demands on the hand: it must touch the icon, yet keep off both the label
        // and the tail, so moving it to mend one can break another.
        EXPECT_TRUE(hand.Overlaps(iconBounds)) << "the hand points at the icon";
        EXPECT_FALSE(hand.Overlaps(bounds(Driver::Find("SurvivalStreakHUDIcon/Time")))) << "the hand covers the label";
        EXPECT_FALSE(hand.Overlaps(tail)) << "the hand covers the note's tail";
    }
}

// The icon's tip leaves the home lit and its buttons taking presses, and its icon opens the streak whenever the
// player likes: the back key under it did nothing at all, where at home it asks whether to leave the game.
TEST_F(SurvivalStreakViews, TheBackKeyUnderTheIconsTipAsksToLeaveTheGameAsAtHome) {
    // Passing the popups leaves the tip standing, since it holds nothing up and so needs no
    // closing. The check after it makes sure the back key is really pressed under the tip.
    PassEveryHomePopup(driver);
    const Ref<SurvivalStreakHUDIconView> icon = SurvivalStreakHUDIconView::Current();
    ASSERT_TRUE(icon && icon->FTUEShowing()) << "the tip is the last of the home's popups";
    driver.Back();
    driver.WaitFor("MessageDialog");
    EXPECT_TRUE(icon->FTUEShowing());
    // The second press closes the question and stays in the game; the tip was still there behind
    // it.
    driver.Back();
    driver.WaitGone("MessageDialog");
}

} // namespace
} // namespace velmora::test

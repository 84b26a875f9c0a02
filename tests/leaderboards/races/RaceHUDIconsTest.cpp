#include "config/player/CompletedTutorials.h"
#include "config/player/Tutorials.h"
#include "engine/app/Screen.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/RectUtility.h"
#include "engine/canvas/widgets/Button.h"
#include "hud/HUDView.h"
#include "leaderboards/LeaderboardEvent.h"
#include "leaderboards/RaceDayFixture.h"
#include "leaderboards/races/infiniteenergy/InfiniteEnergyBoostHUDIconView.h"
#include "leaderboards/races/threeroundstreak/ThreeRoundStreakHUDIconView.h"
#include "leaderboards/views/ScoreLeaderboardIntroView.h"

namespace velmora::test {
namespace {

/// The races' icons at home on a day that runs two of them.
class RaceHUDIcons : public RaceDayFixture {
protected:
    /// Taps the icon of a race not yet seen, closes the information that the first tap shows, and tells what the
    /// intro then offers.
    template <class Icon>
    void FirstTapExplainsTheRaceThenOffersItsIntro(Tutorials tutorial, std::string_view infoDialog,
                                                   std::string_view intro) {
        const Ref<Icon> icon = Icon::Shown();
        ASSERT_TRUE(icon);
        ASSERT_TRUE(icon->Refresh(true));
        const Ptr<LeaderboardEventMessage> event = icon->ActiveEvent();
        ASSERT_TRUE(event);
        EXPECT_THAT(Driver::Texts(*icon->GetGameObject()), testing::HasSubstr("Start"));
        EXPECT_FALSE(LeaderboardEvent::UserEvent(*event));

        icon->OnTap();
        EXPECT_TRUE(HasCompletedTutorial(tutorial));
        ASSERT_TRUE(driver.WaitFor(infoDialog));
        EXPECT_FALSE(LeaderboardEvent::UserEvent(*event)) << "the record waits for the information to close";
        driver.Tap(Concat(infoDialog, "/Close"));
        ASSERT_TRUE(driver.WaitFor(intro));
        const Ptr<UserLeaderboardEventMessage> record = LeaderboardEvent::UserEvent(*event);
        ASSERT_TRUE(record);
        EXPECT_EQ(record->bucketID, 0) << "an intro offers the race; only its start joins it";
    }

    /// Shows the race's first look and checks that its note lies on the screen and clear of the icon: the rail's
    /// lowest icon left a note hung under it off the screen's foot, and a note in the middle pointed at nothing.
    template <class Icon>
    void ExpectNoteBesideIcon(std::string_view notePath) {
        SCOPED_TRACE(notePath);
        const Ref<Icon> icon = Icon::Shown();
        ASSERT_TRUE(icon && icon->Refresh(true));
        ASSERT_TRUE(Icon::ShowTutorial());
        driver.Advance(1);
        const Ref<GameObject> note = Driver::Find(notePath);
        ASSERT_TRUE(note);
        const auto onScreen = [](const GameObject& object) {
            return RectUtility::ScreenBounds(*Ref<Transform>(object.GetTransform()).As<RectTransform>());
        };
        const Rect shown = onScreen(*note);
        const Rect screen{0, 0, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
        EXPECT_EQ(shown.Intersection(screen), shown) << "the note reaches past the screen's edge";
        const Rect iconOnScreen = onScreen(*icon->GetGameObject());
        EXPECT_LE(shown.Intersection(iconOnScreen).width, 0) << "the note covers the icon it points at";
        EXPECT_LT(std::abs(shown.Center().y - iconOnScreen.Center().y), iconOnScreen.height / 2)
            << "the note stands level with its icon";
        driver.Back();
        driver.Advance(1);
    }
};

TEST_F(RaceHUDIcons, TheFirstTapOnARacesIconExplainsTheRaceAndThenOffersToJoinIt) {
    FirstTapExplainsTheRaceThenOffersItsIntro<ThreeRoundStreakHUDIconView>(
        Tutorials::ThreeRoundStreak, "3RoundStreakRaceInfoDialog", "3RoundStreakRacePopupDialog");
    driver.Back();
    driver.Advance(2);
    FirstTapExplainsTheRaceThenOffersItsIntro<InfiniteEnergyBoostHUDIconView>(
        Tutorials::InfiniteEnergyBoost, "InfEnergyBoostLBInfoDialog", "InfEnergyBoostLBPopupDialog");
}

/// The first tap used to offer the intro's Start to a player who had joined from the events tab, even once the round
/// was over.
TEST_F(RaceHUDIcons, TheFirstTapOnTheIconOfARaceJoinedFromTheEventsTabExplainsItAndThenShowsItsBoard) {
    const Ref<ThreeRoundStreakHUDIconView> icon = ThreeRoundStreakHUDIconView::Shown();
    ASSERT_TRUE(icon && icon->Refresh(true));
    const Ptr<LeaderboardEventMessage> event = icon->ActiveEvent();
    ASSERT_TRUE(event);
    driver.Run(Concat("leaderboard ", event->id, " join"));
    const Ptr<UserLeaderboardEventMessage> joined = LeaderboardEvent::UserEvent(*event);
    ASSERT_TRUE(joined && joined->bucketID > 0);

    icon->OnTap();
    ASSERT_TRUE(driver.WaitFor("3RoundStreakRaceInfoDialog"));
    driver.Tap("3RoundStreakRaceInfoDialog/Close");
    EXPECT_TRUE(driver.WaitFor("3RoundStreakRaceView"));
    EXPECT_FALSE(Driver::Find("3RoundStreakRacePopupDialog")) << "an intro offered the race again";
    EXPECT_EQ(LeaderboardEvent::UserEvent(*event), joined) << "the joined record stays";
}

TEST_F(RaceHUDIcons, ARaceJoinedBeforeItsIconWasShownGetsNoFirstNote) {
    const Ref<ThreeRoundStreakHUDIconView> icon = ThreeRoundStreakHUDIconView::Shown();
    ASSERT_TRUE(icon && icon->Refresh(true));
    const Ptr<LeaderboardEventMessage> event = icon->ActiveEvent();
    ASSERT_TRUE(event);
    driver.Run(Concat("leaderboard ", event->id, " join"));

    EXPECT_FALSE(ThreeRoundStreakHUDIconView::ShowTutorial());
    EXPECT_FALSE(ThreeRoundStreakHUDIconView::TutorialActive());
    EXPECT_TRUE(HasCompletedTutorial(Tutorials::ThreeRoundStreak));
}

TEST_F(RaceHUDIcons, ARacesFirstShowingLetsItsIconTakeThePressWhileTheHUDHoldsItsButtons) {
    const Ref<ThreeRoundStreakHUDIconView> icon = ThreeRoundStreakHUDIconView::Shown();
    ASSERT_TRUE(icon && icon->Refresh(true));
    HUDView::AtHome()->DisableHUD();
    ASSERT_TRUE(ThreeRoundStreakHUDIconView::ShowTutorial());
    // The note holds the rest of the home until this press; a refused one would leave no way out.
    for (const Ref<Button>& button : icon->GetComponentsInChildren<Button>(true)) {
        EXPECT_TRUE(button->Enabled()) << button->GetGameObject()->Name();
    }
}

TEST_F(RaceHUDIcons, ARacesFirstNoteStandsWhollyOnTheScreenBesideItsIcon) {
    ExpectNoteBesideIcon<ThreeRoundStreakHUDIconView>("3RoundStreakRaceFTUEView/Pointer/Tooltip");
    ExpectNoteBesideIcon<InfiniteEnergyBoostHUDIconView>("InfEnergyBoostLBFTUEView/Pointer/Note");
}

// The intro of the second round showed its balloon in the round's purple beside a pill still in the first round's teal.
TEST_F(RaceHUDIcons, ANewRoundsIntroShowsTheRoundsColourOnItsPill) {
    const Ptr<LeaderboardEventMessage> event = ThreeRoundStreakManager::Instance().ActiveRaces().at(0);
    ASSERT_TRUE(ThreeRoundStreakManager::Instance().CreateUserLeaderboardEventMessage(*event, 0, 1));
    ScoreLeaderboardIntroView::Present(event, {});
    const Ref<GameObject> pill = driver.WaitFor("3RoundStreakRacePopupDialog/Round/Pill");
    driver.Advance(1);
    EXPECT_EQ(pill->GetComponent<Image>()->GetColor(), *Color::Parse("#9B51E0"));
}

} // namespace
} // namespace velmora::test

#include "app/backend/WebSocketManager.h"
#include "config/player/CompletedTutorials.h"
#include "config/player/PlayerTutorials.h"
#include "config/player/Tutorials.h"
#include "driver/HomeDriver.h"
#include "engine/app/Screen.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/RectUtility.h"
#include "engine/net/Network.h"
#include "engine/scene/GameObject.h"
#include "engine/text/Text.h"
#include "hud/HUDLayout.h"
#include "hud/HUDRails.h"
#include "hud/HUDTutorialGuide.h"
#include "hud/HUDView.h"
#include "hud/menu/BottomMenuHudButtonView.h"
#include "hud/menu/BottomMenuHudView.h"
#include "messages/events/TeamChestMessages.h"
#include "messages/teams/ChatMessages.h"
#include "messages/teams/TeamContestMessages.h"
#include "messages/teams/TeamMessages.h"
#include "support/NewFeatureIcon.h"
#include "support/Rooms.h"
#include "support/TeamPlayerFixture.h"
#include "teams/TeamAPI.h"
#include "teams/TeamListener.h"
#include "teams/TeamManager.h"
#include "teams/TeamsService.h"
#include "teams/contest/TeamContest.h"
#include "teams/contest/TeamContestManager.h"
#include "teams/ftue/TeamFtueManager.h"
#include "teams/ftue/TeamFtueView.h"
#include "teams/teamchest/TeamChestManager.h"
#include "teams/views/JoinTeamTabView.h"
#include "teams/views/TeamCentralView.h"
#include "ui/dialogs/MessageViewController.h"
#include "ui/views/ViewManager.h"
#include "vip/VIPTab.h"

#include <gtest/gtest.h>

namespace velmora::test {
namespace {

int teamsJoined = 0;

void CountJoin(const TeamJoined&) {
    ++teamsJoined;
}

LISTEN(TeamJoined, 9900, "team ftue test", &CountJoin);

using enum TeamFtueState;

/// A player of level 200 who has never been on a team, logged in with the socket up.
class TeamFtueTest : public TeamPlayerFixture {
protected:
    TeamFtueTest() : TeamPlayerFixture(200) {}

    void SetUp() override {
        TeamPlayerFixture::SetUp();
        teamsJoined = 0;
    }

    static TeamFtueManager& Ftue() { return TeamFtueManager::Instance(); }

    static Ref<TeamFtueView> Overlay() {
        const Ref<ViewManager> views = ViewManager::Main();
        return views ? views->GetViewComponent<TeamFtueView>() : nullptr;
    }

    static Rect ScreenOf(const GameObject& object) {
        return RectUtility::ScreenBounds(*Ref<Transform>(object.GetTransform()).As<RectTransform>());
    }

    /// The last step's card stands over no room button, no icon of either rail, what they draw on their shoulders
    /// included, and not over the play button; its words fit it.
    static void ExpectLastCardClear() {
        const Ref<GameObject> card = Driver::Find("FinalStep/Note");
        const Ref<HUDView> hud = HUDView::AtHome();
        ASSERT_TRUE(card && hud);
        std::vector<Ptr<GameObject>> buttons = hud->RoomButtonsColumn()->ChildObjects();
        for (const bool right : {false, true}) {
            for (const Ptr<GameObject>& icon : hud->Rail(right)->ChildObjects()) {
                buttons.push_back(icon);
            }
        }
        buttons.emplace_back(Driver::Find("PlayLevel"));
        const Rect bounds = ScreenOf(*card);
        for (const Ptr<GameObject>& button : buttons) {
            if (!button || !button->ActiveInHierarchy()) {
                continue;
            }
            EXPECT_FALSE(bounds.Overlaps(ScreenOf(*button))) << "the last card stands over " << button->Name();
            for (const Ref<Graphic>& drawn : button->GetComponentsInChildren<Graphic>()) {
                if (drawn->GetColor().a < 1 || !drawn->GetGameObject()->ActiveInHierarchy()) {
                    continue;
                }
                EXPECT_FALSE(bounds.Overlaps(ScreenOf(*drawn->GetGameObject())))
                    << "the last card stands over " << button->Name() << "/" << drawn->ObjectName();
            }
        }
        for (const Ref<Text>& text : card->GetComponentsInChildren<Text>()) {
            EXPECT_TRUE(text->FitsBox()) << text->GetText();
        }
        const Rect screen{0, 0, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
        EXPECT_EQ(bounds.Intersection(screen), bounds) << "the last card leaves the screen";
    }

    /// Tops up each rail of the home with icons, each with a time pill wider than itself at its foot and a badge on its
    /// shoulder as the features' icons wear them, until it holds as many as it has places for.
    static void FillRailsToTheirCapacity() {
        const Ref<HUDView> hud = HUDView::AtHome();
        for (const bool right : {false, true}) {
            const Ref<GameObject> rail = hud->Rail(right);
            for (int icon = static_cast<int>(hud->Rails().ShownIcons(right).size());
                 icon < HUDRails::RailCapacity(right); ++icon) {
                AddNewFeatureIcon(rail, Concat("NewFeatureIcon", icon));
            }
        }
        hud->Layout().LayOutRails();
    }

    static TeamCentralTab Tab() { return TeamCentralView::CurrentInstance()->CurrentTab(); }

    void Next(std::string_view step) {
        driver.Tap(Concat(step, "/Step/Note/Next"));
        driver.Advance(1);
    }

    void OpenTeamScreen() {
        Ftue().TeamHudTapped();
        TeamCentralView::Present(TeamCentralTab::None);
        driver.WaitFor("TeamCentralDialog");
        driver.Advance(1);
    }

    /// Starts the flow, opens the team screen at the contest tab's last step and goes on from it to the standings'
    /// first.
    void ReachTheStandings() {
        ASSERT_TRUE(Ftue().StartFtue());
        OpenTeamScreen();
        Ftue().SetCurrentState(FakeTeam7);
        TeamCentralView::CurrentInstance()->RefreshFtue();
        driver.Advance(1);
        driver.Tap("TeamContestTabView(Clone)/Active/Ftue/Step7/Step/Note/Next");
        driver.WaitFor("TeamContestCurrentStatsDialog/Ftue/Step8");
    }
};

TEST_F(TeamFtueTest, NextStepsFollowTheContestsTrackOrTheTeamChestsAndBothEnd) {
    const std::tuple<TeamFtueState, bool, TeamFtueState> cases[] = {
        {FakeTeam1, false, FakeTeam2},
        {FakeTeam2, false, FakeTeamChestOnly3},
        {FakeTeam2, true, FakeTeam3},
        {FakeTeam4, true, FakeTeam5},
        {FakeTeam11, true, End},
        {FakeTeamChestOnly3, false, FakeTeamChestOnly4},
        {FakeTeamChestOnly5, false, FakeTeamChestOnly6},
        {FakeTeamChestOnly6, false, End},
    };
    for (const auto& [from, gate, to] : cases) {
        EXPECT_EQ(TeamFtueManager::NextState(from, gate), to) << EnumName(from) << (gate ? " with" : " without");
    }
}

TEST_F(TeamFtueTest, TheIntroStartsWhereTheSavedFlagsLeftIt) {
    EXPECT_TRUE(Ftue().StartFtue());
    EXPECT_EQ(Ftue().CurrentState(), ExtendedIntro);
    driver.WaitUntil([] { return Overlay() != nullptr; }, "the intro");
    driver.Advance(1);
    EXPECT_TRUE(Driver::Shown("Pages/Intro/Page1"));
    driver.Tap("Page1/Page/Next");
    EXPECT_TRUE(Driver::Shown("Pages/Intro/Page2"));
    EXPECT_FALSE(TeamFtueView::PointsAtTeamButton());
    TeamFtueView::DismissView();
    driver.Advance(2);
    EXPECT_FALSE(Overlay());

    Ftue().SetCurrentState(None);
    UserTutorials().Complete(Tutorials::TeamFtue);
    EXPECT_TRUE(Ftue().StartFtue());
    EXPECT_EQ(Ftue().CurrentState(), ExtendedIntroEnd);
    driver.WaitUntil([] { return Overlay() != nullptr; }, "the intro");
    driver.Advance(1);
    EXPECT_EQ(Overlay()->ActiveIndex(), TeamFtueView::kFinalStep);
    EXPECT_TRUE(Driver::Shown("FinalStep"));
    EXPECT_FALSE(Driver::Shown("Pages"));
    EXPECT_TRUE(TeamFtueView::PointsAtTeamButton());

    Ftue().SetCurrentState(None);
    UserTutorials().Complete(Tutorials::ExtendedTeamIntro);
    EXPECT_FALSE(Ftue().StartFtue());
    EXPECT_EQ(Ftue().CurrentState(), None);
}

TEST_F(TeamFtueTest, TheTeamButtonMovesTheFlowOnOnlyForAPlayerWhoMayJoin) {
    SetSavedLevel(199);
    Ftue().SetCurrentState(ExtendedIntro);
    Ftue().TeamHudTapped();
    EXPECT_EQ(Ftue().CurrentState(), ExtendedIntro);
    EXPECT_FALSE(HasCompletedTutorial(Tutorials::TeamFtue));

    SetSavedLevel(200);
    Ftue().TeamHudTapped();
    EXPECT_EQ(Ftue().CurrentState(), FakeTeam1);
    EXPECT_TRUE(HasCompletedTutorial(Tutorials::TeamFtue));
}

TEST_F(TeamFtueTest, ThePlayerWalksThroughTheDemoTeamAndIsThenOfferedTheCoinsForJoining) {
    ASSERT_TRUE(Ftue().StartFtue());
    OpenTeamScreen();
    EXPECT_EQ(Ftue().CurrentState(), FakeTeam1);
    EXPECT_EQ(Tab(), TeamCentralTab::Join);
    driver.WaitUntil([] { return Driver::Find("TeamCellView(Clone)") != nullptr; }, "the list");
    EXPECT_EQ(Driver::Find("JoinTeamTabView(Clone)/Join/Lists/List/Viewport/Rows")->GetTransform()->ChildCount() > 0,
              true);
    EXPECT_TRUE(Driver::Shown("JoinTeamTabView(Clone)/Ftue/Step1"));
    EXPECT_EQ(PlayerTeam::TeamId(), 0);

    Next("JoinTeamTabView(Clone)/Ftue/Step1");
    EXPECT_EQ(Ftue().CurrentState(), FakeTeam2);
    EXPECT_TRUE(Driver::Shown("JoinTeamTabView(Clone)/Ftue/Step2"));
    // The demo team's own join button is the step's way on too, and asks the backend nothing.
    JoinTeamTabView::Join(Driver::Find("TeamCellView(Clone)"), Ftue().DemoTeam());
    driver.Advance(1);

    // The flow goes on in the demo team's chat, then into its contest.
    EXPECT_EQ(Ftue().CurrentState(), FakeTeam3);
    EXPECT_EQ(Tab(), TeamCentralTab::Chat);
    EXPECT_TRUE(Driver::Shown("TeamCentralDialog/DemoTeam"));
    EXPECT_FALSE(Driver::Shown("TeamCentralDialog/Tabs/Join"));
    EXPECT_TRUE(Driver::Shown("TeamCentralDialog/Tabs/Contest"));
    EXPECT_TRUE(Driver::Shown("ChatTabView(Clone)/Ftue/Step1"));
    const std::vector<Ptr<ChatMessage>>& demo = Ftue().DemoMessages();
    ASSERT_EQ(demo.size(), 5u);
    EXPECT_EQ(demo[2]->type, ChatMessageType::SeasonPassGift);
    EXPECT_EQ(demo.front()->Team, Ftue().DemoTeam());
    EXPECT_FALSE(TeamContestManager::Instance().Current()) << "no contest before its steps";

    // Closing the screen is no way out of the flow.
    TeamCentralView::CurrentInstance()->HideDialog();
    driver.Advance(1);
    EXPECT_TRUE(Driver::Shown("TeamCentralDialog"));

    // The chat's second step asks for the contest's tab, which glows and is the one way on.
    Next("ChatTabView(Clone)/Ftue/Step1");
    EXPECT_EQ(Ftue().CurrentState(), FakeTeam4);
    EXPECT_EQ(PlayerTeam::TeamId(), TeamFtueManager::DemoTeamId);
    EXPECT_TRUE(Driver::Shown("ChatTabView(Clone)/Ftue/Step2"));
    EXPECT_FALSE(Driver::Find("ChatTabView(Clone)/Ftue/Step2/Step/Note/Next"));
    EXPECT_TRUE(Driver::Shown("TeamCentralDialog/Tabs/Contest/Spotlight"));
    driver.Tap("TeamCentralDialog/Tabs/Contest");
    driver.Advance(1);
    EXPECT_EQ(Ftue().CurrentState(), FakeTeam5);
    EXPECT_EQ(Tab(), TeamCentralTab::Contest);
    EXPECT_FALSE(Driver::Shown("TeamCentralDialog/Tabs/Contest/Spotlight"));

    // The demo contest is in full swing, the demo team second of five, and stays the same object.
    const Ptr<TeamContest> contest = TeamContestManager::Instance().Current();
    ASSERT_TRUE(contest);
    EXPECT_EQ(contest, Ftue().DemoContest());
    EXPECT_EQ(contest->Id(), -1);
    EXPECT_EQ(contest->State(), TeamContestState::Active);
    EXPECT_EQ(contest->Teams().size(), 5u);
    EXPECT_EQ(contest->CompletedLevelCount(), 21);
    EXPECT_EQ(contest->MyTeam()->name, Ftue().DemoTeam()->name);
    EXPECT_EQ(contest->GetStatsJson()->Team(TeamFtueManager::DemoTeamId)->rank, 2);
    EXPECT_NEAR(static_cast<double>(contest->RemainingActiveTime()), 2685, 5);
    const int flags[] = {5, 5, 5, 4, 5, 5, 5, 3, 5};
    for (int index = 0; index < 9; ++index) {
        EXPECT_EQ(contest->GetFlagsForLevel(index), flags[index]) << "level " << index;
    }
    EXPECT_TRUE(Driver::Shown("TeamContestTabView(Clone)/Active/Ftue/Step5"));
    EXPECT_FALSE(Driver::Shown("TeamContestTabView(Clone)/Active/Header/Attempts"));
    EXPECT_FALSE(Driver::Shown("TeamContestTabView(Clone)/Active/Header/OptedOut"));
    EXPECT_FALSE(Driver::Shown("TeamContestTabView(Clone)/Tutorial")) << "the contest tab's own first visit waits";

    // The first look at the levels moves on by itself; the standings and the rewards follow over the tab.
    driver.WaitUntil([] { return Ftue().CurrentState() == FakeTeam6; }, "the look at the levels to end");
    EXPECT_TRUE(Driver::Shown("TeamContestTabView(Clone)/Active/Ftue/Step6"));
    Next("TeamContestTabView(Clone)/Active/Ftue/Step6");
    EXPECT_EQ(Ftue().CurrentState(), FakeTeam7);
    driver.Tap("TeamContestTabView(Clone)/Active/Ftue/Step7/Step/Note/Next");
    driver.WaitFor("TeamContestCurrentStatsDialog/Ftue/Step8");
    EXPECT_EQ(Ftue().CurrentState(), FakeTeam8);
    Next("TeamContestCurrentStatsDialog/Ftue/Step8");
    EXPECT_EQ(Ftue().CurrentState(), FakeTeam9);
    driver.Tap("TeamContestCurrentStatsDialog/Ftue/Step9/Step/Note/Next");
    driver.WaitFor("TeamContestRewardInfoDialog/Ftue/Step10");
    driver.WaitGone("TeamContestCurrentStatsDialog");
    EXPECT_EQ(Ftue().CurrentState(), FakeTeam10);
    Next("TeamContestRewardInfoDialog/Ftue/Step10");
    EXPECT_EQ(Ftue().CurrentState(), FakeTeam11);
    Next("TeamContestRewardInfoDialog/Ftue/Step11");
    driver.WaitGone("TeamContestRewardInfoDialog");

    EXPECT_EQ(Ftue().CurrentState(), End);
    EXPECT_TRUE(HasCompletedTutorial(Tutorials::ExtendedTeamIntro));
    EXPECT_EQ(PlayerTeam::TeamId(), 0);
    EXPECT_FALSE(TeamContestManager::Instance().Current()) << "the demo contest is gone with the flow";
    EXPECT_EQ(Tab(), TeamCentralTab::Join);
    EXPECT_TRUE(Driver::Shown("JoinTeamTabView(Clone)/Ftue/JoinOffer"));
    EXPECT_FALSE(Driver::Shown("TeamCentralDialog/DemoTeam"));
    EXPECT_FALSE(Ftue().StartFtue());
    EXPECT_EQ(teamsJoined, 0);
}

// The close button always closes the screen, though the flow holds the room's icons back until it is over; a player who
// leaves the flow meets it again at the tab, and once it is over the home has its icons back.
TEST_F(TeamFtueTest, TheCloseButtonLeavesTheFlowAndTheIconsComeBackOnceItIsOver) {
    ASSERT_TRUE(Ftue().StartFtue());
    Ftue().SetCurrentState(ExtendedIntroEnd);
    driver.Tap("Teams");
    driver.WaitFor("TeamCentralDialog");
    driver.Advance(1);
    ASSERT_EQ(Ftue().CurrentState(), FakeTeam1);

    driver.Tap("TeamCentralDialog/Header/Close");
    driver.WaitGone("TeamCentralDialog");
    driver.Advance(1);
    EXPECT_TRUE(Ftue().IsActive());

    driver.Tap("Teams");
    driver.WaitFor("TeamCentralDialog");
    driver.Advance(1);
    EXPECT_EQ(Ftue().CurrentState(), FakeTeam1) << "the flow starts again";
    Ftue().SetCurrentState(End);
    driver.Advance(1);
    driver.Tap("TeamCentralDialog/Header/Close");
    driver.WaitGone("TeamCentralDialog");
    driver.Advance(1);
    EXPECT_GT(ShownCellIcons(), 0);
}

// The standings and the rewards lie over the team screen, which the flow holds open: the back key in them goes on
// with the flow as their steps' buttons do, and never leaves the player on a tab with no step.
TEST_F(TeamFtueTest, TheBackKeyInTheContestsDialogsGoesOnWithTheFlowToItsEnd) {
    ASSERT_NO_FATAL_FAILURE(ReachTheStandings());
    driver.Advance(1);
    const std::pair<TeamFtueState, const char*> steps[] = {
        {FakeTeam9, "TeamContestCurrentStatsDialog/Ftue/Step9"},
        {FakeTeam10, "TeamContestRewardInfoDialog/Ftue/Step10"},
        {FakeTeam11, "TeamContestRewardInfoDialog/Ftue/Step11"},
    };
    for (const auto& [state, step] : steps) {
        driver.Back();
        driver.WaitFor(step);
        driver.Advance(1);
        EXPECT_EQ(Ftue().CurrentState(), state);
    }
    EXPECT_FALSE(Driver::Find("TeamContestCurrentStatsDialog"));
    driver.Back();
    driver.WaitGone("TeamContestRewardInfoDialog");
    EXPECT_EQ(Ftue().CurrentState(), End);
    EXPECT_EQ(Tab(), TeamCentralTab::Join);
}

// Without the contest the flow takes the team chest's steps instead, in the demo team's chat over the demo chest.
TEST_F(TeamFtueTest, TheTeamChestsTrackShowsTheDemoChestAndEnds) {
    ASSERT_TRUE(Ftue().StartFtue());
    OpenTeamScreen();
    Ftue().SetCurrentState(FakeTeamChestOnly3);
    driver.Advance(1);
    EXPECT_EQ(Tab(), TeamCentralTab::Chat);
    EXPECT_TRUE(Driver::Shown("ChatTabView(Clone)/Ftue/Step1"));
    EXPECT_EQ(PlayerTeam::TeamId(), TeamFtueManager::DemoTeamId);
    TeamChestManager& chest = TeamChestManager::Instance();
    EXPECT_EQ(chest.CurrentEvent(), Ftue().DemoChest());
    EXPECT_EQ(chest.Progress(), Ftue().DemoChestProgress());
    EXPECT_EQ(chest.TotalScore(), 110);
    EXPECT_TRUE(IsActive(*chest.CurrentEvent()));
    EXPECT_TRUE(Driver::Shown("ChatTabView(Clone)/TeamChest/TeamChestView(Clone)"));

    Next("ChatTabView(Clone)/Ftue/Step1");
    EXPECT_TRUE(Driver::Shown("ChatTabView(Clone)/Ftue/Step2ChestOnly"));
    Next("ChatTabView(Clone)/Ftue/Step2ChestOnly");
    driver.WaitFor("TeamChestInfoDialog");
    driver.Advance(1);
    driver.Tap("TeamChestInfoDialog/Panel/Okay");
    driver.Advance(2);
    EXPECT_EQ(Ftue().CurrentState(), FakeTeamChestOnly6);
    EXPECT_TRUE(Driver::Shown("ChatTabView(Clone)/Ftue/Step4ChestOnly"));
    Next("ChatTabView(Clone)/Ftue/Step4ChestOnly");

    EXPECT_EQ(Ftue().CurrentState(), End);
    EXPECT_TRUE(HasCompletedTutorial(Tutorials::ExtendedTeamIntro));
    EXPECT_NE(chest.CurrentEvent(), Ftue().DemoChest());
    EXPECT_EQ(Tab(), TeamCentralTab::Join);
}

TEST_F(TeamFtueTest, AFirstRealTeamIsHeardOnceAndEndsTheFlowHalfway) {
    ASSERT_TRUE(Ftue().StartFtue());
    Ftue().TeamHudTapped();
    Ftue().SetCurrentState(FakeTeam2);
    const auto done = New<std::optional<bool>>();
    TeamAPI::Instance().CreateTeam("Tea Time", "", "cat", 200, false, "FR", 0, [done](bool ok) { *done = ok; });
    driver.WaitUntil([done] { return done->has_value(); }, "the new team");
    driver.WaitUntil([] { return TeamListener::Instance().Team() != nullptr; }, "the team to arrive");
    EXPECT_EQ(Ftue().CurrentState(), End);
    EXPECT_EQ(teamsJoined, 1);

    TeamListener::Instance().Reload();
    driver.WaitUntil([] { return TeamListener::Instance().Ready(); }, "the team again");
    EXPECT_EQ(teamsJoined, 1);
}

// The overlay is the home's: what comes in front of it (a dialog, a screen, a level) takes the touches, and the overlay
// is back once the home is.
TEST_F(TeamFtueTest, TheOverlayGivesWayToWhatComesInFrontOfItAndComesBackAfter) {
    ASSERT_TRUE(Ftue().StartFtue());
    driver.WaitUntil([] { return Overlay() != nullptr; }, "the intro");
    driver.Advance(1);
    ASSERT_TRUE(Driver::CanBeTapped(*Driver::Find("Page1/Page/Next")));

    MessageViewController::Present({.header = "Header", .message = "Message", .positiveButtonText = "Okay"});
    driver.WaitFor("MessageDialog/Positive");
    driver.Advance(1);
    EXPECT_TRUE(Driver::CanBeTapped(*Driver::Find("MessageDialog/Positive")));
    driver.Tap("MessageDialog/Positive");
    driver.Advance(2);
    EXPECT_TRUE(Driver::CanBeTapped(*Driver::Find("Page1/Page/Next")));
}

// The last step's arrow stood beside the team tab, clear of the play button, and under the next tab, out of sight; then
// on the phone, where the play button stands over the tab and a tab stands on either side of it, over the next tab.
TEST_F(TeamFtueTest, TheLastStepsArrowPointsAtTheTeamTabAloneAtBothShapes) {
    OnEachShape(
        [&](DeviceShape) {
            WaitForStore();
            SetSavedLevel(200);
            driver.Run(Concat("finish ", kParlour));
            WebSocketManager::Instance().ReconnectIfNeeded(true);
            driver.WaitUntil([] { return WebSocketManager::Instance().IsConnected(); }, "the socket");
            UserTutorials().Complete(Tutorials::TeamFtue);
            ASSERT_TRUE(Ftue().StartFtue());
            driver.WaitUntil([] { return Overlay() != nullptr; }, "the last step");
            driver.Advance(2);
            ASSERT_TRUE(Driver::Shown("PlayLevel"))
                << "the play button, which the arrow is kept clear of where it can be";
            const Ref<GameObject> tab = Driver::Find("Tabs/Teams");
            ASSERT_TRUE(tab);
            const Ref<BottomMenuHudButtonView> button = tab->GetComponentInParent<BottomMenuHudButtonView>();
            ASSERT_TRUE(button && button->ArrowShown());
            EXPECT_TRUE(Canvas::IsRaised(*button->Arrow())) << "the arrow is drawn with its tab, under the next one";
            const Rect arrow = ScreenOf(*button->Arrow());
            for (const Ptr<GameObject>& other : tab->GetTransform()->Parent()->GetGameObject()->ChildObjects()) {
                if (other != tab && other->ActiveInHierarchy() && other->GetComponent<BottomMenuHudButtonView>()) {
                    EXPECT_FALSE(arrow.Overlaps(ScreenOf(*other))) << "the arrow stands over " << other->Name();
                }
            }
            const Rect screen{0, 0, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
            EXPECT_EQ(arrow.Intersection(screen), arrow) << "the arrow reaches past the screen's edge";
            // On an upright phone the card stood over the room task list's button; it keeps clear of the rails' icons
            // too.
            ExpectLastCardClear();
            Ftue().SetCurrentState(None);
        },
        Options());
}

// On an upright phone whose rails both ran down past the last card's height, a sixth icon on the left and a fifth on
// the right as a new feature brings them, the card found too little room between them and kept its place over their
// lowest icons.
TEST_F(TeamFtueTest, BetweenFullRailsOnAnUprightPhoneTheLastCardFindsAPlaceClearOfEveryIconAndButton) {
    WaitForStore();
    SetSavedLevel(200);
    driver.Run(Concat("finish ", kParlour));
    UserTutorials().Complete(Tutorials::TeamFtue);
    ASSERT_TRUE(Ftue().StartFtue());
    driver.WaitUntil([] { return Overlay() != nullptr; }, "the last step");
    driver.Advance(2);
    FillRailsToTheirCapacity();
    driver.Advance(1);
    ExpectLastCardClear();
}

// The last step points at the team tab, whose screen needs the connection: offline, the home is the player's.
TEST_F(TeamFtueTest, OfflineTheLastStepGivesTheHomeBackAndReturnsWithTheConnection) {
    UserTutorials().Complete(Tutorials::TeamFtue);
    ASSERT_TRUE(Ftue().StartFtue());
    driver.WaitUntil([] { return Overlay() != nullptr; }, "the last step");
    driver.Advance(1);
    ASSERT_TRUE(TeamFtueView::PointsAtTeamButton());
    const auto held = [] { return HUDView::AtHome()->Guide().FeatureTutorialActive(); };
    const auto noteShows = [] {
        const Ref<GameObject> note = Driver::Find("TeamFTUEView/FinalStep/Note");
        return note && note->ActiveInHierarchy() && Driver::CanBeTapped(*note);
    };
    EXPECT_TRUE(held());
    EXPECT_TRUE(noteShows());

    Network::OverrideReachability(false);
    driver.WaitUntil([] { return !WebSocketManager::Instance().IsConnected(); }, "the socket to drop");
    driver.Advance(2);
    EXPECT_FALSE(held()) << "the home's buttons and popups are the player's";
    EXPECT_FALSE(noteShows());
    EXPECT_TRUE(Ftue().IsActive()) << "the flow waits";

    Network::OverrideReachability(std::nullopt);
    WebSocketManager::Instance().ReconnectIfNeeded(true);
    driver.WaitUntil([] { return WebSocketManager::Instance().IsConnected(); }, "the socket");
    driver.Advance(2);
    EXPECT_TRUE(held());
}

// Nor can the tab be pressed while the HUD with its menu is away, as under another feature's introduction: the step
// that points at it gives the home back until the HUD is in again.
TEST_F(TeamFtueTest, WhileTheHUDIsAwayTheLastStepGivesTheHomeBackAndReturnsWithIt) {
    UserTutorials().Complete(Tutorials::TeamFtue);
    ASSERT_TRUE(Ftue().StartFtue());
    driver.WaitUntil([] { return Overlay() != nullptr; }, "the last step");
    driver.Advance(1);
    const auto held = [] { return HUDView::AtHome()->Guide().FeatureTutorialActive(); };
    const auto noteShows = [] {
        const Ref<GameObject> note = Driver::Find("TeamFTUEView/FinalStep/Note");
        return note && note->ActiveInHierarchy() && Driver::CanBeTapped(*note);
    };
    ASSERT_TRUE(HUDView::AtHome()->IsShowingHUD());
    EXPECT_TRUE(held());
    EXPECT_TRUE(noteShows());

    HUDView::AtHome()->HideHUD(false, false);
    driver.Advance(2);
    EXPECT_FALSE(held()) << "nothing on the home may wait on the step";
    EXPECT_FALSE(noteShows());
    EXPECT_TRUE(Ftue().IsActive());

    HUDView::AtHome()->ShowHUD();
    driver.Advance(2);
    EXPECT_TRUE(held());
    EXPECT_TRUE(noteShows());
}

// Another feature's introduction shades the menu and lights its own tab, as the matches' does: the team tab then takes
// no press, so its arrow goes and the step waits, and both come back once that introduction is done.
TEST_F(TeamFtueTest, UnderAnotherFeaturesIntroductionTheTeamTabShowsNoArrow) {
    UserTutorials().Complete(Tutorials::TeamFtue);
    ASSERT_TRUE(Ftue().StartFtue());
    driver.WaitUntil([] { return Overlay() != nullptr; }, "the last step");
    driver.Advance(1);
    const Ref<BottomMenuHudView> menu = HUDView::AtHome()->BottomMenuHUD();
    const auto held = [] { return HUDView::AtHome()->Guide().FeatureTutorialActive(); };
    const auto arrowShown = [] {
        const Ref<GameObject> tab = Driver::Find("Tabs/Teams");
        const Ref<BottomMenuHudButtonView> button = tab ? tab->GetComponent<BottomMenuHudButtonView>() : nullptr;
        return button && button->ArrowShown();
    };
    ASSERT_TRUE(held());
    ASSERT_TRUE(arrowShown());

    HUDView::AtHome()->DisableHUD();
    menu->ShowFeatureTabFTUE(kVIPTab);
    driver.Advance(1);
    EXPECT_FALSE(arrowShown()) << "an arrow at a tab under another feature's shade";
    EXPECT_TRUE(Ftue().IsActive());

    menu->HideFeatureTabFTUE(kVIPTab);
    HUDView::AtHome()->EnableHUD();
    driver.Advance(1);
    EXPECT_TRUE(arrowShown());
    EXPECT_TRUE(held());
}

struct RewardStepsCase {
    DeviceShape shape;
    const char* locale;
};

/// The same player in a shape and a language of the case's, at the contest's rewards over the demo contest.
class TeamFtueRewardStepsTest : public TeamFtueTest, public testing::WithParamInterface<RewardStepsCase> {
protected:
    void SetUp() override {
        TeamFtueTest::SetUp();
        LaunchOptions options = Options();
        options.device = GetParam().shape;
        options.locale = GetParam().locale;
        Launch(options);
        SetSavedLevel(200);
        WebSocketManager::Instance().ReconnectIfNeeded(true);
        driver.WaitUntil([] { return WebSocketManager::Instance().IsConnected(); }, "the socket");
    }
};

// The leagues' step spoke of the league line under a note that covered it. Each step of the rewards leaves in sight
// what it speaks of: the places' step the table of places, the leagues' step the team's league line.
TEST_P(TeamFtueRewardStepsTest, EachStepOfTheRewardsLeavesWhatItSpeaksOfInSight) {
    ASSERT_NO_FATAL_FAILURE(ReachTheStandings());
    Next("TeamContestCurrentStatsDialog/Ftue/Step8");
    driver.Tap("TeamContestCurrentStatsDialog/Ftue/Step9/Step/Note/Next");
    const std::pair<const char*, const char*> steps[] = {{"Step10", "Rewards"}, {"Step11", "League"}};
    for (const auto& [step, subject] : steps) {
        const std::string note = Concat("TeamContestRewardInfoDialog/Ftue/", step, "/Step/Note");
        driver.WaitFor(note);
        driver.Advance(1);
        Ref<GameObject> covered = Driver::Find(Concat("TeamContestRewardInfoDialog/Panel/", subject));
        if (covered && !covered->ActiveInHierarchy()) {
            covered = Driver::Find(Concat("TeamContestRewardInfoDialog/Panel/", subject, "WithGems"));
        }
        ASSERT_TRUE(covered && covered->ActiveInHierarchy()) << subject;
        EXPECT_FALSE(ScreenOf(*Driver::Find(note)).Overlaps(ScreenOf(*covered))) << step << " covers " << subject;
        Next(Concat("TeamContestRewardInfoDialog/Ftue/", step));
    }
    driver.WaitGone("TeamContestRewardInfoDialog");
}

INSTANTIATE_TEST_SUITE_P(EachShapeAndLanguage, TeamFtueRewardStepsTest,
                         testing::Values(RewardStepsCase{DeviceShape::Phone, "de_DE"},
                                         RewardStepsCase{DeviceShape::Tablet, "de_DE"},
                                         RewardStepsCase{DeviceShape::Phone, "ja_JP"},
                                         RewardStepsCase{DeviceShape::Tablet, "ja_JP"}),
                         [](const auto& test) { return Concat(EnumName(test.param.shape), "_", test.param.locale); });

} // namespace
} // namespace velmora::test

#include "app/backend/WebSocketManager.h"
#include "config/player/Tutorials.h"
#include "engine/net/Network.h"
#include "engine/scene/GameObject.h"
#include "hud/HUDView.h"
#include "messages/teams/ChatMessages.h"
#include "messages/teams/TeamMessages.h"
#include "store/LoggedInFixture.h"
#include "teams/PlayerTeam.h"
#include "teams/TeamAPI.h"
#include "teams/TeamEvents.h"
#include "teams/TeamListener.h"
#include "teams/TeamManager.h"
#include "teams/ftue/TeamFtueManager.h"
#include "teams/ftue/TeamFtueView.h"
#include "teams/views/JoinTeamTabView.h"
#include "teams/views/TeamCentralView.h"
#include "ui/dialogs/MessageViewController.h"
#include "ui/views/ViewManager.h"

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
class TeamFtueTest : public LoggedInFixture {
protected:
    void SetUp() override {
        LoggedInFixture::SetUp();
        Saved().level = 200;
        teamsJoined = 0;
        WebSocketManager::Instance().ReconnectIfNeeded(true);
        driver.WaitUntil([] { return WebSocketManager::Instance().IsConnected(); }, "the socket");
    }

    static TeamFtueManager& Ftue() { return TeamFtueManager::Instance(); }

    static bool Active(std::string_view name) {
        const Ref<GameObject> object = Driver::Find(name);
        return object && object->ActiveInHierarchy();
    }

    static Ref<TeamFtueView> Overlay() {
        const Ref<ViewManager> views = ViewManager::Main();
        return views ? views->GetViewComponent<TeamFtueView>() : nullptr;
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
    EXPECT_TRUE(Active("Pages/Intro/Page1"));
    driver.Tap("Page1/Page/Next");
    EXPECT_TRUE(Active("Pages/Intro/Page2"));
    EXPECT_FALSE(TeamFtueView::PointsAtTeamButton());
    TeamFtueView::DismissView();
    driver.Advance(2);
    EXPECT_FALSE(Overlay());

    Ftue().SetCurrentState(None);
    Player().CompleteTutorial(Tutorials::TeamFtue);
    EXPECT_TRUE(Ftue().StartFtue());
    EXPECT_EQ(Ftue().CurrentState(), ExtendedIntroEnd);
    driver.WaitUntil([] { return Overlay() != nullptr; }, "the intro");
    driver.Advance(1);
    EXPECT_EQ(Overlay()->ActiveIndex(), TeamFtueView::kFinalStep);
    EXPECT_TRUE(Active("FinalStep"));
    EXPECT_FALSE(Active("Pages"));
    EXPECT_TRUE(TeamFtueView::PointsAtTeamButton());

    Ftue().SetCurrentState(None);
    Player().CompleteTutorial(Tutorials::ExtendedTeamIntro);
    EXPECT_FALSE(Ftue().StartFtue());
    EXPECT_EQ(Ftue().CurrentState(), None);
}

TEST_F(TeamFtueTest, TheTeamButtonMovesTheFlowOnOnlyForAPlayerWhoMayJoin) {
    Saved().level = 199;
    Ftue().SetCurrentState(ExtendedIntro);
    Ftue().TeamHudTapped();
    EXPECT_EQ(Ftue().CurrentState(), ExtendedIntro);
    EXPECT_FALSE(Player().IsTutorialCompleted(Tutorials::TeamFtue));

    Saved().level = 200;
    Ftue().TeamHudTapped();
    EXPECT_EQ(Ftue().CurrentState(), FakeTeam1);
    EXPECT_TRUE(Player().IsTutorialCompleted(Tutorials::TeamFtue));
}

TEST_F(TeamFtueTest, ThePlayerWalksThroughTheDemoTeamAndIsThenOfferedTheCoinsForJoining) {
    ASSERT_TRUE(Ftue().StartFtue());
    OpenTeamScreen();
    EXPECT_EQ(Ftue().CurrentState(), FakeTeam1);
    EXPECT_EQ(Tab(), TeamCentralTab::Join);
    driver.WaitUntil([] { return Driver::Find("TeamCellView(Clone)") != nullptr; }, "the list");
    EXPECT_EQ(Driver::Find("JoinTeamTabView(Clone)/Join/Lists/List/Viewport/Rows")->GetTransform()->ChildCount() > 0,
              true);
    EXPECT_TRUE(Active("JoinTeamTabView(Clone)/Ftue/Step1"));
    EXPECT_EQ(PlayerTeam::TeamId(), 0);

    Next("JoinTeamTabView(Clone)/Ftue/Step1");
    EXPECT_EQ(Ftue().CurrentState(), FakeTeam2);
    EXPECT_TRUE(Active("JoinTeamTabView(Clone)/Ftue/Step2"));
    // The demo team's own join button is the step's way on too, and asks the backend nothing.
    JoinTeamTabView::Join(Driver::Find("TeamCellView(Clone)"), Ftue().DemoTeam());
    driver.Advance(1);

    // Without the contest the flow goes on with the team chest's steps, in the demo team's chat.
    EXPECT_EQ(Ftue().CurrentState(), FakeTeamChestOnly3);
    EXPECT_EQ(Tab(), TeamCentralTab::Chat);
    EXPECT_TRUE(Active("TeamCentralDialog/DemoTeam"));
    EXPECT_FALSE(Active("TeamCentralDialog/Tabs/Join"));
    EXPECT_TRUE(Active("ChatTabView(Clone)/Ftue/Step1"));
    EXPECT_EQ(PlayerTeam::TeamId(), TeamFtueManager::DemoTeamId);
    const std::vector<Ptr<ChatMessage>>& demo = Ftue().DemoMessages();
    ASSERT_EQ(demo.size(), 4u);
    EXPECT_TRUE(std::ranges::none_of(demo, [](const auto& m) { return m->type == ChatMessageType::SeasonPassGift; }));
    EXPECT_EQ(demo.front()->Team, Ftue().DemoTeam());

    // Closing the screen is no way out of the flow.
    TeamCentralView::CurrentInstance()->HideDialog();
    driver.Advance(1);
    EXPECT_TRUE(Active("TeamCentralDialog"));

    Next("ChatTabView(Clone)/Ftue/Step1");
    EXPECT_TRUE(Active("ChatTabView(Clone)/Ftue/Step2ChestOnly"));
    Next("ChatTabView(Clone)/Ftue/Step2ChestOnly");
    driver.WaitFor("TeamChestInfoDialog");
    driver.Advance(1);
    driver.Tap("TeamChestInfoDialog/Panel/Okay");
    driver.Advance(2);
    EXPECT_EQ(Ftue().CurrentState(), FakeTeamChestOnly6);
    EXPECT_TRUE(Active("ChatTabView(Clone)/Ftue/Step4ChestOnly"));
    Next("ChatTabView(Clone)/Ftue/Step4ChestOnly");

    EXPECT_EQ(Ftue().CurrentState(), End);
    EXPECT_TRUE(Player().IsTutorialCompleted(Tutorials::ExtendedTeamIntro));
    EXPECT_EQ(PlayerTeam::TeamId(), 0);
    EXPECT_EQ(Tab(), TeamCentralTab::Join);
    EXPECT_TRUE(Active("JoinTeamTabView(Clone)/Ftue/JoinOffer"));
    EXPECT_FALSE(Active("TeamCentralDialog/DemoTeam"));
    EXPECT_FALSE(Ftue().StartFtue());
    EXPECT_EQ(teamsJoined, 0);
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

// The last step points at the team tab, whose screen needs the connection: offline, the home is the player's.
TEST_F(TeamFtueTest, OfflineTheLastStepGivesTheHomeBackAndReturnsWithTheConnection) {
    Player().CompleteTutorial(Tutorials::TeamFtue);
    ASSERT_TRUE(Ftue().StartFtue());
    driver.WaitUntil([] { return Overlay() != nullptr; }, "the last step");
    driver.Advance(1);
    ASSERT_TRUE(TeamFtueView::PointsAtTeamButton());
    const auto held = [] { return HUDView::AtHome()->FeatureTutorialActive(); };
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

} // namespace
} // namespace velmora::test

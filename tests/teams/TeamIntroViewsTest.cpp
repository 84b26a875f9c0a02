/*
 * Walks through two explanations that a player gets once: the announcement of a team chest and the
 * tutorial on the contest tab. Each test creates a team, opens the view and checks which variant
 * of its panels is shown, then tries again to see that it stays away. Answers arrive over time, so
 * the tests wait on a condition before they rely on the team or contest. What has been shown is
 * remembered in the player's saved data, which the first test resets by hand.
 */
#include "app/backend/WebSocketManager.h"
#include "config/player/CompletedTutorials.h"
#include "config/player/Tutorials.h"
#include "engine/scene/GameObject.h"
#include "events/EventsService.h"
#include "messages/events/ScheduleMessages.h"
#include "messages/events/TeamChestMessages.h"
#include "messages/user/SavedFields.h"
#include "services/time/TimeUtils.h"
#include "support/TeamPlayerFixture.h"
#include "teams/TeamAPI.h"
#include "teams/TeamListener.h"
#include "teams/contest/TeamContest.h"
#include "teams/contest/TeamContestManager.h"
#include "teams/teamchest/TeamChestManager.h"
#include "teams/views/TeamCentralView.h"
#include "ui/text/fonts/FontController.h"

#include <gtest/gtest.h>

namespace velmora::test {
namespace {

constexpr char kIntro[] = "TeamIntroDialog";

/// A player who may join teams, with a team chest running.
class TeamIntroViewsTest : public TeamPlayerFixture {
protected:
    void SetUp() override {
        TeamPlayerFixture::SetUp();
        ScheduleTeamChest(78);
    }
};

TEST_F(TeamIntroViewsTest, AStartedChestIsAnnouncedOnceToAMemberWithItsTimeAndToOthersAsAReasonToJoin) {
    CreateTeam("Morning Dew");
    ASSERT_TRUE(TeamChestManager::Instance().ShowEventStartDialogIfNeeded());
    driver.WaitFor(kIntro);
    driver.Advance(1);
    EXPECT_TRUE(Driver::Shown("TeamIntroDialog/Panel/ChestMember"));
    EXPECT_FALSE(Driver::Shown("TeamIntroDialog/Panel/ChestNonMember"));
    EXPECT_NE(Driver::Texts("TeamIntroDialog/Panel/ChestMember/Countdown"), "-");
    EXPECT_TRUE(HasCompletedTutorial(Tutorials::TeamIntro));
    // Asked while the first dialog is still open, so showing it is enough to count; it need not be
    // closed first.
    EXPECT_FALSE(TeamChestManager::Instance().ShowEventStartDialogIfNeeded()) << "once an event";
    driver.Tap("TeamIntroDialog/Panel/ChestMember/Go");
    driver.WaitGone(kIntro);

    // Takes back the mark that the first showing left. Otherwise the call below would return
    // false, as the one above did, and the variant for players without a team could not be seen
    // during the same chest.
    kSavedTeamChest.Of(Saved())->eventStartDialogShown = false;
    // Empty until the answer comes, which keeps "no answer yet" apart from a refusal. The callback
    // holds its own pointer, so the value outlives a late answer.
    const auto left = New<std::optional<bool>>();
    TeamAPI::Instance().LeaveTeam(TeamListener::Instance().Team()->id, [left](bool ok) { *left = ok; });
    driver.WaitUntil([left] { return left->has_value(); }, "the leave");
    // The wait above ends on a refusal too. This one proves that the player is out of the team,
    // which decides the panel shown next.
    driver.WaitUntil([] { return TeamListener::Instance().Team() == nullptr; }, "the team to go");
    ASSERT_TRUE(TeamChestManager::Instance().ShowEventStartDialogIfNeeded());
    driver.WaitFor(kIntro);
    driver.Advance(1);
    EXPECT_TRUE(Driver::Shown("TeamIntroDialog/Panel/ChestNonMember"));
    EXPECT_FALSE(Driver::Shown("TeamIntroDialog/Panel/ChestMember"));
}

TEST_F(TeamIntroViewsTest, TheContestTabsFirstVisitExplainsItAndTellsALeaderHowManyMustTakePartOnce) {
    CreateTeam("Morning Dew");
    TeamContestManager::Instance().Reload();
    driver.WaitUntil(
        [] {
            // The contest may still be null after Reload, so it is tested before its state is
            // asked for.
            const Ptr<TeamContest> contest = TeamContestManager::Instance().Current();
            return contest && contest->State() == TeamContestState::None;
        },
        "the team's contest");
    TeamCentralView::Present(TeamCentralTab::Contest);
    driver.WaitFor("TeamContestTabView(Clone)");
    driver.Advance(1);
    EXPECT_TRUE(Driver::Shown("TeamContestTabView(Clone)/Tutorial/Step2"))
        << "a player without keys skips the first step";
    EXPECT_TRUE(Driver::Shown("Contest/Spotlight"));
    driver.Tap("TeamContestTabView(Clone)/Tutorial/Step2/Step/Note/Next");
    driver.Advance(0.5);
    EXPECT_TRUE(Driver::Shown("TeamContestTabView(Clone)/Tutorial/Step3TooFew")) << "the leader alone is one of ten";
    EXPECT_FALSE(Driver::Shown("Contest/Spotlight"));
    // Recorded while the last page is still open, before its Next is tapped.
    EXPECT_TRUE(HasCompletedTutorial(Tutorials::TeamContest));
    driver.Tap("TeamContestTabView(Clone)/Tutorial/Step3TooFew/Step/Note/Next");
    driver.Advance(0.5);
    EXPECT_FALSE(Driver::Shown("TeamContestTabView(Clone)/Tutorial"));

    // Leaves the tab and returns within the same TeamCentralView, so this covers a tab selected
    // again, not a view opened anew.
    TeamCentralView::CurrentInstance()->SelectChatTab();
    driver.Advance(0.5);
    TeamCentralView::CurrentInstance()->SelectContestTab();
    driver.Advance(1);
    EXPECT_FALSE(Driver::Shown("TeamContestTabView(Clone)/Tutorial")) << "seen once";
}

} // namespace
} // namespace velmora::test

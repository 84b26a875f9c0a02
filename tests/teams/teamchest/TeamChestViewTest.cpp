/*
 * Drives the team chest panel in the team chat through its active, complete and failed states, and
 * checks the dialog, the reload waits and the change of team around it. The fixture creates a
 * team, schedules a chest, enrols the player and waits for the team's keys. The tests then alter
 * the saved score, the saved end time or the teammates' keys, and read the widgets by their scene
 * paths. An open panel picks up such a change as the driver advances time, so an advance comes
 * between the change and the check.
 */
#include "teams/teamchest/TeamChestView.h"
#include "app/backend/WebSocketManager.h"
#include "app/localization/Languages.h"
#include "app/localization/LocalizationManager.h"
#include "config/player/PlayerAccount.h"
#include "config/player/PlayerSettings.h"
#include "config/player/PlayerWallet.h"
#include "driver/Gallery.h"
#include "engine/canvas/widgets/Slider.h"
#include "engine/core/Strings.h"
#include "engine/scene/GameObject.h"
#include "engine/text/Text.h"
#include "engine/text/TextLayout.h"
#include "events/EventsService.h"
#include "hud/RewardsQueue.h"
#include "messages/app/SocketMessages.h"
#include "messages/events/ScheduleMessages.h"
#include "messages/events/TeamChestMessages.h"
#include "messages/user/SavedFields.h"
#include "rewards/Rewards.h"
#include "services/time/TimeUtils.h"
#include "support/TeamPlayerFixture.h"
#include "teams/TeamAPI.h"
#include "teams/TeamListener.h"
#include "teams/TeamsService.h"
#include "teams/teamchest/TeamChestAPI.h"
#include "teams/teamchest/TeamChestManager.h"
#include "teams/teamchest/TeamChestRewardInfoView.h"
#include "teams/views/TeamCentralView.h"
#include "ui/text/fonts/FontController.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace velmora::test {
namespace {

constexpr int kEvent = 77;
constexpr char kPanel[] = "ChatTabView(Clone)/Chat/TeamChest/TeamChestView(Clone)";

/// A player of level 250 alone in a new team, enrolled in a running team chest.
class TeamChestViewTest : public TeamPlayerFixture {
protected:
    void SetUp() override {
        TeamPlayerFixture::SetUp();
        CreateTeam("Key Keepers");
        const Ptr<TeamChestEventMessage> event = ScheduleTeamChest(kEvent);
        // The team and the scheduled event have to exist before the player can enrol. The keys
        // arrive some time after that, and the wait keeps the tests from meeting a null progress.
        ASSERT_EQ(TeamChestManager::Instance().StartNextEvent(), event);
        driver.WaitUntil([] { return TeamChestManager::Instance().Progress() != nullptr; }, "the team's keys");
    }

    static void TeammatesGave(std::initializer_list<std::pair<int, int>> keys) { TeammatesGaveKeys(kEvent, keys); }

    void OpenChat() {
        TeamCentralView::Present(TeamCentralTab::Chat);
        panel = driver.WaitFor(kPanel)->GetComponent<TeamChestView>();
        // The slot is the panel's parent. It is kept separately because it is the object that is
        // switched off once there is no chest to show.
        slot = Driver::Find("ChatTabView(Clone)/Chat/TeamChest");
        driver.Advance(0.5);
    }

    // Ends the chest for this player by moving the saved end time one second into the past; the
    // clock and the scheduled event stay as they are.
    static void EndEvent() { kSavedTeamChest.Of(Saved())->endTime = static_cast<int>(TimeUtils::ServerTimeNow() - 1); }

    // A missing object counts as not shown, and so does one whose parent is inactive.
    static bool Shows(std::string_view container) {
        const Ref<GameObject> object = Driver::Find(Concat(kPanel, "/", container));
        return object && object->ActiveInHierarchy();
    }

    // Gives an empty string if the object or its text component is missing, so a wrong path fails
    // as a mismatch instead of a null access.
    static std::string Text(std::string_view path) {
        const Ref<GameObject> object = Driver::Find(Concat(kPanel, "/", path));
        const Ref<FontController> text = object ? object->GetComponent<FontController>() : nullptr;
        return text ? text->GetText() : std::string();
    }

    Ref<GameObject> slot;
    Ref<TeamChestView> panel;
};

TEST_F(TeamChestViewTest, ThePanelCountsTheKeysTowardsTheNextChestAndItsChestIsOpenedOnceWhenTheEventEnds) {
    // The teammates give 48 + 48 + 24 = 120 keys, and the player's own 10 bring the team to 130.
    TeammatesGave({{9001, 48}, {9002, 48}, {9003, 24}});
    kSavedTeamChest.Of(Saved())->userScore = 10;
    OpenChat();

    ASSERT_TRUE(Shows("Active"));
    EXPECT_EQ(Text("Active/Goal/Progress/Keys/Progress"), "10/80")
        << "130 keys, level 3 asks 200 and level 2 asked 120";
    const Ref<Slider> slider = Driver::Find(Concat(kPanel, "/Active/Goal/Progress/Keys"))->GetComponent<Slider>();
    // The slider carries the same numbers as the text: 200 - 120 = 80 keys lie between the two
    // levels and 130 - 120 = 10 of them are won. The goal text names the 70 still wanting.
    EXPECT_EQ(slider->MaxValue(), 80);
    EXPECT_EQ(slider->GetValue(), 10);
    EXPECT_EQ(Text("Active/Goal/Description/Text"), Localize("TEAM_CHEST_VIEW:GROUP_GOAL_TEXT", 70));
    EXPECT_EQ(Text("Active/Current/Level/Text"), "2/10");
    EXPECT_EQ(Text("Active/Next/Level/Text"), "3/10");
    EXPECT_FALSE(Shows("Active/Goal/Description/Maxed"));

    panel->OnRewardTapped();
    // The dialog's object has a different name for accounts on the new engine, so the name to wait
    // for depends on the player.
    const std::string dialog =
        UserAccount().IsNewPuzzleEngineAndEconomy() ? "TeamChestRewardInfoDialog_arctic" : "TeamChestRewardInfoDialog";
    const Ref<TeamChestRewardInfoView> info = driver.WaitFor(dialog)->GetComponent<TeamChestRewardInfoView>();
    EXPECT_EQ(info->Cells().size(), 10u);
    EXPECT_EQ(info->SelectedIndex(), 1) << "the team's chest, level 2, is brought to the middle";
    info->HideDialog();
    driver.Advance(1);

    // The panel is still open here: it has to switch from active to complete by itself, without
    // the chat being opened again.
    EndEvent();
    driver.Advance(0.5);
    ASSERT_TRUE(Shows("Complete"));
    EXPECT_EQ(Text("Complete/Reached/Level/Text"), "2/10");
    const int coins = UserWallet().Coins();
    // Levels count from 1 and the list from 0, so the reward of level 2 stands at index 1.
    const int prize = Coins(*TeamChestManager::TeamChestLevels()[1]->reward.front());
    driver.Tap(Concat(kPanel, "/Complete/Claim"));
    driver.WaitFor("TeamChestRewardView");
    EXPECT_EQ(UserWallet().Coins(), coins + prize);
    EXPECT_TRUE(kSavedTeamChest.Of(Saved())->claimed);
    // The second claim goes straight to the handler, whatever state the button is in, so the
    // handler itself must refuse a chest that is already claimed.
    panel->OnClaimTapped();
    EXPECT_EQ(UserWallet().Coins(), coins + prize) << "a chest is opened once";
    driver.Advance(0.5);
    EXPECT_FALSE(slot->ActiveSelf()) << "with no chest to come the panel goes";
}

TEST_F(TeamChestViewTest, AChestNotReachedNamesTheFirstTargetAndClosingItEndsTheEnrolment) {
    // With no teammates the team has 12 keys, short of the first target of 50. That gives level 0
    // now and the failed state at the end, whose text names both numbers.
    kSavedTeamChest.Of(Saved())->userScore = 12;
    OpenChat();
    ASSERT_TRUE(Shows("Active"));
    EXPECT_EQ(Text("Active/Current/Level/Text"), "0/10");

    EndEvent();
    driver.Advance(0.5);
    ASSERT_TRUE(Shows("Failed"));
    EXPECT_EQ(Text("Failed/Text/Body"), Localize("TEAM_CHEST_VIEW:EVENT_COMPLETED_NO_CHEST_BODY", 12, 50));
    // The sentence wrapped its last "50." onto a line of its own: its last words keep together.
    const Ref<velmora::Text> body = Driver::Find(Concat(kPanel, "/Failed/Text/Body"))->GetComponent<velmora::Text>();
    const std::vector<TextLayout::Line>& lines = body->GetLayout().Lines();
    ASSERT_GE(lines.size(), 2u) << "the sentence takes two lines of the panel";
    // A line's begin and end are offsets into the text. Trimming matters because a space left at
    // the edge of the line would otherwise pass for a gap between two words.
    const std::string last = Trim(body->GetText().substr(lines.back().begin, lines.back().end - lines.back().begin));
    EXPECT_NE(last.find(' '), std::string::npos) << "a word alone on the last line: " << last;
    driver.Tap(Concat(kPanel, "/Failed/Close"));
    driver.Advance(0.5);
    // Closing a missed chest sets the same flag as claiming a reached one, so the flag means that
    // the player is done with the chest and not that a reward was paid.
    EXPECT_TRUE(kSavedTeamChest.Of(Saved())->claimed);
    EXPECT_FALSE(slot->ActiveSelf());
}

// The panel's heading shared its row with the chest's countdown and its info button: in French ("Coffre d'équipe")
// the title shrank to the least size a title takes and still ran out of its box. The countdown stands beside the
// keys, and the title reads whole in every language at nearly its size.
TEST_F(TeamChestViewTest, ThePanelsHeadingReadsWholeInEveryLanguage) {
    for (const Language& language : kLanguages) {
        // The language is set before the chat opens, so that the panel is built in it.
        UserSettings().SetLanguageCode(std::string(language.code));
        OpenChat();
        ASSERT_TRUE(Shows("Active"));
        const Ref<GameObject> goal = Driver::Find(Concat(kPanel, "/Active/Goal"));
        EXPECT_THAT(Gallery::Flaws(*goal), testing::IsEmpty()) << language.code;
        // The whole team view goes before the next language, or the search by path in OpenChat
        // could return the panel of the last one.
        Destroy(panel->GetComponentInParent<TeamCentralView>()->GetGameObject());
        driver.Advance(0.5);
    }
}

TEST_F(TeamChestViewTest, AMemberAtTheMostKeysIsToldSoAndOneWithoutAKeyIsAskedToWin) {
    OpenChat();
    EXPECT_EQ(Text("Active/Goal/Description/Text"), Localize("TEAM_CHEST_VIEW:PARTICIPATION_NEEDED_TEXT"));
    // Nobody else has given keys, so the team's total is 48 as well and 50 - 48 = 2 are still
    // wanted: the member is at the cap while the chest is not yet reached.
    kSavedTeamChest.Of(Saved())->userScore = 48;
    driver.Advance(0.5);
    EXPECT_TRUE(Shows("Active/Goal/Description/Maxed"));
    EXPECT_EQ(Text("Active/Goal/Description/Text"), Localize("TEAM_CHEST_VIEW:GROUP_GOAL_TEXT", 2));
}

// The dialog of the most a member may give comes once, as the pickup of the key that reached it lands.
TEST_F(TeamChestViewTest, TheMostKeysDialogFollowsTheLandingOfTheKeyThatReachedIt) {
    const auto shown = [] { return Driver::Find("TeamChestMaxKeysReachedDialog") != nullptr; };
    // IncrementScore leaves its keys in the rewards queue. This sends them off and returns once
    // none are queued, with half a second more for whatever follows the landing.
    const auto fly = [this] {
        RewardsQueue::Instance().AddQueuedKeys(0);
        driver.WaitUntil([] { return RewardsQueue::Instance().TotalQueued(RewardsQueue::Kind::Keys) == 0; },
                         "the keys landing");
        driver.Advance(0.5);
    };
    // The first win makes 45, which is under the cap. The second would make 50 and is cut to 48,
    // so it is the one that reaches the cap.
    kSavedTeamChest.Of(Saved())->userScore = 40;
    TeamChestManager::Instance().IncrementScore(5);
    fly();
    EXPECT_FALSE(shown()) << "45 keys";
    TeamChestManager::Instance().IncrementScore(5);
    EXPECT_FALSE(shown()) << "not before the key lands";
    fly();
    EXPECT_TRUE(shown()) << "48 keys";
    EXPECT_TRUE(kSavedTeamChest.Of(Saved())->maxScoreDialogShown);
}

TEST(TeamChestViewReloadTest, ReloadsWaitLongerEachTimeUpToFortySeconds) {
    // The wait grows by 5 seconds an attempt: 3 attempts give 15 and 8 give 40. Twenty would give
    // 100 but stay at 40, and with no attempts made there is no wait.
    const std::pair<int, int> waits[] = {{0, 0}, {1, 5}, {2, 10}, {3, 15}, {8, 40}, {20, 40}};
    for (const auto& [attempts, seconds] : waits) {
        EXPECT_EQ(TeamChestView::ReloadWait(attempts), seconds) << attempts;
    }
}

// The keys the chest shows are the team's: a team joined while the chest runs has its own members' keys fetched.
TEST_F(TeamChestViewTest, ATeamJoinedWhileTheChestRunsHasItsOwnKeysFetched) {
    const int first = PlayerTeam::TeamId();
    // The answer is held through a pointer that the callback captures by value, so it can be
    // written whenever the reply comes.
    const auto left = New<std::optional<bool>>();
    TeamAPI::Instance().LeaveTeam(first, [left](bool ok) { *left = ok; });
    driver.WaitUntil([left] { return left->has_value(); }, "leaving");
    // The reply and the change of the player's team are waited for separately; the second team is
    // created once the id has gone back to 0.
    driver.WaitUntil([] { return PlayerTeam::TeamId() == 0; }, "the team to go");
    const auto made = New<std::optional<bool>>();
    TeamAPI::Instance().CreateTeam("Lock Smiths", "", "star", 200, false, "FR", 0, [made](bool ok) { *made = ok; });
    driver.WaitUntil([first] { return PlayerTeam::TeamId() != 0 && PlayerTeam::TeamId() != first; }, "the second team");
    driver.WaitUntil([] { return TeamChestManager::Instance().Progress() != nullptr; }, "the second team's keys");
    // A progress left over from the first team would also end the wait above, so the team it
    // belongs to is compared as well.
    EXPECT_EQ(TeamChestManager::Instance().Progress()->teamID, PlayerTeam::TeamId());
}

} // namespace
} // namespace velmora::test

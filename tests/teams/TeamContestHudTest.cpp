/*
 * Shows contest standings built by hand, with no backend involved, and checks the places, totals
 * and order on screen. The tests change one shared detail, wrap it in a new TeamContest and pass
 * that to the view. Totals are written by a clip, so a test must advance the driver before it
 * reads a changed one. The last test uses the contest tab instead, and its dialog that explains
 * locked levels.
 */
#include "app/App.h"
#include "app/localization/LocalizationManager.h"
#include "engine/scene/GameObject.h"
#include "messages/app/AppStateMessage.h"
#include "messages/teams/TeamContestMessages.h"
#include "messages/teams/TeamMessages.h"
#include "support/GameFixture.h"
#include "teams/TeamListener.h"
#include "teams/TeamRecords.h"
#include "teams/contest/TeamContest.h"
#include "teams/contest/TeamContestRecords.h"
#include "teams/contest/views/TeamContestAllTeamsHudView.h"
#include "teams/contest/views/TeamContestTabView.h"
#include "teams/views/TeamDialogs.h"
#include "ui/text/fonts/FontController.h"

#include <gtest/gtest.h>

namespace velmora::test {
namespace {

// Given both to TeamListener and to the contest's entry, so that the view can tell which team is
// the player's.
constexpr int kMine = 12;

/// The heads-up standings of an active contest between the player's team 12 and teams 20 and 30.
class TeamContestHudTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        auto team = New<TeamProfileJson>();
        team->id = kMine;
        TeamListener::Instance().OnTeamUpdated(team);
        detail = New<TeamContestDetailJson>();
        detail->id = 40;
        detail->state = static_cast<int>(TeamContestState::Active);
        // The player's team goes in first, because WonByMyTeam takes the front entry as its own.
        // Its wins and score stay 0 here, as they are counted from its levels.
        for (const auto& [id, wins, score] : {std::tuple{kMine, 0, 0}, {20, 1, 5}, {30, 2, 9}}) {
            auto entry = New<TeamContestTeamJson>();
            entry->id = id;
            entry->wins = wins;
            entry->score = score;
            detail->teams.push_back(entry);
        }
        // One win for 5 flags ties the player's team with team 20.
        WonByMyTeam({5});
        hud = driver.Show(TeamContestAllTeamsHudView::kTemplatePath)->GetComponent<TeamContestAllTeamsHudView>();
        ASSERT_TRUE(hud);
        hud->Configure(TeamContest(detail));
    }

    /// The player's team counts its wins and flags from its levels: one won level a score.
    void WonByMyTeam(std::initializer_list<int> scores) {
        // Levels are rebuilt from nothing on each call, so the scores replace the earlier ones:
        // {8} and then {8, 2, 2} makes 3 wins and 12 flags, not 4 and 20.
        const Ptr<TeamContestTeamJson>& mine = detail->teams.front();
        mine->detail.clear();
        int index = 0;
        for (const int score : scores) {
            auto level = New<TeamContestLevelJson>();
            level->index = index++;
            auto attempt = New<TeamContestAttemptJson>();
            attempt->playerID = 7;
            attempt->SetState(TeamContestAttemptState::Won);
            attempt->score = score;
            level->attempts.push_back(attempt);
            mine->detail.push_back(level);
        }
    }

    void Refresh() { hud->Refresh(TeamContest(detail)); }

    // The text under the item's child of that name: "Place" holds the rank, "Totals" the wins and
    // then the flags, as in "2 | 9".
    static std::string Shown(const Ref<TeamContestAllTeamsHudRankItemView>& item, std::string_view part) {
        return Driver::Texts(*item->GetGameObject()->GetTransform()->Find(part)->GetGameObject());
    }

    Ptr<TeamContestDetailJson> detail;
    Ref<TeamContestAllTeamsHudView> hud;
};

// Team 30 leads with 2 wins. The player's team and team 20 both have 1 win and 5 flags, so both
// show place 2.
TEST_F(TeamContestHudTest, TeamsShowInRankingOrderWithSharedPlacesAndThePlayersTeamOnItsOwnItem) {
    EXPECT_EQ(hud->ItemOf(kMine)->GetGameObject()->Name(), "Mine");
    EXPECT_EQ(Shown(hud->ItemOf(30), "Place"), "1");
    EXPECT_EQ(Shown(hud->ItemOf(kMine), "Place"), "2");
    EXPECT_EQ(Shown(hud->ItemOf(20), "Place"), "2");
    EXPECT_EQ(hud->ItemOf(30)->GetTransform()->SiblingIndex(), 0);
    EXPECT_EQ(Shown(hud->ItemOf(30), "Totals"), "2 | 9");
}

TEST_F(TeamContestHudTest, ANewValueShowsWhenItsClipSaysSoAndABetterPlaceMovesTheTeamUp) {
    // 8 flags put the team ahead of team 20, but team 30 has 2 wins to its 1, so the place stays 2
    // although the flags are close.
    WonByMyTeam({8});
    Refresh();
    // The item holds the new value at once; only its text waits for the clip.
    EXPECT_EQ(hud->ItemOf(kMine)->Flags(), 8);
    EXPECT_EQ(Shown(hud->ItemOf(kMine), "Totals"), "1 | 5") << "the clip writes the flags";
    driver.Advance(1);
    EXPECT_EQ(Shown(hud->ItemOf(kMine), "Totals"), "1 | 8");
    EXPECT_EQ(Shown(hud->ItemOf(kMine), "Place"), "2");

    // 3 wins beat team 30's 2, so the two teams change places.
    WonByMyTeam({8, 2, 2});
    Refresh();
    driver.Advance(1);
    EXPECT_EQ(Shown(hud->ItemOf(kMine), "Place"), "1");
    EXPECT_EQ(Shown(hud->ItemOf(kMine), "Totals"), "3 | 12");
    EXPECT_EQ(hud->ItemOf(kMine)->GetTransform()->SiblingIndex(), 0);
    EXPECT_EQ(Shown(hud->ItemOf(30), "Place"), "2");
}

TEST_F(TeamContestHudTest, TheActiveTabExplainsTheLockedLevelsOnceAContestToAPlayerWithAttempts) {
    auto me = New<TeamContestMemberJson>();
    me->id = MyUserId();
    me->attemptLimit = 5;
    // Gives the player a place among the team's members, with attempts to play; the explanation is
    // meant for such a player.
    detail->teams.front()->members.push_back(me);
    // Cleared so that nothing counts as explained yet for this contest.
    App::State()->teamContestInfoStatus = nullptr;
    const Ref<TeamContestTabActiveView> active =
        driver.Show(TeamContestTabView::kTemplatePath)->GetComponentInChildren<TeamContestTabActiveView>(true);
    ASSERT_TRUE(active);
    active->Refresh(TeamContest(detail));
    driver.WaitFor("TeamConfirmationDialog");
    EXPECT_TRUE(App::State()->teamContestInfoStatus->unlockShown);
    EXPECT_FALSE(App::State()->teamContestInfoStatus->bonusShown) << "not in bonus mode yet";
    EXPECT_EQ(Driver::Texts("TeamConfirmationDialog/Panel/Body"), Localize("TEAM_CONTEST_UNLOCK_DIALOG:BODY_TEXT", 5));
    Driver::Find("TeamConfirmationDialog")->GetComponent<TeamConfirmationView>()->GreenButtonTapped();
    // The first dialog must be gone before the next refresh, or the last check would find it and
    // not a second one.
    driver.WaitGone("TeamConfirmationDialog");
    // The same contest, id 40, so the stored status still applies. The second that follows gives
    // an unwanted dialog time to appear.
    active->Refresh(TeamContest(detail));
    driver.Advance(1);
    EXPECT_FALSE(Driver::Find("TeamConfirmationDialog")) << "once a contest";
}

} // namespace
} // namespace velmora::test

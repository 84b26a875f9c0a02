/*
 * Exercises the team tab of a player's profile: which parts it shows for a teammate, for a member
 * of another team and for a player without a team, and how its role chooser behaves. Most tests
 * create a team through the API, add Priya to the listener's copy of it and configure a tab
 * instantiated on a bare stage; one uses the real profile dialog to measure the layout. The
 * results are read from the scene by object name, so renaming objects in the prefab affects these
 * tests.
 */
#include "teams/views/ProfileTeamView.h"

#include "core/extensions/GameObjectExtensions.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/RectUtility.h"
#include "engine/core/Strings.h"
#include "engine/scene/GameObject.h"
#include "messages/teams/TeamMessages.h"
#include "profile/LocalProfileViewData.h"
#include "profile/dialog/ProfileGeneralInfoView.h"
#include "profile/dialog/ProfileView.h"
#include "services/assets/PrefabLoader.h"
#include "store/LoggedInFixture.h"
#include "teams/TeamAPI.h"
#include "teams/TeamListener.h"
#include "teams/TeamManager.h"
#include "teams/TeamRecords.h"
#include "ui/text/fonts/FontController.h"

#include <gtest/gtest.h>

namespace velmora::test {
namespace {

/// A player of level 200, logged in, who leads a team of their own with Priya in it.
class ProfileTeamTabTest : public LoggedInFixture {
protected:
    void SetUp() override {
        LoggedInFixture::SetUp();
        // Set after the login, which has to provide the player whose level is changed. One test
        // lowers it again to 120.
        SetSavedLevel(200);
    }

    // Returns the object that TeamListener itself holds, so adding Priya to it changes the team
    // that the game sees. She is not known to the backend.
    Ptr<TeamProfileJson> LeadATeamWithPriya() {
        TeamAPI::Instance().CreateTeam("Tea Time", "", "cat", 200, false, "FR", 0, [](bool) {});
        // The callback of CreateTeam is ignored; what counts is that the listener has the team,
        // since the next line reads it from there.
        driver.WaitUntil([] { return TeamListener::Instance().Team() != nullptr; }, "the team to arrive");
        const Ptr<TeamProfileJson> team = TeamListener::Instance().Team();
        priya = New<TeamMemberJson>();
        priya->id = 77;
        priya->name = "Priya";
        priya->role = static_cast<int>(TeamRole::Member);
        priya->contestTotalCount = 4;
        // Chosen so that the averages need rounding: 10 flags in 4 contests show as 2.5, and 2
        // wins in 3 contests as 0.7.
        priya->contestTotalScore = 10;
        priya->contestTeamCount = 3;
        priya->contestTeamWins = 2;
        priya->contestOptOut = true;
        team->members.push_back(priya);
        return team;
    }

    // Gives null when the prefab cannot be made or lacks the view, so callers assert on the result
    // first. The null passed to Configure means that the tab stands alone, without a surrounding
    // ProfileView.
    Ref<ProfileTeamView> Tab(const Ptr<TeamProfileJson>& team, const Ptr<IProfileViewData>& member) {
        const Ref<GameObject> stage = GameObject::Create<RectTransform>("Stage");
        const Ref<GameObject> made = PrefabLoader::InstantiateOnObject(stage, ProfileTeamView::kTemplatePath);
        const Ref<ProfileTeamView> tab = made ? made->GetComponent<ProfileTeamView>() : nullptr;
        if (tab) {
            tab->Configure(nullptr, team, member);
        }
        return tab;
    }

    // An object counts as shown only if all its parents are active too. A name that is not found
    // also gives false, so a check that something is hidden passes just as well when the object
    // does not exist.
    static bool Shown(const Ref<ProfileTeamView>& tab, std::string_view name) {
        const Ref<GameObject> found = FindRecursively(Ref<GameObject>(tab->GetGameObject()), name);
        return found && found->ActiveInHierarchy();
    }

    /// The text of the object of that name inside the one named before the slash.
    static std::string Text(const Ref<ProfileTeamView>& tab, std::string_view path) {
        Ref<GameObject> found(tab->GetGameObject());
        // Each part of the path is looked up at any depth below the one before. "Everywhere/Count"
        // thus tells this Count from another elsewhere in the tab. A part that is not found ends
        // in an empty string.
        for (const std::string& name : Split(path, '/')) {
            found = found ? FindRecursively(found, name) : nullptr;
        }
        const Ref<FontController> text = found ? found->GetComponent<FontController>() : nullptr;
        return text ? text->GetText() : std::string();
    }

    // Null until LeadATeamWithPriya runs, so tests call that before they build a profile from it.
    Ptr<TeamMemberJson> priya;
};

TEST_F(ProfileTeamTabTest, ALeaderSeesATeammatesContestsAndMayGiveThemAnyRole) {
    const Ptr<TeamProfileJson> team = LeadATeamWithPriya();
    const Ref<ProfileTeamView> tab = Tab(team, New<TeamMemberProfile>(priya));
    ASSERT_TRUE(tab);
    EXPECT_TRUE(Shown(tab, "Contest"));
    EXPECT_FALSE(Shown(tab, "Chest")) << "contests stand in for the chest's keys";
    EXPECT_EQ(Text(tab, "Everywhere/Count"), "4");
    EXPECT_EQ(Text(tab, "Everywhere/Flags"), "2.5");
    EXPECT_EQ(Text(tab, "Here/Wins"), "0.7");
    EXPECT_TRUE(Shown(tab, "otherOut")) << "the leader sees that Priya sits out";
    EXPECT_TRUE(Shown(tab, "Remove"));
    EXPECT_TRUE(Shown(tab, "EditRole"));
    EXPECT_FALSE(Shown(tab, "ViewRole"));

    std::vector<TeamRole> seen;
    // Starting from Member, four steps pass the three higher roles and wrap round to Member again.
    for (int step = 0; step < 4; ++step) {
        tab->IncreaseRole();
        seen.push_back(tab->ChosenRole());
    }
    EXPECT_EQ(seen, (std::vector<TeamRole>{TeamRole::Captain, TeamRole::Coleader, TeamRole::Leader, TeamRole::Member}));
    // Stepping down from Member wraps the other way, straight to Leader.
    tab->DecreaseRole();
    ASSERT_EQ(tab->ChosenRole(), TeamRole::Leader);
    EXPECT_EQ(Text(tab, "EditRole/Role"), TeamManager::RoleToString(TeamRole::Leader));
    // Handing over the lead is not saved at once: the tap has to bring up a confirmation first.
    tab->DoneTapped();
    driver.WaitFor("TeamConfirmationDialog");
}

// The role's arrows and its save fit the card in the profile's list, which keeps its margins like the other tabs.
TEST_F(ProfileTeamTabTest, TheRoleEditorFitsTheTabsCardInTheProfile) {
    const Ptr<TeamProfileJson> team = LeadATeamWithPriya();
    ProfileView::Present(LocalProfileViewData().UserId(), ProfileView::Focus::Team);
    const Ref<GameObject> dialog = driver.WaitFor("ProfileView");
    driver.Advance(1);
    const Ref<ProfileTeamView> tab = dialog->GetComponentInChildren<ProfileTeamView>();
    ASSERT_TRUE(tab);
    // The dialog was opened for the player's own profile. Configuring its tab again with Priya
    // brings up the role editor inside the real dialog, where its width can be measured.
    tab->Configure(dialog->GetComponent<ProfileView>(), team, New<TeamMemberProfile>(priya));
    driver.Advance(1);
    ASSERT_TRUE(Shown(tab, "EditRole"));
    const Rect list =
        RectUtility::ScreenBounds(*Driver::Find("ProfileView/Tabs/Viewport")->GetComponent<RectTransform>());
    const Rect card = RectUtility::ScreenBounds(*tab->GetGameObject()->GetComponent<RectTransform>());
    const Rect general = RectUtility::ScreenBounds(
        *dialog->GetComponentInChildren<ProfileGeneralInfoView>()->GetGameObject()->GetComponent<RectTransform>());
    // The half unit here and below allows for rounding in the screen bounds.
    EXPECT_LE(card.width, general.width + 0.5f) << "the card is as wide as the general tab's";
    EXPECT_GE(card.x, list.x - 0.5f);
    EXPECT_LE(card.XMax(), list.XMax() + 0.5f);
}

TEST_F(ProfileTeamTabTest, AMemberOfAnotherTeamIsOnlyShownWithTheirRole) {
    const Ptr<TeamProfileJson> team = LeadATeamWithPriya();
    auto other = New<TeamProfileJson>();
    // An id other than the player's own team's is what makes this a foreign team, though it lists
    // the same Priya.
    other->id = team->id + 1000;
    other->name = "Night Owls";
    other->members.push_back(priya);
    const Ref<ProfileTeamView> tab = Tab(other, New<TeamMemberProfile>(priya));
    ASSERT_TRUE(tab);
    EXPECT_FALSE(Shown(tab, "EditRole"));
    EXPECT_TRUE(Shown(tab, "ViewRole"));
    EXPECT_FALSE(Shown(tab, "Buttons")) << "no one removes a member of another team";
    EXPECT_FALSE(Shown(tab, "OptIn")) << "whether they take part is their team's own";
    tab->DoneTapped();
    // A few steps give a dialog time to appear; checking at once would pass even if the tap had
    // opened one.
    driver.Step(5);
    EXPECT_FALSE(Driver::Find("TeamConfirmationDialog"));
}

TEST_F(ProfileTeamTabTest, APlayerWithoutATeamIsShownHowToFindOneOrWhenTeamsOpen) {
    const Ref<ProfileTeamView> tab = Tab(nullptr, New<LocalProfileViewData>());
    ASSERT_TRUE(tab);
    EXPECT_TRUE(Shown(tab, "Join"));
    EXPECT_TRUE(Shown(tab, "Prior"));
    EXPECT_FALSE(Shown(tab, "NoTeam")) << "that line is for other players";
    // 120 is below the level at which teams open. The tab is built anew to pick that up, and its
    // text must name the 200 that the player has yet to reach.
    SetSavedLevel(120);
    const Ref<ProfileTeamView> early = Tab(nullptr, New<LocalProfileViewData>());
    EXPECT_FALSE(Shown(early, "Join"));
    EXPECT_TRUE(Shown(early, "NotYet"));
    EXPECT_NE(Text(early, "NotYet").find("200"), std::string::npos);
}

TEST_F(ProfileTeamTabTest, AnUpdateOfTheMemberShowsTheirNewFiguresAndKeepsTheRoleBeingChosen) {
    const Ptr<TeamProfileJson> team = LeadATeamWithPriya();
    const Ref<ProfileTeamView> tab = Tab(team, New<TeamMemberProfile>(priya));
    ASSERT_TRUE(tab);
    tab->IncreaseRole();
    // A new object with the same id stands for the update. The event is raised directly and the
    // team's own list is left alone, so the tab must take the figures from the event's argument.
    auto updated = New<TeamMemberJson>();
    updated->id = priya->id;
    updated->name = priya->name;
    updated->role = priya->role;
    updated->contestTotalCount = 5;
    TeamListener::Instance().MemberUpdated.Invoke(updated);
    EXPECT_EQ(Text(tab, "Everywhere/Count"), "5");
    // The update still says Member. Taking the role over from it would throw away the choice the
    // player is making.
    EXPECT_EQ(tab->ChosenRole(), TeamRole::Captain);
}

} // namespace
} // namespace velmora::test

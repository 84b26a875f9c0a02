/*
 * Checks the limited form of the profile dialog, which shows another player's general figures but
 * not their masteries or team. One test opens it by user id, the other from the profile of a
 * made-up opponent, which first shows a loading state and then its figures.
 */
#include "profile/dialog/ProfileView.h"

#include "engine/scene/ComponentSearch.h"
#include "engine/scene/GameObject.h"
#include "mastery/views/ProfileMasteryView.h"
#include "messages/pvp/PVPMessages.h"
#include "profile/LocalProfileViewData.h"
#include "profile/dialog/ProfileGeneralInfoView.h"
#include "pvp/match/FakePVPOpponent.h"
#include "support/GameFixture.h"
#include "teams/views/ProfileTeamView.h"
#include "ui/text/fonts/FontController.h"

#include <gtest/gtest.h>

namespace velmora::test {
namespace {

using ProfileLimitedTest = GameFixture;

/// The tabs that the dialog shows: general, masteries and team.
std::vector<bool> Tabs() {
    // The search covers the whole scene, so no other view with these components may be open when
    // this is called.
    return {!FindObjectsOfType<ProfileGeneralInfoView>().empty(), !FindObjectsOfType<ProfileMasteryView>().empty(),
            !FindObjectsOfType<ProfileTeamView>().empty()};
}

// A match's opponent is shown by name, avatar and general figures: their masteries and team are their own.
TEST_F(ProfileLimitedTest, AnOpponentsProfileShowsOnlyTheGeneralTab) {
    SetSavedLevel(60);
    // The player's own id is enough here: the limit comes from the way the dialog is opened, not
    // from whose profile it is.
    ProfileView::PresentLimited(LocalProfileViewData().UserId());
    driver.WaitFor("ProfileView");
    driver.Advance(1);
    EXPECT_EQ(Tabs(), (std::vector<bool>{true, false, false}));
}

TEST_F(ProfileLimitedTest, AMadeUpOpponentSeemsFetchedThenShowsItsOwnFigures) {
    UserPVPMatchMessage match;
    // A fixed seed keeps the made-up opponent from varying between runs.
    match.randomSeed = 0x5eed5eed;
    FakePVPOpponent opponent(match);
    const std::string name = opponent.Name();
    ProfileView::PresentLimitedFake(opponent.AsProfile());
    driver.WaitFor("ProfileView");
    // This has to be checked before the driver advances, since the loading state is gone after
    // that.
    EXPECT_TRUE(Driver::Shown("ProfileView/Loading")) << "as though it were fetched";
    driver.Advance(1);
    EXPECT_FALSE(Driver::Shown("ProfileView/Loading"));
    EXPECT_EQ(Driver::Texts("ProfileView/Header/Name"), name);
    EXPECT_FALSE(Driver::Shown("ProfileView/Header/Edit"));
    EXPECT_EQ(Tabs(), (std::vector<bool>{true, false, false}));
    const Ref<ProfileGeneralInfoView> general = FindObjectsOfType<ProfileGeneralInfoView>().front();
    // The tab's texts arrive as one string, so the points are searched for within it.
    EXPECT_NE(Driver::Texts(*general->GetGameObject()).find(std::to_string(opponent.Points())), std::string::npos)
        << "a made-up opponent always has figures: " << Driver::Texts(*general->GetGameObject());
}

} // namespace
} // namespace velmora::test

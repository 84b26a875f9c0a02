/*
 * Drives the team dialog and the home's buttons through the UI driver, then checks the badge texts
 * and the choice of tab as plain functions. A UI test saves a level first, because that decides
 * whether the team button shows and which tab opens. OpenTeams() then waits for the socket, clicks
 * the button and leaves the dialog on screen, which Tab() and the lookups by object name rely on.
 * A test that goes on after closing the dialog waits until it is gone.
 */
#include "app/backend/WebSocketManager.h"
#include "config/player/PlayerExpansions.h"
#include "core/extensions/GameObjectExtensions.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/RectUtility.h"
#include "engine/canvas/widgets/Button.h"
#include "engine/core/Strings.h"
#include "engine/scene/GameObject.h"
#include "hud/HUDRails.h"
#include "hud/HUDView.h"
#include "hud/menu/BottomMenuHudView.h"
#include "messages/teams/TeamMessages.h"
#include "messages/user/UserStateMessage.h"
#include "profile/ProfileManager.h"
#include "store/LoggedInFixture.h"
#include "teams/TeamListener.h"
#include "teams/views/ChatTabView.h"
#include "teams/views/TeamCentralView.h"
#include "teams/views/TeamHUDIconView.h"

#include <gtest/gtest.h>

namespace velmora::test {
namespace {

constexpr char kScreen[] = "TeamCentralDialog";

class TeamViewsTest : public LoggedInFixture {
protected:
    static Ref<BottomMenuHudView> Menu() { return HUDView::AtHome()->BottomMenuHUD(); }

    /// The menu's tabs as they show now, and the home's rails, by name.
    static std::vector<std::string> Buttons() {
        // Menu and rails are both brought up to date before they are read, so a level saved just
        // before the call already counts in the list.
        const Ref<HUDView> hud = HUDView::AtHome();
        Menu()->Refresh();
        hud->Rails().UpdateEventHUD();
        std::vector<std::string> names = Menu()->VisibleTabs();
        for (const bool right : {false, true}) {
            std::ranges::copy(hud->Rails().ShownIcons(right), std::back_inserter(names));
        }
        return names;
    }

    // Compares only what stands before the first colon, so "Teams:3" would match "Teams" but
    // "TeamsOld" would not. Without a colon, find() gives npos and substr() keeps the whole name.
    static bool Shows(const std::vector<std::string>& names, std::string_view name) {
        return std::ranges::any_of(names, [name](const std::string& shown) {
            return std::string_view(shown).substr(0, shown.find(':')) == name;
        });
    }

    // Returns void because ASSERT_TRUE leaves the function with a bare return.
    void OpenTeams() {
        driver.WaitUntil([] { return WebSocketManager::Instance().IsConnected(); }, "the socket");
        ASSERT_TRUE(Shows(Buttons(), "Teams"));
        FindRecursively(Menu()->GetGameObject(), "Teams")->GetComponent<Button>()->Click();
        driver.WaitFor(kScreen);
        driver.Advance(1);
    }

    // Reads through the current dialog instance without a null check, so the dialog must be open.
    static TeamCentralTab Tab() { return TeamCentralView::CurrentInstance()->CurrentTab(); }
};

TEST_F(TeamViewsTest, TheTeamsTabComesAtLevelOneHundredAloneAndOpensThePreview) {
    // A player whose room has no finished cell yet: the home's rails wait for one, the team's button does not.
    for (auto& [id, room] : UserRooms().Expansions()) {
        // Zeroes the options but keeps their number, so the room keeps its shape while CellCount()
        // drops to 0.
        room->options.assign(room->options.size(), 0);
    }
    ASSERT_EQ(UserRooms().CellCount(), 0);
    // 99 and 100 are the two sides of the limit: the button is absent at the first and can be
    // clicked at the second.
    SetSavedLevel(99);
    EXPECT_FALSE(Shows(Buttons(), "Teams"));
    SetSavedLevel(100);
    OpenTeams();
    EXPECT_EQ(Tab(), TeamCentralTab::About);
    EXPECT_TRUE(Driver::Find("AboutTeamTabView(Clone)"));
    EXPECT_TRUE(Driver::Find("TeamCentralDialog/Tabs/Rankings"));
    driver.Back();
    driver.WaitGone(kScreen);
    SetSavedLevel(250);
    const std::vector<std::string> buttons = Buttons();
    // Counts each name that contains "Team", not just the exact tab, so a second entry on a rail
    // under a longer name would raise the count to 2.
    EXPECT_EQ(std::ranges::count_if(buttons, [](const std::string& name) { return name.find("Team") != name.npos; }), 1)
        << "one button leads to the team: " << Join(buttons, ", ");
}

TEST_F(TeamViewsTest, APlayerWhoMayJoinLandsOnTheJoinTabAndAMemberOnTheChat) {
    SetSavedLevel(200);
    OpenTeams();
    EXPECT_EQ(Tab(), TeamCentralTab::Join);
    driver.WaitUntil([] { return Driver::Find("TeamCellView(Clone)") != nullptr; }, "the bot teams");

    TeamCentralView::CurrentInstance()->SelectCreateTab();
    driver.Advance(0.5);
    driver.Tap("CreateTeamTabView(Clone)/Form/Name");
    driver.Type("Garden Gang");
    driver.Tap("Create");
    // A player without a name gives one first, and the team is made once it is saved.
    driver.WaitFor("UpdateProfileDialog");
    driver.Advance(1);
    driver.Tap("UpdateProfileDialog/Panel/Name");
    // The blanks at both ends are deliberate: the profile is expected to hold "Rosie" without
    // them.
    driver.Type("  Rosie  ");
    driver.Tap("Save");
    driver.WaitUntil([] { return TeamListener::Instance().Team() != nullptr; }, "the new team");
    EXPECT_EQ(ProfileManager::Instance().Name(), "Rosie");
    // Waited for separately, as the listener may have the team before the dialog has changed its
    // tab.
    driver.WaitUntil([] { return Tab() == TeamCentralTab::Chat; }, "the chat");
    EXPECT_EQ(TeamListener::Instance().Team()->name, "Garden Gang");
}

TEST_F(TeamViewsTest, TheCreateTabsFormStandsFromItsCardsTopOnEveryShape) {
    constexpr float kMostAboveTheName = 48;
    OnEveryShape(
        [&](DeviceShape, bool) {
            SetSavedLevel(200);
            OpenTeams();
            TeamCentralView::CurrentInstance()->SelectCreateTab();
            driver.Advance(0.5);
            const Ref<GameObject> form = Driver::Find("CreateTeamTabView(Clone)/Form");
            const Ref<GameObject> name = Driver::Find("CreateTeamTabView(Clone)/Form/Name");
            const Ref<GameObject> create = Driver::Find("CreateTeamTabView(Clone)/Form/Create");
            // Stops here if an object is missing, since the lines below dereference all three.
            ASSERT_TRUE(form && name && create);
            const Rect card = RectUtility::ScreenBounds(*form->GetComponent<RectTransform>());
            const Rect first = RectUtility::ScreenBounds(*name->GetComponent<RectTransform>());
            const Rect last = RectUtility::ScreenBounds(*create->GetComponent<RectTransform>());
            // Name comes before Create in the form, so comparing their y tells which way the axis
            // runs. Downward, a card at y 100 with the name at 130 gives 30; upward, a card ending
            // at 900 with the name ending at 870 gives 30 too.
            const bool downward = first.y < last.y;
            const float above = downward ? first.y - card.y : card.YMax() - first.YMax();
            // A negative gap would mean that the name field sticks out over the card's top.
            EXPECT_GE(above, 0);
            EXPECT_LE(above, kMostAboveTheName) << "the form floats in the middle of its card";
            // Closes the dialog so that the next shape's run opens it anew.
            driver.Back();
            driver.WaitGone(kScreen);
        },
        Options());
}

TEST_F(TeamViewsTest, CountsOnTheButtonsStopAtWhatTheBadgesHold) {
    const std::pair<int, std::string> hud[] = {{0, ""}, {9, "9"}, {10, "9+"}};
    for (const auto& [count, text] : hud) {
        EXPECT_EQ(TeamHUDIconView::CountText(count), text);
    }
    // The two badges cut off differently: the home's still shows its limit, 9, and changes at 10,
    // while the chat's already changes at 99.
    const std::pair<int, std::string> chat[] = {{0, ""}, {98, "98"}, {99, "99+"}};
    for (const auto& [count, text] : chat) {
        EXPECT_EQ(TeamCentralView::ChatBadgeText(count), text);
    }
    using enum TeamCentralTab;
    // The flags true and false appear twice: they turn Chat into Join but leave Rankings alone, so
    // they override only some of the requested tabs.
    EXPECT_EQ(TeamCentralView::CheckTabSelection(Join, true, true), Chat);
    EXPECT_EQ(TeamCentralView::CheckTabSelection(None, false, false), About);
    EXPECT_EQ(TeamCentralView::CheckTabSelection(Chat, true, false), Join);
    EXPECT_EQ(TeamCentralView::CheckTabSelection(Rankings, true, false), Rankings);
}

} // namespace
} // namespace velmora::test

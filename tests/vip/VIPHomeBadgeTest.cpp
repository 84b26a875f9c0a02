/*
 * Follows one player's ticket balance at home and compares it with the number on the menu's VIP
 * tab and with the lounge's own count. The prices come from the game's content, so a change to the
 * first chapter's schedule changes the numbers here. The steps share one running balance and
 * depend on their order, each starting from the tickets that the step before left.
 */
#include "app/App.h"
#include "app/content/AppContext.h"
#include "config/player/PlayerTutorials.h"
#include "config/player/Tutorials.h"
#include "home/cells/CTAUtils.h"
#include "hud/menu/BottomMenuHudView.h"
#include "messages/vip/VIPMessages.h"
#include "support/GameFixture.h"
#include "vip/VIPManager.h"

#include <gtest/gtest.h>

namespace velmora::test {
namespace {

constexpr int64_t kVelvetLounge = 4501;

/// The game's own first chapter of VIP episodes at home, for a player at their level who is past the introduction.
class VIPHomeBadgeTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        SetSavedLevel(VIPManager::kMinLevel);
        UserTutorials().Complete(Tutorials::VIPIntro);
        UserTutorials().Complete(Tutorials::VIPHUDIcon);
        App::State()->lastKnownServerTime = Clock::UnixSeconds();
        VIPManager::Instance().Reset();
        ASSERT_TRUE(VIPManager::Instance().IsEligible());
    }

    static Ref<BottomMenuHudView> Menu() { return BottomMenuHudView::AtHome(); }

    // Refreshes the menu first, so the label tells the tickets of this moment. An empty string
    // means that no VIP tab is visible.
    static std::string VIPTab() {
        Menu()->Refresh();
        for (const std::string& tab : Menu()->VisibleTabs()) {
            if (tab.starts_with("VIP")) {
                return tab;
            }
        }
        return "";
    }
};

// The lounge opens for 5 tickets; its cells cost 2, 3, 3, 4 and so on in their order.
TEST_F(VIPHomeBadgeTest, TheTabsBadgeAndTheRoomsCountTellWhatTheTicketsBuyNow) {
    VIPManager& vip = VIPManager::Instance();
    vip.EarnTickets(4);
    EXPECT_EQ(VIPTab(), "VIP") << "the lounge's 5 tickets are not there yet";
    vip.EarnTickets(1);
    EXPECT_EQ(VIPTab(), "VIP:1") << "the lounge can be opened";

    vip.UnlockEpisode(*vip.ActiveEpisode());
    EXPECT_EQ(vip.Tickets(), 0);
    EXPECT_EQ(VIPTab(), "VIP");
    EXPECT_EQ(CTAUtils::ComputeNotificationCount(kVelvetLounge), 0);
    // Five tickets pay for exactly the first two cells, 2 + 3, and leave nothing for the third.
    vip.EarnTickets(5);
    EXPECT_EQ(CTAUtils::ComputeNotificationCount(kVelvetLounge), 2) << "2 and 3 tickets";
    EXPECT_EQ(VIPTab(), "VIP:2");
    // The balance is now 105, and all ten cells together cost 46.
    vip.EarnTickets(100);
    EXPECT_EQ(CTAUtils::ComputeNotificationCount(kVelvetLounge), 10);
    EXPECT_EQ(VIPTab(), "VIP:3") << "the tab counts three at most";
}

} // namespace
} // namespace velmora::test

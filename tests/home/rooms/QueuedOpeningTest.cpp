#include "home/HomeController.h"
#include "home/HomeConversations.h"
#include "hud/HUDView.h"
#include "support/GameFixture.h"

namespace velmora::test {
namespace {

/// The player at home in their own room, past its first cell.
class QueuedOpeningTest : public GameFixture {};

// A feature that sends the player home queues the room's opening, which the HUD waits for; with no opening owed, the
// HUD stayed away for good, which left a player back from a tournament's day without a button.
TEST_F(QueuedOpeningTest, AQueuedOpeningWithNothingOwedGivesTheHUDBack) {
    const Ref<HomeController> home = HomeController::Instance();
    ASSERT_TRUE(home && home->HUD());
    ASSERT_TRUE(home->HUD()->IsShowingHUD());
    home->Conversations().QueueCellPreConversation(home->ActiveExpansionID());
    home->Refresh(true, true);
    driver.Advance(2);
    EXPECT_TRUE(home->HUD()->IsShowingHUD());
    EXPECT_TRUE(Driver::Find("PlayLevel"));
}

} // namespace
} // namespace velmora::test

/*
 * Plays the wheel dialog as a player would and checks what its spins cost, what they pay and what
 * its buttons do at each moment. Each test opens the dialog with a number of tickets won in the
 * level, spins through ExtraSpin or Invoke, and waits for the wheel inside it to stop before
 * reading results. The wallet, the ticket balance and the rewards queue outlive the dialog, so the
 * tests compare them before and after. Whether the VIPWheel tutorial is completed decides if the
 * player gets one free spin or two.
 */
#include "vip/VIPWheelView.h"

#include "app/backend/ClientEventData.h"
#include "config/player/CompletedTutorials.h"
#include "config/player/PlayerTutorials.h"
#include "config/player/PlayerWallet.h"
#include "config/player/Tutorials.h"
#include "engine/scene/GameObject.h"
#include "hud/RewardsQueue.h"
#include "messages/events/RewardMessages.h"
#include "vip/VIPFixture.h"
#include "vip/WheelView.h"

#include <gtest/gtest.h>

namespace velmora::test {
namespace {

class VIPWheelViewTest : public VIPFixture {
protected:
    void SetUp() override {
        VIPFixture::SetUp();
        ReleasedChapter();
        UserTutorials().Complete(Tutorials::VIPIntro);
        // Enough gems for every paid spin: the dearest run below costs 10 + 15 + 20 = 45.
        UserWallet().EarnGems(1000, false, ClientEventData("earn", "test"));
    }

    // Opens the dialog with the level's tickets and gives it a second to settle before a test
    // presses anything.
    Ref<VIPWheelView> Open(int puzzleWinnings) {
        VIPWheelView::Present(puzzleWinnings, {});
        const Ref<GameObject> dialog = driver.WaitFor("VIPWheelView");
        driver.Advance(1);
        return dialog->GetComponent<VIPWheelView>();
    }

    Ref<WheelView> WheelOf(const Ref<VIPWheelView>& view) {
        return view->GetGameObject()->GetComponentInChildren<WheelView>();
    }

    /// Spins, lets the wheel stop and, after the first spin, upgrade.
    void SpinOnce(const Ref<VIPWheelView>& view) {
        view->ExtraSpin();
        driver.WaitUntil([&] { return !WheelOf(view)->IsSpinning(); }, "the wheel to stop");
        driver.Advance(2);
    }
};

TEST_F(VIPWheelViewTest, SpinsCostNothingFirstThenTheUpgradedWheelsPriceRisingEachTime) {
    struct Case {
        bool firstTime;
        std::vector<int> prices;
        int wheelAfterwards;
    };
    // Past the tutorial one spin is free, the first time two are; then both climb from 10 by 5.
    // Either way the player ends on wheel 2.
    const Case kCases[] = {{false, {0, 10, 15, 20}, 2}, {true, {0, 0, 10, 15}, 2}};
    for (const Case& player : kCases) {
        SCOPED_TRACE(player.firstTime ? "first time" : "past the tutorial");
        if (player.firstTime) {
            // The case before this one left the tutorial completed, so it has to be forgotten for
            // the player to count as new.
            UserTutorials().Forget(Tutorials::VIPWheel);
        } else {
            UserTutorials().Complete(Tutorials::VIPWheel);
        }
        const Ref<VIPWheelView> view = Open(3);
        std::vector<int> paid;
        for (size_t spin = 0; spin < player.prices.size(); ++spin) {
            // Taken before the spin, so that the difference afterwards is what was really charged,
            // apart from the price shown: 1000 gems falling to 990 records 10.
            const int gems = UserWallet().Gems();
            EXPECT_EQ(view->CurrentSpinCost(), player.prices[spin]);
            SpinOnce(view);
            paid.push_back(gems - UserWallet().Gems());
        }
        EXPECT_EQ(paid, player.prices);
        EXPECT_EQ(WheelOf(view)->WheelInfo->id, player.wheelAfterwards);
        EXPECT_TRUE(HasCompletedTutorial(Tutorials::VIPWheel));
        // The next round waits for a dialog of the same name, so the old one must be gone first or
        // the wait could find it.
        DestroyImmediate(view->GetGameObject());
        driver.Step();
    }
}

// The host said "The wheel got richer!" after every spin, though only the first one upgrades the wheel; the later
// ones leave it as it is.
TEST_F(VIPWheelViewTest, TheHostSaysTheWheelGotRicherOnlyAfterTheFirstSpinWhichUpgradesIt) {
    for (const bool firstTime : {false, true}) {
        SCOPED_TRACE(firstTime ? "first time" : "past the tutorial");
        if (firstTime) {
            UserTutorials().Forget(Tutorials::VIPWheel);
        } else {
            UserTutorials().Complete(Tutorials::VIPWheel);
        }
        const Ref<VIPWheelView> view = Open(3);
        for (int spin = 1; spin <= 3; ++spin) {
            SpinOnce(view);
            const std::string says = Driver::Texts("VIPWheelView/Panel/Host/Bubble");
            // Compares two truths, so the word must be there after spin 1 and must be missing
            // after spins 2 and 3.
            EXPECT_EQ(says.find("richer") != std::string::npos, spin == 1) << "after spin " << spin << ": " << says;
            EXPECT_NE(says, "-") << "after spin " << spin;
        }
        DestroyImmediate(view->GetGameObject());
        driver.Step();
    }
}

// A second press while the wheel still turned charged the spin's price again.
TEST_F(VIPWheelViewTest, ASpinPressedTwiceWhileTheWheelTurnsIsPaidOnce) {
    UserTutorials().Complete(Tutorials::VIPWheel);
    const Ref<VIPWheelView> view = Open(0);
    // Uses up the free spin, so that the next one has a price and a double charge would show in
    // the gems.
    SpinOnce(view);
    const int gems = UserWallet().Gems();
    view->ExtraSpin();
    driver.Step(3);
    view->ExtraSpin();
    // Invoke is what the back button does; it must not start or charge a spin either while the
    // wheel turns.
    view->Invoke();
    driver.WaitUntil([&] { return !WheelOf(view)->IsSpinning(); }, "the wheel to stop");
    EXPECT_EQ(gems - UserWallet().Gems(), 10);
    // The free spin and one paid spin; the two presses during the turn add none.
    EXPECT_EQ(view->NumSpins(), 2);
}

TEST_F(VIPWheelViewTest, EachSpinPaysItsPrizeOnceAndLeavingSendsEveryTicketHome) {
    UserTutorials().Complete(Tutorials::VIPWheel);
    const Ref<VIPWheelView> view = Open(3);
    const int tickets = VIP().tickets;
    SpinOnce(view);
    const int won = WheelOf(view)->TotalWinningsForID(RewardItemMessage::VIPTicketItemId);
    ASSERT_GE(won, 1);
    EXPECT_EQ(VIP().tickets - tickets, won) << "the spin's prize is paid as the wheel stops";
    const int queued = RewardsQueue::Instance().TotalQueuedVIPTickets();
    // Leaving is pressed three times in a row, and the checks below expect the effect of one
    // press.
    view->CollectAndExit();
    view->CollectAndExit();
    view->Invoke();
    EXPECT_EQ(VIP().tickets - tickets, won)
        << "collecting pays nothing again; the level's tickets were paid at its win";
    // The queue takes the spin's prize and the level's 3 tickets, while the balance grew by the
    // prize alone. With 2 tickets won, the queue grows by 5 and the balance by 2.
    EXPECT_EQ(RewardsQueue::Instance().TotalQueuedVIPTickets() - queued, won + 3);
    driver.WaitGone("VIPWheelView");
}

// The VIPWheel tutorial is not completed here, so this is the first-time wheel with two free
// spins.
TEST_F(VIPWheelViewTest, TheBackButtonSpinsBeforeTheFirstSpinAndWaitsWhileTheWheelTurns) {
    const Ref<VIPWheelView> view = Open(2);
    view->Invoke();
    EXPECT_TRUE(WheelOf(view)->IsSpinning());
    view->Invoke();
    driver.WaitUntil([&] { return !WheelOf(view)->IsSpinning(); }, "the wheel to stop");
    EXPECT_EQ(view->NumSpins(), 1);
    EXPECT_FALSE(view->Collecting());
    // With one free spin still to come, the back button must not leave the dialog.
    view->Invoke();
    EXPECT_FALSE(view->Collecting()) << "the first-time wheel waits for its free second spin";
}

} // namespace
} // namespace velmora::test

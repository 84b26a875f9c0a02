/*
 * Makes sure that tickets won on the VIP wheel are credited once, whether the game is killed soon
 * after the wheel pays or is left before the prize is collected. Each pass launches the game with
 * a data folder of its own, brings a player to the wheel, spins, ends the game at a chosen frame
 * and launches again from the same folder. The balance after that second launch is compared with
 * the one before the spin plus what the wheel reported.
 */
#include "app/state/SaveNow.h"
#include "config/player/PlayerTutorials.h"
#include "config/player/Tutorials.h"
#include "engine/scene/GameObject.h"
#include "messages/events/RewardMessages.h"
#include "messages/vip/VIPMessages.h"
#include "support/GameFixture.h"
#include "support/KillFrames.h"
#include "vip/VIPManager.h"
#include "vip/VIPWheelView.h"
#include "vip/WheelView.h"

#include <gtest/gtest.h>

namespace velmora::test {
namespace {

// Handed to the wheel when it opens. The expected balances leave this number out, because it is
// not the wheel's to pay.
constexpr int kPuzzleTickets = 3;

/// The game's own wheels after a won level, for a player at the VIP episodes' level who is past their introduction.
class KillAfterWheelPayoutTest : public GameFixture {
protected:
    // Empty so that the base fixture does not launch the game first: each pass has to choose its
    // own data folder, which Arrive does.
    void SetUp() override {}

    static LaunchOptions Options(int frame, const char* how = "killed") {
        LaunchOptions options = DefaultOptions();
        // The frame and the way of ending are both in the name, so one pass cannot read the save
        // of another. The same options must be used for the second launch, or it would start with
        // a new player.
        options.dataFolder /= Concat("wheel-payout-", how, "-", frame);
        return options;
    }

    void Arrive(const LaunchOptions& options) {
        Launch(options);
        SetSavedLevel(VIPManager::kMinLevel);
        UserTutorials().Complete(Tutorials::VIPIntro);
        App::State()->lastKnownServerTime = Clock::UnixSeconds();
        // The reset follows the level, the tutorial and the server time, so that the manager
        // judges the player by them. The save comes last, and without it a kill could lose the
        // set-up along with the prize.
        VIPManager::Instance().Reset();
        ASSERT_TRUE(VIPManager::Instance().IsEligible());
        SaveNow();
    }

    /// Spins the free spin and waits for the wheel to stop; answers the tickets that the wheel itself won.
    int SpinOnce() {
        VIPWheelView::Present(kPuzzleTickets, {});
        const Ref<VIPWheelView> view = driver.WaitFor("VIPWheelView")->GetComponent<VIPWheelView>();
        driver.Advance(1);
        const Ref<WheelView> wheel = view->GetGameObject()->GetComponentInChildren<WheelView>();
        view->FreeSpin();
        // Both conditions are needed: a wheel at rest might not have started yet, and a spin might
        // be counted while the wheel still turns.
        driver.WaitUntil([&] { return view->NumSpins() == 1 && !wheel->IsSpinning(); }, "the free spin");
        return wheel->TotalWinningsForID(RewardItemMessage::VIPTicketItemId);
    }

    /// The same, then waits for the richer wheel and leaves.
    int SpinOnceAndCollect() {
        const int won = SpinOnce();
        driver.Advance(2);
        driver.Find("VIPWheelView")->GetComponent<VIPWheelView>()->CollectAndExit();
        return won;
    }

    void ExpectPaidOnce(int tickets) {
        // The lifetime total can be compared with the same number because these players spend no
        // tickets. A prize paid again at the second launch would raise both, and a wheel shown
        // again would raise the count of wheels seen.
        EXPECT_EQ(VIPManager::Instance().Tickets(), tickets);
        EXPECT_EQ(VIPManager::Instance().UserVIP()->lifetimeTickets, tickets);
        EXPECT_EQ(VIPManager::Instance().UserVIP()->wheelSeenCount, 1);
    }
};

TEST_F(KillAfterWheelPayoutTest, AKillAtAnyFrameAfterTheWheelPaysLeavesItsTicketsCreditedExactlyOnce) {
    for (const int frame : KillFrames()) {
        SCOPED_TRACE(Concat("killed ", frame, " frames after the pay-out"));
        const LaunchOptions options = Options(frame);
        Arrive(options);
        const int before = VIPManager::Instance().Tickets();
        const int won = SpinOnceAndCollect();
        // A win of nothing would let the comparisons below pass without showing that a prize was
        // kept.
        ASSERT_GE(won, 1) << "every wedge pays";
        EXPECT_EQ(VIPManager::Instance().Tickets(), before + won) << "the puzzle's tickets were paid at the win";
        driver.Step(frame);
        Kill();
        Launch(options);
        ExpectPaidOnce(before + won);
        std::filesystem::remove_all(options.dataFolder);
    }
}

// The game closed as a player closes it, or killed, while the wheel waits for Collect after its spin.
TEST_F(KillAfterWheelPayoutTest, AWheelLeftBetweenItsSpinAndCollectKeepsItsPrize) {
    for (const bool killed : {false, true}) {
        // The closed game is tried once, right after the spin. The killed one is tried at each of
        // the listed frames, since the save may have got less far at some of them.
        for (const int frame : killed ? KillFrames() : std::vector{0}) {
            SCOPED_TRACE(Concat(killed ? "killed " : "closed ", frame, " frames after the spin stopped"));
            const LaunchOptions options = Options(frame, killed ? "killed" : "closed");
            Arrive(options);
            const int before = VIPManager::Instance().Tickets();
            const int won = SpinOnce();
            driver.Step(frame);
            // In the other case the running game is left to Launch, which brings up the next one
            // in its place.
            if (killed) {
                Kill();
            }
            Launch(options);
            // Nobody pressed Collect, yet the win has to be in the balance.
            ExpectPaidOnce(before + won);
            std::filesystem::remove_all(options.dataFolder);
            // Leaves at the first failure, after its folder is removed, so that the remaining
            // launches are not spent on the same fault.
            if (HasFailure()) {
                return;
            }
        }
    }
}

} // namespace
} // namespace velmora::test

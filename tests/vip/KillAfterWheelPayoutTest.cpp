#include "app/state/SaveNow.h"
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

constexpr int kPuzzleTickets = 3;

/// The game's own wheels after a won level, for a player at the VIP episodes' level who is past their introduction.
class KillAfterWheelPayoutTest : public GameFixture {
protected:
    void SetUp() override {}

    static LaunchOptions Options(int frame) {
        LaunchOptions options = DefaultOptions();
        options.dataFolder /= Concat("wheel-payout-", frame);
        return options;
    }

    void Arrive(const LaunchOptions& options) {
        Launch(options);
        Saved().level = VIPManager::kMinLevel;
        Player().CompleteTutorial(Tutorials::VIPIntro);
        App::State()->lastKnownServerTime = Clock::UnixSeconds();
        VIPManager::Instance().Reset();
        ASSERT_TRUE(VIPManager::Instance().IsEligible());
        SaveNow();
    }

    /// Spins the free spin, waits for the richer wheel and leaves; answers the tickets that the wheel itself won.
    int SpinOnceAndCollect() {
        VIPWheelView::Present(kPuzzleTickets, {});
        const Ref<VIPWheelView> view = driver.WaitFor("VIPWheelView")->GetComponent<VIPWheelView>();
        driver.Advance(1);
        const Ref<WheelView> wheel = view->GetGameObject()->GetComponentInChildren<WheelView>();
        view->FreeSpin();
        driver.WaitUntil([&] { return view->NumSpins() == 1 && !wheel->IsSpinning(); }, "the free spin");
        driver.Advance(2);
        const int won = wheel->TotalWinningsForID(RewardItemMessage::VIPTicketItemId);
        view->CollectAndExit();
        return won;
    }
};

TEST_F(KillAfterWheelPayoutTest, AKillAtAnyFrameAfterTheWheelPaysLeavesItsTicketsCreditedExactlyOnce) {
    for (const int frame : KillFrames()) {
        SCOPED_TRACE(Concat("killed ", frame, " frames after the pay-out"));
        const LaunchOptions options = Options(frame);
        Arrive(options);
        const int before = VIPManager::Instance().Tickets();
        const int won = SpinOnceAndCollect();
        ASSERT_GE(won, 1) << "every wedge pays";
        EXPECT_EQ(VIPManager::Instance().Tickets(), before + won) << "the puzzle's tickets were paid at the win";
        driver.Step(frame);
        Kill();
        Launch(options);
        EXPECT_EQ(VIPManager::Instance().Tickets(), before + won);
        EXPECT_EQ(VIPManager::Instance().UserVIP()->lifetimeTickets, before + won);
        EXPECT_EQ(VIPManager::Instance().UserVIP()->wheelSeenCount, 1);
        std::filesystem::remove_all(options.dataFolder);
    }
}

} // namespace
} // namespace velmora::test

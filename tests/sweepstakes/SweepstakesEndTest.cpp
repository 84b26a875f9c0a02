#include "messages/app/UserConfigMessage.h"
#include "messages/sweepstakes/SweepstakesMessages.h"
#include "messages/sweepstakes/SweepstakesReplies.h"
#include "support/DateText.h"
#include "support/GameFixture.h"
#include "sweepstakes/SweepstakesManager.h"
#include "sweepstakes/views/SweepstakesEventOverView.h"

#include <ctime>

namespace velmora::test {
namespace {

/// A US player at level 30 whose sweepstakes ended an hour ago with 12 tickets, the first tier of the meter reached
/// and not collected, and fifth place on the board.
class SweepstakesEndTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        const int64_t now = Clock::UnixSeconds();
        App::User().User()->level = 30;
        App::User().CompleteTutorial(Tutorials::SweepstakesV2FTUE);
        auto message = New<SweepstakesMessage>();
        message->id = 5;
        message->startTime = DateText(now - 10 * 86400);
        message->endTime = DateText(now - 3600);
        if (!App::State()->userConfig) {
            App::State()->userConfig = New<UserConfigMessage>();
        }
        App::State()->userConfig->sweepstakes = message;
        auto record = New<UserSweepstakesMessage>();
        record->id = 5;
        record->pendingTicketCount = 12;
        record->eventLiveShown = true;
        App::User().User()->sweepstakes = record;
        auto mine = New<SweepstakesLeaderboardEntryJson>();
        mine->userID = App::State()->NumericUserID();
        mine->points = 12;
        mine->rank = 5;
        SweepstakesManager::Instance().RankLeaderboard({mine});
    }
};

TEST_F(SweepstakesEndTest, ClosingTheEndOfTheEventPaysWhatItsStepsHadNotPaidYet) {
    ASSERT_FALSE(SweepstakesManager::MeterRewards().empty());
    ASSERT_NE(SweepstakesManager::Instance().GetMyLeaderboardReward(), nullptr) << "fifth place has a prize";
    const int coins = App::User().Coins();
    SweepstakesEventOverView::Present();
    driver.Advance(1);
    const Ref<GameObject> dialog = Driver::Find("SweepstakesEventOverView");
    ASSERT_TRUE(dialog);
    const int afterTiers = App::User().Coins();
    EXPECT_GT(afterTiers, coins) << "the tiers left to collect pay as their step shows";
    dialog->GetComponent<SweepstakesEventOverView>()->OnCloseTapped();
    driver.Advance(1);
    EXPECT_GT(App::User().Coins(), afterTiers) << "the board's prize is paid though its step never came";
    EXPECT_TRUE(Driver::Find("SweepstakesPopupDialog")) << "the popup shows the tickets that go into the draw";
    EXPECT_EQ(SweepstakesManager::Instance().GetNumberOfUnclaimedRewards(true), 0);
}

} // namespace
} // namespace velmora::test

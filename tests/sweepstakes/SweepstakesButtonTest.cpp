#include "sweepstakes/views/SweepstakesButton.h"
#include "driver/HomeDriver.h"
#include "messages/app/UserConfigMessage.h"
#include "messages/sweepstakes/SweepstakesMessages.h"
#include "support/DateText.h"
#include "support/GameFixture.h"
#include "support/RunningSweepstakes.h"
#include "sweepstakes/SweepstakesManager.h"
#include "ui/text/fonts/FontController.h"

#include <ctime>

namespace velmora::test {
namespace {

/// A US player at level 30 at home, holding 20 tickets of a sweepstakes that runs for five more days.
class SweepstakesButtonTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        Enter();
    }

    static void Enter() {
        App::User().CompleteTutorial(Tutorials::SweepstakesV2FTUE);
        App::User().CompleteTutorial(Tutorials::SweepstakesV2Dialog);
        const Ptr<UserSweepstakesMessage> record = RunSweepstakes();
        record->pendingTicketCount = 20;
        record->eventLiveShown = true;
    }

    static void AddDoubleTicketPeriod() {
        auto period = New<SweepstakesMultiplierMessage>();
        period->startTime = DateText(TimeUtils::ServerTimeNow() - 60);
        period->endTime = DateText(TimeUtils::ServerTimeNow() + 3600);
        period->multiplier = 2;
        SweepstakesManager::Message()->multipliers.push_back(period);
    }

    bool LevelStartShowsTheMark() {
        PressPlay(driver);
        driver.WaitFor("LevelStartDialogLandscape/Play");
        driver.Advance(1);
        return Driver::Find("LevelStartDialogLandscape/EventStrips/SweepstakesLevelStartMark") != nullptr;
    }

    static std::string HeldText() {
        const Ref<Transform> held = SweepstakesButton::Current()->GetTransform()->Find("Button/Held/Tickets");
        return held ? held->GetGameObject()->GetComponent<FontController>()->GetText() : "(no ticket count)";
    }
};

TEST_F(SweepstakesButtonTest, TheTicketCountFollowsTheManagerWithoutARefreshOfTheHUD) {
    const Ref<SweepstakesButton> button = SweepstakesButton::Current();
    ASSERT_TRUE(button);
    ASSERT_TRUE(button->Refresh(true)) << "the button shows for a running sweepstakes";
    EXPECT_EQ(HeldText(), "20");

    SweepstakesManager::Instance().EarnTickets(7);
    EXPECT_EQ(HeldText(), "27") << "tickets granted at home show at once";

    SweepstakesManager::Instance().TicketsSynced({1, 2, 3, 4, 5}, 30, 27, 0);
    EXPECT_EQ(HeldText(), "5") << "the backend's count replaces the held one";

    button->Refresh(false);
    SweepstakesManager::Instance().EarnTickets(2);
    EXPECT_EQ(HeldText(), "5") << "a hidden button is left for the HUD to refresh";
}

TEST_F(SweepstakesButtonTest, TheLevelStartDialogMarksTheDoubledTicketsOnlyWhileTheyRun) {
    EXPECT_FALSE(LevelStartShowsTheMark());
    Launch();
    Enter();
    AddDoubleTicketPeriod();
    EXPECT_TRUE(LevelStartShowsTheMark());
}

} // namespace
} // namespace velmora::test

/*
 * Drives the running game and compares what the sweepstakes button, introduction, reward meter,
 * dialogs and events-tab cell show with what the manager and the save hold. The fixture installs a
 * running sweepstakes and a record of 20 tickets in the app's shared state; a test then changes
 * that message or record in place and only afterwards opens or refreshes the view it checks. An
 * opened view gets a second of game time before it is measured. Bodies that run at each device
 * shape remove their view at the end, so that the next round finds its own.
 */
#include "sweepstakes/views/SweepstakesButton.h"
#include "config/player/PlayerTutorials.h"
#include "core/extensions/GameObjectExtensions.h"
#include "driver/HomeDriver.h"
#include "engine/app/Screen.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/RectUtility.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/text/Text.h"
#include "messages/app/UserConfigMessage.h"
#include "messages/sweepstakes/SweepstakesMessages.h"
#include "messages/user/UserFlags.h"
#include "messages/user/UserStateMessage.h"
#include "support/DateText.h"
#include "support/GameFixture.h"
#include "support/RunningSweepstakes.h"
#include "sweepstakes/SweepstakesManager.h"
#include "sweepstakes/views/SweepstakesRewardMeterView.h"
#include "sweepstakes/views/SweepstakesView.h"
#include "ui/text/fonts/FontController.h"

#include <gmock/gmock.h>

#include <ctime>

namespace velmora::test {
namespace {

/// A US player at level 30 at home, holding 20 tickets of a sweepstakes that runs for five more days.
class SweepstakesButtonTest : public GameFixture {
protected:
    // The base set-up comes first, because Enter writes into the app state and the save of a
    // launched game.
    void SetUp() override {
        GameFixture::SetUp();
        Enter();
    }

    // Replaces the sweepstakes message and the player's record with new ones, so anything a test
    // added to the old ones, such as a multiplier period, is gone afterwards. Call it first and
    // make the changes after it.
    static void Enter() {
        UserTutorials().Complete(Tutorials::SweepstakesV2FTUE);
        UserTutorials().Complete(Tutorials::SweepstakesV2Dialog);
        const Ptr<UserSweepstakesMessage> record = RunSweepstakes();
        // The counts expected below start from this number: 20 at first, and 27 once 7 more are
        // earned.
        record->pendingTicketCount = 20;
        record->eventLiveShown = true;
    }

    // The period began a minute ago, so it already applies, and it has an hour left, which is what
    // the cell's countdown is checked against. It is added to the current message, which must
    // exist.
    static void AddDoubleTicketPeriod() {
        auto period = New<SweepstakesMultiplierMessage>();
        period->startTime = DateText(TimeUtils::ServerTimeNow() - 60);
        period->endTime = DateText(TimeUtils::ServerTimeNow() + 3600);
        period->multiplier = 2;
        SweepstakesManager::Message()->multipliers.push_back(period);
    }

    // Leaves the level start dialog open, so a test that asks twice launches the game again in
    // between.
    bool LevelStartShowsTheMark() {
        PressPlay(driver);
        driver.WaitFor("LevelStartDialogLandscape/Play");
        driver.Advance(1);
        return Driver::Find("LevelStartDialogLandscape/EventStrips/SweepstakesLevelStartMark") != nullptr;
    }

    // Reads the label in the button's own hierarchy and not the manager's count, so it notices a
    // button that was not updated. A missing label gives a text that matches no expected count,
    // which makes the failure readable; a missing button is not handled, so one must exist.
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

    // No refresh is called between the grant and the reading, so the label can only have changed
    // through the manager's own notice to the button.
    SweepstakesManager::Instance().EarnTickets(7);
    EXPECT_EQ(HeldText(), "27") << "tickets granted at home show at once";

    // The label must go from 27 to 5, the number of entries in the list. Adding them to the held
    // count would show 32.
    SweepstakesManager::Instance().TicketsSynced({1, 2, 3, 4, 5}, 30, 27, 0);
    EXPECT_EQ(HeldText(), "5") << "the backend's count replaces the held one";

    // Hides the button while its label reads 5. The label must then stay as it is although the
    // manager earns 2 more tickets.
    button->Refresh(false);
    SweepstakesManager::Instance().EarnTickets(2);
    EXPECT_EQ(HeldText(), "5") << "a hidden button is left for the HUD to refresh";
}

// After the end a winner's button stands for the claim; it holds the tickets that went into the draw, not the
// template's naught, in a game started since.
TEST_F(SweepstakesButtonTest, AWinnersButtonAfterTheEndHoldsTheTicketsOfTheDraw) {
    const int64_t now = TimeUtils::ServerTimeNow();
    SweepstakesManager::Message()->endTime = DateText(now - 7200);
    auto winner = New<SweepstakesWinnerInfoMessage>();
    // The winner entry carries this player's own id; with another id the entry would name somebody
    // else.
    winner->userId = App::State()->NumericUserID();
    SweepstakesManager::Message()->winners.push_back(winner);
    auto claim = New<ClaimInstructionsMessage>();
    // The claim stays open for three more days, so the button has a reason to show although the
    // sweepstakes is over.
    claim->expirationTime = DateText(now + 3 * 86400);
    const Ptr<UserSweepstakesMessage> record = SweepstakesManager::Record();
    record->claimInstructions = claim;
    record->winnerResultsShown = true;
    const Ref<SweepstakesButton> button = SweepstakesButton::Current();
    ASSERT_TRUE(button);
    // As the button is made in a game started after the end, before any count came in.
    button->GetTransform()->Find("Button/Held/Tickets")->GetGameObject()->GetComponent<FontController>()->SetText("0");
    // The label was just set to 0, so the 20 read next must have been written by this refresh and
    // cannot be left over from an earlier one.
    ASSERT_TRUE(button->Refresh(true)) << "the button shows for a winner's open claim";
    EXPECT_EQ(HeldText(), "20");
}

// The introduction's hand pointed at the middle of the room: its note followed nothing.
TEST_F(SweepstakesButtonTest, TheIntroductionPointsAtTheButtonOnTheRailAtBothShapes) {
    OnEachShape([&](DeviceShape) {
        // Calls RunSweepstakes directly and not Enter, which would also complete the two
        // sweepstakes tutorials.
        RunSweepstakes()->eventLiveShown = true;
        const Ref<SweepstakesButton> button = SweepstakesButton::Current();
        ASSERT_TRUE(button && button->Refresh(true));
        const Ref<SweepstakesFTUEView> overlay = SweepstakesFTUEView::Show();
        // A failed assertion returns from this lambda only, not from the test, so the steps after
        // it are skipped for this shape alone.
        ASSERT_TRUE(overlay && overlay->IntroActive());
        driver.Advance(1);
        const Ref<GameObject> hand = FindRecursively(overlay->GetGameObject(), "Hand");
        ASSERT_TRUE(hand);
        const Rect icon = RectUtility::ScreenBounds(RectTransform::Of(*button));
        // The point is the centre of the hand's parent, not of the hand's own picture. Both it and
        // the icon's bounds are in screen coordinates, so they can be compared directly.
        const Vec2 pointer = Driver::ScreenCentre(*hand->GetTransform()->Parent()->GetGameObject());
        EXPECT_TRUE(icon.Contains(pointer)) << "the pointer stands at " << pointer.x << ", " << pointer.y;
        // Ends the introduction before the next shape begins its own.
        overlay->FinishTutorial();
    });
}

// The note that asks for a reached tier to be collected stays on the screen, and the board's button under it takes
// taps.
TEST_F(SweepstakesButtonTest, TheMetersCollectNoteStaysInSightAndLetsTheBoardButtonBeTapped) {
    OnEachShape([&](DeviceShape) {
        Enter();
        SweepstakesRewardMeterView::Present(0, {}, false, true);
        const Ref<GameObject> meter = driver.WaitFor("SweepstakesRewardMeterView");
        driver.Advance(1);
        const Ref<GameObject> note = Driver::Find("SweepstakesRewardMeterView/Unclaimed/Note");
        ASSERT_TRUE(note && note->ActiveInHierarchy()) << "the note for a tier to collect";
        const Rect shown = RectUtility::ScreenBounds(*note->GetComponent<RectTransform>());
        const Vec2 screen(Screen::Size());
        // The whole rectangle has to fit, with touching an edge allowed; a check of its centre
        // alone would accept a note that is cut off.
        EXPECT_TRUE(shown.y >= 0 && shown.YMax() <= screen.y && shown.x >= 0 && shown.XMax() <= screen.x)
            << "the note spans " << shown.y << " to " << shown.y + shown.height;
        EXPECT_TRUE(Driver::CanBeTapped(*Driver::Find("SweepstakesRewardMeterView/Leaderboard")));
        // Without this the wait in the next round could be met by the old meter.
        Destroy(meter);
    });
}

// Under the grand prize the dialog's caption was shrunk to one line, smaller than any text beside it, and on a tablet,
// whose short screen scales the panel down, to a speck.
TEST_F(SweepstakesButtonTest, TheCaptionUnderTheGrandPrizeIsDrawnAsLargeAsTheTextsBesideIt) {
    OnEachShape([&](DeviceShape) {
        Enter();
        SweepstakesView::Present(false);
        const Ref<GameObject> dialog = driver.WaitFor("SweepstakesDialog");
        driver.Advance(1);
        // Takes the size of the first line as it was laid out, so any shrinking to fit is
        // included, which the font size set on the label would not reveal. A missing label, or one
        // without lines, gives 0.
        const auto lineSize = [](std::string_view path) {
            const Ref<GameObject> label = Driver::Find(Concat("SweepstakesDialog/", path));
            const Ref<Text> text = label ? label->GetComponentInChildren<Text>() : nullptr;
            return text && !text->GetLayout().Lines().empty() ? text->GetLayout().Lines().front().size : 0.0f;
        };
        const float caption = lineSize("Pitch");
        // Needed beside the comparison below: if both labels were missing, 0 would be at least 0
        // and the test would pass.
        EXPECT_GT(caption, 0) << "the caption shows";
        EXPECT_GE(caption, lineSize("Rules")) << "as large as \"Official rules\" at the foot";
        Destroy(dialog);
    });
}

TEST_F(SweepstakesButtonTest, TheLevelStartDialogMarksTheDoubledTicketsOnlyWhileTheyRun) {
    // Only the running sweepstakes is set up at this point, without a multiplier period, so the
    // mark must be absent.
    EXPECT_FALSE(LevelStartShowsTheMark());
    Launch();
    Enter();
    // Has to follow Enter, which installs a new message without any multipliers.
    AddDoubleTicketPeriod();
    EXPECT_TRUE(LevelStartShowsTheMark());
}

// A double-ticket day promised "2x Double tickets!" to a player who had not joined, whose wins pay no tickets at all.
TEST_F(SweepstakesButtonTest, APlayerWhoHasNotJoinedIsPromisedNoDoubledTickets) {
    Launch();
    AddDoubleTicketPeriod();
    SetSavedTutorial(Tutorials::SweepstakesV2FTUE, false);
    EXPECT_FALSE(LevelStartShowsTheMark());
}

/// The figures of a text, in their order.
std::vector<int> FiguresOf(const std::string& text) {
    std::vector<int> figures;
    for (size_t i = 0; i < text.size(); ++i) {
        // A figure starts at a digit that has no digit before it, and atoi then reads the whole
        // run, so "12 or 3" gives 12 and 3, not 12, 2 and 3. Signs and separators are not
        // understood: "1,000" gives 1 and 0. The casts matter because isdigit is undefined for
        // negative char values, which the bytes of non-ASCII text can be.
        const bool starts = std::isdigit(static_cast<unsigned char>(text[i])) &&
                            (i == 0 || !std::isdigit(static_cast<unsigned char>(text[i - 1])));
        if (starts) {
            figures.push_back(std::atoi(text.c_str() + i));
        }
    }
    return figures;
}

// The rules said 3, 2 and 1 tickets for a first, a second and a later win where the game paid 2 and 1.
TEST_F(SweepstakesButtonTest, TheRulesStateTheTicketsThatAWinPaysByItsTryInEitherEconomy) {
    constexpr int kLevel = 40;
    // Makes index 39 valid, which the loop below writes for level 40.
    Saved().attempts.resize(kLevel);
    for (const bool newEconomy : {true, false}) {
        // Set before the payments are asked for and before the dialog opens, so both answer for
        // the same economy.
        SetSavedFlag(UserFlags::IsNewPuzzleEngineAndEconomy, newEconomy);
        std::vector<int> paid;
        for (const int attempts : {1, 2, 3}) {
            // The level's saved number of attempts is what differs between the three queries, so
            // each entry of the list is the pay for a win on that try.
            Saved().attempts[kLevel - 1] = attempts;
            paid.push_back(SweepstakesManager::Instance().GetTicketsForLevel(kLevel, false, true));
        }
        // When a second and a third try pay the same, the rules are expected to give them one
        // figure: payments of 2, 1 and 1 are stated as 2 and 1, while 3, 2 and 1 are stated in
        // full.
        const std::vector<int> stated =
            paid[1] == paid[2] ? std::vector<int>{paid[0], paid[2]} : std::vector<int>{paid[0], paid[1], paid[2]};
        SweepstakesView::PresentInfo({});
        const Ref<GameObject> dialog = driver.WaitFor("SweepstakesInfoDialog");
        driver.Advance(1);
        const std::string body = Driver::Texts("SweepstakesInfoDialog/Body");
        // The body's figures must match exactly in number and order, so any further number in that
        // text would fail the test too.
        EXPECT_EQ(FiguresOf(body), stated) << body;
        EXPECT_EQ(Driver::Texts("SweepstakesInfoDialog/Rules/Prizes/Grand/Place"), "Grand prize")
            << "the prizes begin with the first";
        // The old dialog has to be gone before the second economy's is awaited, or its text could
        // be read again.
        Destroy(dialog);
        driver.Advance(1);
    }
}

/// The sweepstakes' cell of the events tab as it stands once shown.
class SweepstakesEventCellTest : public SweepstakesButtonTest {
protected:
    // Opens the tab with a driver command. The tests change the sweepstakes before calling this,
    // so the cell is built from the changed state.
    Ref<GameObject> OpenCell() {
        driver.Run("eventstab");
        const Ref<GameObject> cell = driver.WaitFor("SweepstakesEventItemView");
        driver.Advance(1);
        return cell;
    }

    // False both for a part that does not exist and for one that is inactive, itself or through a
    // parent.
    static bool Shown(const Ref<GameObject>& cell, std::string_view path) {
        const Ref<Transform> part = cell->GetTransform()->Find(path);
        return part && part->GetGameObject()->ActiveInHierarchy();
    }

    // The countdown is judged by its horizontal scale, 1 when drawn at full width and 0 when
    // collapsed. The path is not checked for null, so callers first assert that the tag is shown.
    static float TimeScale(const Ref<GameObject>& cell) {
        return cell->GetTransform()->Find("Art/Extras/DoubleDay/Row/Time")->LocalScale().x;
    }
};

TEST_F(SweepstakesEventCellTest, AnOrdinaryDayShowsTheTicketAndNoTag) {
    const Ref<GameObject> cell = OpenCell();
    EXPECT_TRUE(Shown(cell, "Art/Extras/Held/Ticket"));
    EXPECT_FALSE(Shown(cell, "Art/Extras/Held/Ticket2x"));
    EXPECT_FALSE(Shown(cell, "Art/Extras/DoubleDay"));
}

TEST_F(SweepstakesEventCellTest, ADoubleTicketsDayShowsTheDoubledTicketAndCountsTheDayDownInItsTag) {
    AddDoubleTicketPeriod();
    const Ref<GameObject> cell = OpenCell();
    EXPECT_FALSE(Shown(cell, "Art/Extras/Held/Ticket"));
    EXPECT_TRUE(Shown(cell, "Art/Extras/Held/Ticket2x"));
    ASSERT_TRUE(Shown(cell, "Art/Extras/DoubleDay"));
    EXPECT_EQ(Driver::Texts(*cell->GetTransform()->Find("Art/Extras/DoubleDay/Row/Factor")->GetGameObject()), "2x");
    // The period was given 3600 seconds and opening the cell takes some of them, so the text may
    // be the full hour or just under it.
    EXPECT_THAT(Driver::Texts(*cell->GetTransform()->Find("Art/Extras/DoubleDay/Row/Time")->GetGameObject()),
                testing::AnyOf("01:00:00", testing::StartsWith("00:59:")))
        << "the hour the day has left";
    // The period ends in an hour and the sweepstakes in five days, so the tag needs a countdown of
    // its own.
    EXPECT_EQ(TimeScale(cell), 1.0f) << "the day ends apart from the sweepstakes";
}

TEST_F(SweepstakesEventCellTest, OnTheFinalDayTheTagSaysOnlyTwiceAsTheCellsCountdownSaysWhenBothEnd) {
    // Leaves the sweepstakes two hours, while the period added next has one. The ends are an hour
    // apart, and the tag is still expected to drop its countdown.
    SweepstakesManager::Message()->endTime = DateText(TimeUtils::ServerTimeNow() + 7200);
    AddDoubleTicketPeriod();
    const Ref<GameObject> cell = OpenCell();
    ASSERT_TRUE(Shown(cell, "Art/Extras/DoubleDay"));
    // The tag itself stays active; only its time is collapsed to no width.
    EXPECT_EQ(TimeScale(cell), 0.0f);
}

} // namespace
} // namespace velmora::test

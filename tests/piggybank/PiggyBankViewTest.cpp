/*
 * Drives the piggy bank through its dialog, a sandbox purchase, its reminders and its tracking
 * rows, and checks what the player sees against the stored record. The fixture fetches the active
 * bank and the player's record; most tests then write gems straight into that record and let the
 * dialog, the manager or the save pick them up. Order matters: gems are set before the dialog
 * opens, and the driver has to advance before a screen change can be checked. The win test
 * launches the game and plays a level instead, so its gems come from real play.
 */
#include "piggybank/PiggyBankView.h"

#include "config/player/PlayerPurchases.h"
#include "config/player/PlayerWallet.h"
#include "driver/PuzzleDriver.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/RectUtility.h"
#include "engine/canvas/widgets/Slider.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "messages/app/AppStateMessage.h"
#include "messages/app/UserConfigMessage.h"
#include "messages/backend/EntryJson.h"
#include "piggybank/PiggyBankManager.h"
#include "services/time/TimeUtils.h"
#include "store/LoggedInFixture.h"
#include "store/SandboxSheet.h"
#include "store/bundles/BundlePackManager.h"
#include "support/Rects.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace velmora::test {
namespace {

constexpr char kDialog[] = "PiggyBankDialog";
constexpr int kDay = 86400;

// A missing object and an inactive one both count as not shown, so a false result does not tell
// them apart.
bool Shown(const std::string& path) {
    const Ref<GameObject> object = Driver::Find(path);
    return object && object->ActiveInHierarchy();
}

class PiggyBankViewTest : public LoggedInFixture {
protected:
    void SetUp() override {
        LoggedInFixture::SetUp();
        SetSavedLevel(PiggyBankManager::kMinLevel);
        BundlePackManager::Instance().SetLastPopupTime(static_cast<int>(Clock::UnixSeconds()));
        bank = PiggyBankManager::Instance().GetActivePiggyBankEvent(PiggyBankType::Persistent);
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests use bank and
        // record without checking them for null.
        ASSERT_NE(bank, nullptr);
        record = PiggyBankManager::UserPiggyBank(*bank);
        ASSERT_NE(record, nullptr);
    }

    void Open() {
        PiggyBankView::Present(PiggyBankType::Persistent);
        driver.Advance(1);
    }

    // Inside this class the name Slider means this function and hides the widget type, hence the
    // qualified velmora::Slider in the template argument.
    static float Slider() {
        return Driver::Find(Concat(kDialog, "/MeterRow/Meter"))->GetComponent<velmora::Slider>()->NormalizedValue();
    }

    Ptr<PiggyBankEventMessage> bank;
    // This is the live record, not a snapshot: gems written here are what the dialog shows and
    // what a purchase pays. After a purchase the running bank is asked of the manager again.
    Ptr<UserPiggyBankMessage> record;
};

TEST_F(PiggyBankViewTest, TheDialogShowsHowFullTheBankIsAndOnlyABankPastItsMinimumCanBeBought) {
    struct Case {
        int gems;
        const char* content;
        bool buyable;
        float slider;
    };
    // The rows cover the four states of a bank with a minimum of 400 and a capacity of 600: empty,
    // short of the minimum, past it, and full. At 500 the meter stands at 0.5 + 0.5 * (500 - 400)
    // / (600 - 400) = 0.75.
    const Case kCases[] = {
        {0, "None", false, 0},
        {200, "BelowMin", false, 0.25f},
        {500, "AboveMin", true, 0.75f},
        {600, "Max", true, 1},
    };
    for (const Case& shown : kCases) {
        SCOPED_TRACE(Concat(shown.gems, " gems"));
        record->gems = shown.gems;
        Open();
        ASSERT_TRUE(Shown(kDialog));
        for (const char* content : {"None", "BelowMin", "AboveMin", "Max"}) {
            // Exactly one of the four bodies may be active. Comparing through string_view compares
            // the text; two const char pointers would compare addresses.
            EXPECT_EQ(Shown(Concat(kDialog, "/Body/", content)), content == std::string_view(shown.content)) << content;
        }
        EXPECT_EQ(Shown(Concat(kDialog, "/NonSale/BuyButton")), shown.buyable);
        EXPECT_EQ(Shown(Concat(kDialog, "/NonSale/LockedButton")), !shown.buyable);
        EXPECT_EQ(Shown(Concat(kDialog, "/MinCheck")), shown.buyable);
        EXPECT_EQ(Shown(Concat(kDialog, "/MaxCheck")), shown.gems == 600);
        EXPECT_FLOAT_EQ(Slider(), shown.slider);
        EXPECT_EQ(Driver::Texts(Concat(kDialog, "/Saved/Gems")), Concat(shown.gems));
        // The dialog is closed and given time to go, so that the next pass opens a new one with
        // its own gems.
        Driver::Find(kDialog)->GetComponent<PiggyBankView>()->HideDialog(false);
        driver.Advance(1);
    }
}

// The info button stood in the panel's corner under the fold of the title's ribbon, half of it hidden.
TEST_F(PiggyBankViewTest, TheInfoButtonStandsWholeBesideTheTitlesRibbon) {
    Open();
    const auto bounds = [](const std::string& path) {
        return RectUtility::ScreenBounds(*Driver::Find(path)->GetComponent<RectTransform>());
    };
    const Rect info = bounds(Concat(kDialog, "/InfoCorner/Info"));
    EXPECT_FALSE(info.Overlaps(bounds(Concat(kDialog, "/Panel/Header")))) << "the ribbon covers the info button";
    EXPECT_TRUE(Inside(info, bounds(Concat(kDialog, "/Panel")))) << "the info button stands off the panel";
    driver.Tap(Concat(kDialog, "/InfoCorner/Info"));
    EXPECT_TRUE(driver.WaitFor("PiggyBankInfoDialog"));
}

TEST_F(PiggyBankViewTest, ALockedBankSaysWhatItNeedsAndStartsNoPurchase) {
    record->gems = 200;
    Open();
    driver.Tap(Concat(kDialog, "/NonSale/LockedButton"));
    driver.Advance(0.5);
    EXPECT_FALSE(Driver::Find(kSandboxBuy));
    EXPECT_EQ(record->gems, 200);
    // The handler is called directly because a tap cannot reach a hidden button; the refusal has
    // to hold in the handler too, not only in which button is shown.
    Driver::Find(kDialog)->GetComponent<PiggyBankView>()->OnBuyButtonTapped();
    driver.Advance(0.5);
    EXPECT_FALSE(Driver::Find(kSandboxBuy)) << "the buy button's handler, though hidden, bought a locked bank";
}

TEST_F(PiggyBankViewTest, BuyingPaysTheGemsOnceThanksWithThemAndStartsAnEmptyBank) {
    record->gems = 450;
    // The balance before the purchase is kept so that the checks measure the payment alone. It has
    // to read 450 both before and after Collect: the purchase pays, and Collect adds nothing.
    const int gems = UserWallet().Gems();
    Open();
    driver.Tap(Concat(kDialog, "/NonSale/BuyButton"));
    driver.WaitFor(kSandboxBuy);
    driver.Advance(1);
    driver.Tap(kSandboxBuy);
    driver.WaitFor("PiggyBankPurchasedDialog");
    EXPECT_EQ(Driver::Texts("PiggyBankPurchasedDialog/Gems/Amount"), "+450");
    EXPECT_EQ(UserWallet().Gems() - gems, 450);
    driver.Advance(1);
    EXPECT_FALSE(Shown(kDialog));
    driver.Tap("PiggyBankPurchasedDialog/Collect");
    driver.Advance(2);
    EXPECT_FALSE(Shown("PiggyBankPurchasedDialog"));
    EXPECT_EQ(UserWallet().Gems() - gems, 450) << "paid twice";

    // The bank is fetched afresh, since the purchase started another: it is empty, and its counter
    // has gone from 1 to 2.
    const Ptr<UserPiggyBankMessage> next = PiggyBankManager::Instance().GetUserPiggyBank(PiggyBankType::Persistent);
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->gems, 0);
    EXPECT_EQ(next->piggyBankCounter, 2);
}

// A second press of Buy in the frames after the sheet's Buy, while the busy dialog was still on its way, started a
// second purchase; when its sheet was cancelled the bank's dialog had gone, and the busy dialog stayed over the home
// with nothing to take it away.
TEST_F(PiggyBankViewTest, APressOfBuyWhileAPurchaseIsOnItsWayStartsNoOtherAndLeavesNoBusyDialogBehind) {
    record->gems = 450;
    const int gems = UserWallet().Gems();
    Open();
    const std::string buyButton = Concat(kDialog, "/NonSale/BuyButton");
    driver.Tap(buyButton);
    driver.WaitFor(kSandboxBuy);
    driver.Advance(1);
    // Both centres are taken while sheet and dialog are still up, because the presses below are
    // injected by position and look up no object.
    const Vec2 sheetBuy = Driver::ScreenCentre(*driver.WaitFor(kSandboxBuy));
    const Vec2 bankBuy = Driver::ScreenCentre(*Driver::Find(buyButton));
    // Press and release go into separate frames, and the second press follows in the very next
    // ones. A wait between them would let the busy dialog arrive and miss the moment under test.
    Input::InjectPointerDown(sheetBuy);
    driver.Step();
    Input::InjectPointerUp(sheetBuy);
    driver.Step();
    Input::InjectPointerDown(bankBuy);
    driver.Step();
    Input::InjectPointerUp(bankBuy);
    driver.WaitFor("PiggyBankPurchasedDialog");
    driver.Advance(1);
    // ADD_FAILURE does not end the test, so a second sheet is cancelled here and the checks below
    // can still tell whether the busy dialog stays behind.
    if (Driver::Shown(kSandboxBuy)) {
        ADD_FAILURE() << "a second purchase started while the first was on its way";
        driver.Tap("SandboxPurchaseSheet/Cancel");
    }
    driver.Tap("PiggyBankPurchasedDialog/Collect");
    driver.Advance(2);
    EXPECT_FALSE(Driver::Shown("ProcessingViewDialog")) << "the busy dialog stayed";
    EXPECT_FALSE(Driver::Shown("SandboxPurchaseSheet"));
    EXPECT_EQ(UserWallet().Gems() - gems, 450);
}

// A dialog left open across a purchase by a big spender found no bank on its refresh and went on with none.
TEST_F(PiggyBankViewTest, ADialogWhoseBankHasGoneClosesOnItsRefresh) {
    record->gems = 450;
    Open();
    // High revenue together with a purchase made just now leaves the player without a new bank
    // once this one is redeemed. The assertion below confirms that before the refresh is tried.
    App::State()->userConfig->totalRevenue = 400;
    UserPurchases().SetLastPurchaseTime(static_cast<int>(TimeUtils::ServerTimeNow()));
    PiggyBankManager::Redeem(*bank);
    ASSERT_EQ(PiggyBankManager::Instance().GetActivePiggyBankEvent(PiggyBankType::Persistent), nullptr);

    Driver::Find(kDialog)->GetComponent<PiggyBankView>()->Refresh();
    driver.Advance(1);
    EXPECT_FALSE(Shown(kDialog));
    EXPECT_FALSE(PiggyBankView::IsShowing());
}

TEST_F(PiggyBankViewTest, AFullBankRemindsDailyInItsFirstWeekThenWeekly) {
    record->gems = 600;
    // Writing the gems directly does not go through a win, so the moment of filling up, from which
    // the first week counts, is set by hand.
    record->fillUpTime = static_cast<int>(TimeUtils::ServerTimeNow());
    PiggyBankManager& manager = PiggyBankManager::Instance();
    const int64_t start = Clock::UnixSeconds();
    struct Step {
        int64_t after;
        bool reminds;
    };
    // Past the first week the wait is a week from the last reminder.
    const Step kSteps[] = {{0, true},         {kDay / 2, false},     {kDay + 10, true},  {2 * kDay + 20, true},
                           {8 * kDay, false}, {9 * kDay + 30, true}, {15 * kDay, false}, {16 * kDay + 40, true}};
    // Offsets count from the moment of filling up, and each step depends on the reminders before
    // it. Day 8 is refused because the last reminder came at 2 days and 20 s, not yet a week
    // earlier; 9 days and 30 s is 7 days and 10 s after it and reminds. Day 15 and 16 days and 40
    // s repeat this from there.
    for (const Step& step : kSteps) {
        SCOPED_TRACE(Concat(step.after, " s after filling up"));
        Clock::Simulate(start + step.after);
        EXPECT_EQ(manager.ShowPiggyBankDialogIfNeeded(), step.reminds);
        driver.Advance(1);
        // A reminder's dialog is closed before the clock moves on, so it cannot stand in the way
        // of the next step.
        if (const Ref<GameObject> dialog = Driver::Find(kDialog)) {
            dialog->GetComponent<PiggyBankView>()->HideDialog(false);
            driver.Advance(1);
        }
    }
    record->gems = 590;
    // The last reminder was more than three weeks earlier, so the wait is long over and only the
    // 10 missing gems can be the reason for the refusal.
    Clock::Simulate(start + 40 * kDay);
    EXPECT_FALSE(manager.ShowPiggyBankDialogIfNeeded()) << "a bank short of full";
}

TEST_F(PiggyBankViewTest, TheTrackingRowsHoldTheRunningBankThenTheOnesItReplaced) {
    record->gems = 450;
    record->levelsWon = 9;
    // The purchase is credited straight to the manager, without dialog or sheet. It ends the bank
    // of 450 gems and starts the second one.
    PiggyBankManager::Instance().CreditPurchase("in.dovo.velmoraplus.piggybank.3", "", false);
    std::vector<Ptr<EntryJson>> rows = PiggyBankManager::Instance().EncodeEntries();
    ASSERT_EQ(rows.size(), 2u);
    // Row 0 is the running bank: k4 holds its number, 2, v1 its gems, 0, and v13 is 1. Row 1 is
    // the replaced one, with number 1, the 450 gems, the 9 levels won in v4, and 0 in v13.
    EXPECT_EQ(rows[0]->k1, "piggy");
    EXPECT_EQ(rows[0]->k4, "2");
    EXPECT_EQ(rows[0]->v1, "0");
    EXPECT_EQ(rows[0]->v13, "1");
    EXPECT_EQ(rows[1]->k3, "1");
    EXPECT_EQ(rows[1]->k4, "1");
    EXPECT_EQ(rows[1]->v1, "450");
    EXPECT_EQ(rows[1]->v4, "9");
    EXPECT_EQ(rows[1]->v5, "1");
    EXPECT_EQ(rows[1]->v13, "0");
    EXPECT_EQ(rows[1]->v14, "0");
}

TEST_F(PiggyBankViewTest, TheBackendReceivesTheBanksRowWithTheSave) {
    record->gems = 120;
    const std::string entries = AnalyticsEntriesAfterASave();
    EXPECT_THAT(entries, testing::HasSubstr(R"("k1":"piggy")"));
    EXPECT_THAT(entries, testing::HasSubstr(R"("v1":"120")"));
}

// Below the minimum the value is half of gems / minimum: 200 / 400 / 2 = 0.25. Above it, the
// second half fills over the 200 gems between 400 and 600. Unclamped, 700 would give 0.5 + 300 /
// 200 / 2 = 1.25, so the result is held at 1.
TEST(PiggyBankSlider, FillsHalfUpToTheMinimumAndHalfUpToTheCapacity) {
    EXPECT_FLOAT_EQ(PiggyBankView::SliderValue(0, 400, 600), 0);
    EXPECT_FLOAT_EQ(PiggyBankView::SliderValue(200, 400, 600), 0.25f);
    EXPECT_FLOAT_EQ(PiggyBankView::SliderValue(400, 400, 600), 0.5f);
    EXPECT_FLOAT_EQ(PiggyBankView::SliderValue(500, 400, 600), 0.75f);
    EXPECT_FLOAT_EQ(PiggyBankView::SliderValue(700, 400, 600), 1) << "past its capacity";
}

using PiggyBankWin = GameFixture;

TEST_F(PiggyBankWin, AWinAtTheBanksLevelDropsItsGemsInAndTheWinDialogShowsThem) {
    Launch(WithTheLocalBackend());
    for (const char* command : {"player 26", "home", "popups", "level 26"}) {
        driver.Run(command);
    }
    PuzzleDriver(driver).WinWithBot();
    driver.WaitFor("LevelWinDialogLandscape/Next");
    driver.Advance(3);
    const Ptr<UserPiggyBankMessage> record = PiggyBankManager::Instance().GetUserPiggyBank(PiggyBankType::Persistent);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->gems, record->recentGemsWon);
    // How many moves the bot leaves is not fixed, so the count is worked back from the gems: 32
    // gems would mean 7 moves left, and GemsForWin(1, 7) has to give 32 again.
    EXPECT_EQ(record->gems, PiggyBankManager::GemsForWin(1, record->gems - 25)) << "25 and a gem a move left";
    EXPECT_GE(record->gems, 25);
    const std::string strip = "LevelWinDialogLandscape/EventStrips/PiggyBankWinStrip";
    ASSERT_TRUE(Shown(strip));
    EXPECT_EQ(Driver::Texts(Concat(strip, "/PiggyBankGemsWon")), Concat("+", record->gems));
    EXPECT_EQ(Driver::Texts(Concat(strip, "/PiggyBankTotalGems")), Concat(record->gems, " / 600"));
}

} // namespace
} // namespace velmora::test

/*
 * Buys season passes through the sandbox store in a launched game and checks what each purchase
 * leaves behind in callbacks, the saved record and the screens. The fixture launches at a fixed
 * clock, waits for the store's products and starts a deluxe season before a test body runs. Buy
 * then sends a request through SeasonPassEvent, works the store's sheet if one is expected and
 * gathers the callbacks in a shared outcome. Tests about an order left uncredited go to
 * StoreManager directly instead, then let a later request or a relaunch pick the order up.
 */
#include "app/App.h"
#include "app/control/AppController.h"
#include "app/dialogs/EnergyRefilledView.h"
#include "app/dialogs/EnergyStoreViewController.h"
#include "config/player/AppUser.h"
#include "config/player/PlayerLives.h"
#include "leaderboards/backend/SocialTracker.h"
#include "messages/base/Json.h"
#include "messages/seasonpass/SeasonPassMessages.h"
#include "messages/user/UserStateMessage.h"
#include "profile/Avatar.h"
#include "profile/LocalProfileViewData.h"
#include "profile/ProfileManager.h"
#include "seasonpass/SeasonPassEvent.h"
#include "seasonpass/SeasonPassManager.h"
#include "store/SandboxSheet.h"
#include "store/StoreManager.h"
#include "store/StoreManagerCombined.h"
#include "support/GameFixture.h"

namespace velmora::test {
namespace {

using SeasonPassEvent::PurchaseType;

/// Within a season of the content's schedule, which follows the day of the game's clock.
constexpr int64_t kInASeason = 1810000000;
constexpr char kPremium[] = "in.dovo.velmoraplus.seasonpass.5";
constexpr char kDeluxe[] = "in.dovo.velmoraplus.seasonpass.deluxe.9";

/// What a purchase's callbacks were told.
struct Outcome {
    // Callbacks push the type they were given, which can differ from the type requested. Entries
    // add up over several Buy calls in one test; GoogleTest builds a new fixture for each test, so
    // they start empty.
    std::vector<PurchaseType> successes;
    std::vector<PurchaseType> errors;
    int cancels = 0;
};

/// A level-45 player at home in a running deluxe season, with both stores' products.
class SeasonPassPurchaseTest : public GameFixture {
protected:
    void SetUp() override {
        options.now = kInASeason;
        options.backend = "local";
        Launch(options);
        SetSavedLevel(45);
        // GetProduct returns null until the products have loaded, so this poll has to come before
        // any purchase.
        driver.WaitUntil([] { return StoreManager::Instance().GetProduct(kPremium) != nullptr; }, "the products");
        season = SeasonPassManager::Instance().StartNextEvent();
        // A fatal failure in SetUp keeps the test body from running, which is why the tests
        // dereference the season without checking it.
        ASSERT_TRUE(season);
        ASSERT_TRUE(SeasonPassEvent::IsDeluxe(*season));
    }

    // An empty button means no sheet is expected: the request must be answered without one, as for
    // a pass already owned or an order already waiting.
    void Buy(PurchaseType type, std::string_view button) {
        SeasonPassEvent::Purchase(
            season, type, false, "test", [this](PurchaseType got) { outcome.successes.push_back(got); },
            [this](PurchaseType got) { outcome.errors.push_back(got); }, [this](PurchaseType) { ++outcome.cancels; });
        if (!button.empty()) {
            // The sheet counts as open once its buy button exists, even when the button to tap is
            // Cancel.
            driver.WaitUntil([] { return static_cast<bool>(Driver::Find(kSandboxBuy)); }, "the store's sheet");
            driver.Tap(button);
        }
        // Leaves frames for the callbacks to arrive before the caller reads the outcome, with or
        // without a sheet.
        driver.Step(10);
    }

    // Kept as a member so that a launch after Kill can reuse the same clock, backend and data
    // folder.
    LaunchOptions options = DefaultOptions();
    Ptr<SeasonPassEventMessage> season;
    Outcome outcome;
};

TEST_F(SeasonPassPurchaseTest, ABoughtPassIsRecordedOnceAndItsTrackOpensAtOnce) {
    Buy(PurchaseType::Premium, kSandboxBuy);
    EXPECT_EQ(outcome.successes, std::vector<PurchaseType>{PurchaseType::Premium});
    EXPECT_TRUE(kSavedSeasonPass.Of(Saved())->premiumPurchased);
    EXPECT_EQ(kSavedSeasonPass.Of(Saved())->lifetimePremiumPurchases, 1);
    EXPECT_TRUE(SeasonPassEvent::CanCollectReward(*season, 0, SeasonPassEvent::RewardType::Premium));
    EXPECT_EQ(Saved().creditedOrderIds.size(), 1u);
    // The second request opens no sheet and ends in the error callback. Successes still holds the
    // one Premium from before, errors now holds one Premium, and the lifetime count stays at 1.
    Buy(PurchaseType::Premium, "");
    EXPECT_EQ(outcome.errors, std::vector<PurchaseType>{PurchaseType::Premium}) << "a pass is bought";
    EXPECT_EQ(kSavedSeasonPass.Of(Saved())->lifetimePremiumPurchases, 1);
}

TEST_F(SeasonPassPurchaseTest, ABoughtPassIsWhatOtherPlayersSeeOfThePlayer) {
    // Zero stands for no pass bought, and is read first so that the later match can only come from
    // the purchase.
    EXPECT_EQ(LocalProfileViewData().LatestPurchasedSeasonId(), 0);
    Buy(PurchaseType::Premium, kSandboxBuy);
    const int bought = SeasonPassEvent::SeasonId(*season);
    EXPECT_EQ(LocalProfileViewData().LatestPurchasedSeasonId(), bought);
    EXPECT_TRUE(ProfileManager::Instance().GetAvatar()->ShowSeasonPassBorder()) << "the pass's gold frame";
    const Json sent = Json::Parse(SocialTracker::Instance().EncodeSocialData());
    EXPECT_EQ(sent["profile"]["premiumSeasonId"].To<int>(), bought) << "the backend shares the pass's gift";
}

TEST_F(SeasonPassPurchaseTest, ACancelledSheetRecordsNothing) {
    Buy(PurchaseType::Deluxe, "SandboxPurchaseSheet/Cancel");
    EXPECT_EQ(outcome.cancels, 1);
    EXPECT_TRUE(outcome.successes.empty());
    // The record exists from the season's start, so it can be read although nothing was bought.
    EXPECT_FALSE(kSavedSeasonPass.Of(Saved())->deluxePurchased);
}

TEST_F(SeasonPassPurchaseTest, APendingPassIsReportedAsThePassThatWasRecorded) {
    // Bought while the player has no season: the order waits with the store, as after a kill before its credit.
    kSavedSeasonPass.Of(Saved()) = nullptr;
    StoreManager::Instance().Purchase(kDeluxe, nullptr);
    PressBuyUntilTheStoreTakesTheMoney(driver);
    driver.Step(10);
    ASSERT_TRUE(App::Store().HasPendingSeasonPassPurchase());
    ASSERT_EQ(SeasonPassManager::Instance().StartNextEvent(), season);
    // Premium is requested, but the waiting Deluxe order answers it: successes holds Deluxe, only
    // the deluxe flag is set, and the order no longer counts as pending.
    Buy(PurchaseType::Premium, "");
    EXPECT_EQ(outcome.successes, std::vector<PurchaseType>{PurchaseType::Deluxe});
    EXPECT_TRUE(kSavedSeasonPass.Of(Saved())->deluxePurchased);
    EXPECT_FALSE(kSavedSeasonPass.Of(Saved())->premiumPurchased);
    EXPECT_FALSE(App::Store().HasPendingSeasonPassPurchase());
}

// The game dies after the store took the money: the next start credits the pass and shows what it opened, as the
// offer would have, and collects its first steps once.
TEST_F(SeasonPassPurchaseTest, APassCreditedAfterAKillShowsThePagesOfWhatItOpened) {
    StoreManager::Instance().Purchase(kPremium, nullptr);
    PressBuyUntilTheStoreTakesTheMoney(driver);
    // No frame is stepped between the payment and the kill, so the credit is left to the next
    // launch.
    Kill();
    Launch(options);
    driver.WaitUntil([] { return App::Store().PendingPurchasesCount() > 0; }, "the order the store still holds");
    // As the home does in a while on its own.
    AppController::CheckPendingPurchases();
    driver.WaitUntil(
        [] { return App::User().Saved(kSavedSeasonPass) && App::User().Saved(kSavedSeasonPass)->premiumPurchased; },
        "the pass to be credited");
    const Ref<GameObject> page = driver.WaitFor("SeasonPassRewardView");
    EXPECT_TRUE(page->ActiveInHierarchy()) << "the thanks for the pass";
    // The season held since SetUp belongs to the run that was killed, so it is fetched again by
    // the id in the saved record.
    season = SeasonPassManager::Instance().GetSeasonPass(kSavedSeasonPass.Of(Saved())->id);
    ASSERT_TRUE(season);
    EXPECT_TRUE(SeasonPassEvent::HasCollectedReward(*season, 0, SeasonPassEvent::RewardType::Premium))
        << "the premium track's first step, its lives";
    EXPECT_EQ(kSavedSeasonPass.Of(Saved())->lifetimePremiumPurchases, 1);
}

// The energy store and the confirmation of its refill know the pass only as the offer that raises the most lives.
TEST_F(SeasonPassPurchaseTest, TheEnergyStoreOffersTheRunningPassAndItsConfirmationNamesItsRaise) {
    using Track = MaxEnergyOffers::Track;
    const int premiumRaise = SeasonPassEvent::GetInitialMaxEnergyAmount(*season, SeasonPassEvent::RewardType::Premium);
    const int deluxeRaise = SeasonPassEvent::GetInitialMaxEnergyAmount(*season, SeasonPassEvent::RewardType::Deluxe);
    // Zero is also what the energy store reports for a pass already bought, so without these
    // checks the comparisons below could pass as zero against zero.
    ASSERT_GT(premiumRaise, 0);
    ASSERT_GT(deluxeRaise, 0);
    EXPECT_EQ(EnergyStoreViewController::GetSeasonPassMaxEnergyRewardAmount(Track::Premium), premiumRaise);
    EXPECT_EQ(EnergyStoreViewController::GetSeasonPassMaxEnergyRewardAmount(Track::Deluxe), deluxeRaise);
    EXPECT_TRUE(EnergyStoreViewController::IsDeluxeSeasonPass());

    UserLives().DebugSetEnergy(0);
    New<EnergyStoreViewController>()->Present();
    driver.WaitFor("OutOfEnergyDialog");
    driver.Advance(1);
    const Ref<GameObject> offer = Driver::Find("OutOfEnergyDialog/SeasonPass");
    ASSERT_TRUE(offer);
    EXPECT_TRUE(offer->ActiveInHierarchy());
    driver.Back();
    driver.WaitGone("OutOfEnergyDialog");

    Buy(PurchaseType::Premium, kSandboxBuy);
    // Buying premium drops only its own raise to zero; the deluxe raise is still on offer.
    EXPECT_EQ(EnergyStoreViewController::GetSeasonPassMaxEnergyRewardAmount(Track::Premium), 0) << "bought";
    EXPECT_EQ(EnergyStoreViewController::GetSeasonPassMaxEnergyRewardAmount(Track::Deluxe), deluxeRaise);

    EnergyRefilledView::Present({}, MaxEnergyOffers::Purchase::Premium);
    driver.WaitFor("EnergyRefilledDialog");
    driver.Advance(1);
    const Ref<GameObject> open = Driver::Find("EnergyRefilledDialog/SeasonPass");
    ASSERT_TRUE(open);
    EXPECT_TRUE(open->ActiveInHierarchy());
    const std::string texts = Driver::Texts("EnergyRefilledDialog");
    // The raise read before the purchase is needed here, since the energy store now gives zero for
    // premium. Searching for the bare number keeps the check independent of the wording around it.
    EXPECT_NE(texts.find(std::to_string(premiumRaise)), std::string::npos) << texts;
}

} // namespace
} // namespace velmora::test

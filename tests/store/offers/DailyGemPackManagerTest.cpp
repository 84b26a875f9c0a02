/*
 * Walks a gem pack record through its life: offered from a set level, bought, redeemed day by day,
 * then followed by a fresh offer. The manager is a singleton working on the logged-in player's
 * save, so the tests hold on to the record it returns and read the effects from its timestamps,
 * the wallet and the count of credited gems. Days pass by simulating the clock. Purchase is called
 * directly, except in the last test, where a store order brings it about.
 */
#include "store/offers/DailyGemPackManager.h"

#include "config/game/AppConfig.h"
#include "config/player/PlayerPurchases.h"
#include "config/player/PlayerWallet.h"
#include "messages/app/UserConfigMessage.h"
#include "messages/store/OfferMessages.h"
#include "messages/user/SavedFields.h"
#include "services/time/TimeUtils.h"
#include "store/LoggedInFixture.h"
#include "store/OrderCredits.h"
#include "store/StoreManagerCombined.h"
#include "store/StoreProduct.h"

#include <gtest/gtest.h>

namespace velmora::test {
namespace {

constexpr int kDay = 86400;

class DailyGemPackManagerTest : public LoggedInFixture {
protected:
    void SetUp() override {
        LoggedInFixture::SetUp();
        SetSavedLevel(DailyGemPackManager::MinLevel);
    }

    static DailyGemPackManager& Packs() { return DailyGemPackManager::Instance(); }
    // Adds to the clock's current reading, so successive calls accumulate.
    static void Pass(int seconds) { Clock::Simulate(Clock::UnixSeconds() + seconds); }
    static int Now() { return int(TimeUtils::ServerTimeNow()); }

    // Takes the current offer and buys it without a store order. The level set in SetUp must still
    // hold, because below it there is no record to buy. The returned pointer is the record that
    // later Redeem calls update.
    static Ptr<UserDailyGemPackMessage> Bought() {
        const Ptr<UserDailyGemPackMessage> record = Packs().GetUserDailyGemPack();
        Packs().Purchase(record);
        return record;
    }
};

TEST_F(DailyGemPackManagerTest, TheSmallPackIsOfferedFromItsLevelAndOnlyWhilePurchasesAreOn) {
    SetSavedLevel(DailyGemPackManager::MinLevel - 1);
    EXPECT_EQ(Packs().GetUserDailyGemPack(), nullptr);

    SetSavedLevel(DailyGemPackManager::MinLevel);
    const Ptr<UserDailyGemPackMessage> record = Packs().GetUserDailyGemPack();
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->id, 1);
    EXPECT_EQ(record->packId, 2);
    EXPECT_EQ(record->startTime, Now());
    EXPECT_EQ(kSavedDailyGemPack.Of(Saved()), record) << "the offer is part of the save";
    EXPECT_EQ(Packs().GetUserDailyGemPack(), record) << "asked again, the same record";

    // A login may leave the config unset, so one is created before the flag is written.
    if (!App::State()->userConfig) {
        App::State()->userConfig = New<UserConfigMessage>();
    }
    App::State()->userConfig->iapDisabled = true;
    EXPECT_EQ(Packs().GetUserDailyGemPack(), nullptr) << "an offer not bought lapses without purchases";
    App::State()->userConfig->iapDisabled = false;
    // Switching purchases back on yields the same record as before; the comparison below would
    // fail if the lapse had replaced it.
    Packs().Purchase(Packs().GetUserDailyGemPack());
    App::State()->userConfig->iapDisabled = true;
    EXPECT_EQ(Packs().GetUserDailyGemPack(), record) << "a bought one stays in force";
}

TEST_F(DailyGemPackManagerTest, ABoughtPackPaysEachDayOnceAtAFixedHour) {
    const int paidBefore = UserWallet().Gems();
    const int creditedBefore = UserPurchases().CreditedGems();
    const Ptr<UserDailyGemPackMessage> record = Bought();
    EXPECT_EQ(record->collectionStartTime, Now());
    EXPECT_EQ(record->startLevel, DailyGemPackManager::MinLevel);
    // The whole pack counts as credited at purchase, while the wallet receives gems only through
    // Redeem: the wallet check below starts from before the purchase and finds just the first
    // day's gems.
    EXPECT_EQ(UserPurchases().CreditedGems() - creditedBefore, DailyGemPackManager::GDP(*record)->TotalGemReward());

    ASSERT_TRUE(DailyGemPackManager::ReadyToRedeem(*record)) << "the first day is ready at once";
    const int firstDay = Packs().CurrentRedeemableReward(record);
    EXPECT_EQ(firstDay, DailyGemPackManager::GDP(*record)->rewards[0]);
    Packs().Redeem(record);
    EXPECT_EQ(UserWallet().Gems() - paidBefore, firstDay);
    EXPECT_EQ(record->lastCollectionTime, Now());
    EXPECT_FALSE(DailyGemPackManager::ReadyToRedeem(*record));
    EXPECT_EQ(Packs().CurrentRedeemableReward(record), 0);
    EXPECT_EQ(DailyGemPackManager::TimeToNextCollection(*record), kDay);

    // With the first collection at T, the second comes at T + 86460 but is stored as T + 86400, so
    // collecting a minute late does not push later days back.
    const int scheduled = record->lastCollectionTime;
    Pass(kDay + 60);
    Packs().Redeem(record);
    EXPECT_EQ(record->lastCollectionTime, scheduled + kDay) << "the hour stays where it was";

    // Now the clock stands 194400 seconds further on, and one plain day's step would leave a stamp
    // 108060 seconds old. The stamp is moved up to 75600 seconds ago instead, so the next wait is
    // 86400 - 75600 = 10800 seconds, or three hours.
    Pass(kDay + 30 * 3600);
    Packs().Redeem(record);
    EXPECT_EQ(record->lastCollectionTime, Now() - 75600) << "a late day is stored at most 21 hours ago";
    EXPECT_EQ(DailyGemPackManager::TimeToNextCollection(*record), 3 * 3600);
}

TEST_F(DailyGemPackManagerTest, TheLastDayEndsTheRecordAndAFreshOfferFollows) {
    const Ptr<UserDailyGemPackMessage> record = Bought();
    const size_t days = DailyGemPackManager::GDP(*record)->rewards.size();
    int finishedAt = 0;
    // The extra second in each step keeps every day ready when its turn comes. The time is noted
    // before Redeem, so after the loop finishedAt holds the moment of the last payment, not the
    // later time the clock has reached.
    for (size_t day = 0; day < days; ++day) {
        finishedAt = Now();
        Packs().Redeem(record);
        Pass(kDay + 1);
    }
    EXPECT_EQ(record->totalCollections, int(days));
    EXPECT_FALSE(DailyGemPackManager::IsCollectionActive(*record));
    const int gems = UserWallet().Gems();
    Packs().Redeem(record);
    EXPECT_EQ(UserWallet().Gems(), gems) << "nothing past the last day";

    // Asking for the pack is what brings the next offer; the finished record is then the newest of
    // the completed ones, and a zero collectionStartTime marks the new one as not yet bought.
    const Ptr<UserDailyGemPackMessage> next = Packs().GetUserDailyGemPack();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->id, record->id + 1);
    EXPECT_GE(next->startTime, finishedAt) << "offered anew once the last day was paid";
    EXPECT_EQ(next->collectionStartTime, 0);
    EXPECT_EQ(Packs().CompletedDailyGemPacks().back(), record);
    EXPECT_EQ(Packs().EncodeEntries().size(), 1 + Packs().CompletedDailyGemPacks().size());
}

TEST_F(DailyGemPackManagerTest, AnOrderOfThePackIsCreditedOnceWhateverTimesTheStoreHandsItOver) {
    const Ptr<StoreProduct> product = App::Store().GetProduct(AppConfig::SmallDailyGemPackProductId());
    ASSERT_NE(product, nullptr);
    const std::string orderId = "GPA.daily-gem-pack-1";
    const int credited = UserPurchases().CreditedGems();
    EXPECT_TRUE(OrderCredits::Credit({.product = *product, .orderId = orderId}));
    const Ptr<UserDailyGemPackMessage> record = kSavedDailyGemPack.Of(Saved());
    ASSERT_NE(record, nullptr);
    const int boughtAt = record->collectionStartTime;
    EXPECT_GT(boughtAt, 0);
    // The clock moves before the order is repeated, so a second purchase would show as a changed
    // collectionStartTime as well as doubled credit.
    Pass(kDay);
    EXPECT_FALSE(OrderCredits::Credit({.product = *product, .orderId = orderId}));
    EXPECT_EQ(record->collectionStartTime, boughtAt);
    EXPECT_EQ(UserPurchases().CreditedGems() - credited, DailyGemPackManager::GDP(*record)->TotalGemReward());
}

} // namespace
} // namespace velmora::test

#include "app/backend/BackendAddress.h"
#include "app/state/SaveFile.h"
#include "app/state/SaveNow.h"
#include "backend/store/Database.h"
#include "config/player/PlayerEvents.h"
#include "config/player/PlayerPurchases.h"
#include "core/events/Listeners.h"
#include "engine/app/Application.h"
#include "engine/core/Files.h"
#include "engine/core/Strings.h"
#include "engine/net/WebRequest.h"
#include "events/chainrewards/ChainRewardsManager.h"
#include "messages/app/AppStateMessage.h"
#include "messages/events/ChainRewardsMessages.h"
#include "messages/piggybank/PiggyBankMessages.h"
#include "messages/seasonpass/SeasonPassMessages.h"
#include "messages/store/OfferMessages.h"
#include "messages/store/WebstoreMessages.h"
#include "messages/user/UserStateMessage.h"
#include "piggybank/PiggyBankManager.h"
#include "seasonpass/SeasonPassManager.h"
#include "services/billing/GoogleIAB.h"
#include "services/time/TimeUtils.h"
#include "store/SandboxSheet.h"
#include "store/StoreManager.h"
#include "store/StoreManagerCombined.h"
#include "store/StoreManagerWeb.h"
#include "store/offers/DailyGemPackManager.h"
#include "store/offers/NoForcedAdsManager.h"
#include "support/GameFixture.h"
#include "support/KillFrames.h"
#include "support/ServiceFixture.h"
#include "support/Wallet.h"

#include <algorithm>
#include <cctype>

namespace velmora::test {
namespace {

/// Within a season of the season pass, which the schedule writes around the day of the game's clock.
constexpr int64_t kInASeason = 1810000000;

enum class Checkout { Platform, Web, WebPending, FreeGift };

/// One way by which an order comes to be credited.
struct CreditingPath {
    const char* name;
    Checkout checkout;
    const char* productId;
};

void PrintTo(const CreditingPath& path, std::ostream* out) {
    *out << path.name;
}

constexpr CreditingPath kPaths[] = {
    {"platform gem pack", Checkout::Platform, "in.dovo.velmoraplus.favor.5"},
    {"platform bundle", Checkout::Platform, "in.dovo.velmoraplus.smartshoppack.7"},
    {"platform bundle with unlimited lives", Checkout::Platform, "in.dovo.velmoraplus.smartshoppack.7.5inf"},
    {"platform bundle pack offer", Checkout::Platform, "in.dovo.velmoraplus.bundlepack.10.d90"},
    {"platform daily gem pack", Checkout::Platform, "in.dovo.velmoraplus.dailygempack.4"},
    {"platform large daily gem pack", Checkout::Platform, "in.dovo.velmoraplus.dailygempack.10"},
    {"platform daily gem pack at the web store's price", Checkout::Platform,
     "in.dovo.velmoraplus.dailygempack.wsinf.5"},
    {"platform season pass", Checkout::Platform, "in.dovo.velmoraplus.seasonpass.5"},
    {"platform deluxe season pass", Checkout::Platform, "in.dovo.velmoraplus.seasonpass.deluxe.9"},
    {"platform no forced ads", Checkout::Platform, "in.dovo.velmoraplus.noforcedads.3"},
    {"platform chain rewards node", Checkout::Platform, "in.dovo.velmoraplus.chainrewards.3"},
    {"platform chain rewards node sold beside the web store", Checkout::Platform,
     "in.dovo.velmoraplus.chainrewards.wsinf.4"},
    {"platform top chain rewards node", Checkout::Platform, "in.dovo.velmoraplus.chainrewards.60"},
    {"platform gem sale pack", Checkout::Platform, "in.dovo.velmoraplus.favor.10.d30"},
    {"platform piggy bank", Checkout::Platform, "in.dovo.velmoraplus.piggybank.3"},
    {"platform piggy bank sold beside the web store", Checkout::Platform, "in.dovo.velmoraplus.piggybank.wsinf.4"},
    {"platform large piggy bank", Checkout::Platform, "in.dovo.velmoraplus.piggybank.6"},
    {"platform huge piggy bank", Checkout::Platform, "in.dovo.velmoraplus.piggybank.10"},
    {"web gem pack", Checkout::Web, "in.dovo.velmoraplus.favor.5_web"},
    {"web bundle", Checkout::Web, "in.dovo.velmoraplus.smartshoppack.7_web"},
    {"web daily gem pack", Checkout::Web, "in.dovo.velmoraplus.dailygempack.4_web"},
    {"web no forced ads", Checkout::Web, "in.dovo.velmoraplus.noforcedads.3_web"},
    {"web piggy bank", Checkout::Web, "in.dovo.velmoraplus.piggybank.3_web"},
    {"web chain rewards node", Checkout::Web, "in.dovo.velmoraplus.chainrewards.3_web"},
    {"web season pass", Checkout::Web, "in.dovo.velmoraplus.seasonpass.5_web"},
    {"web top chain rewards node", Checkout::Web, "in.dovo.velmoraplus.chainrewards.60_web"},
    {"web order found pending", Checkout::WebPending, "in.dovo.velmoraplus.favor.5_web"},
    {"web free gift", Checkout::FreeGift, ""},
};

/// What a purchase can add to, and what says that it was counted.
struct Credited {
    Wallet wallet;
    int purchases = 0;
    size_t creditedOrders = 0;
    int creditedGems = 0;
    bool dailyGemPackBought = false;
    bool noForcedAdsBought = false;
    /// The chain's nodes that are bought.
    std::vector<int> chainNodesPaid;
    /// Of the running piggy bank: its gems and its place among the player's banks.
    int piggyBankGems = 0;
    int piggyBankCounter = 0;
    /// The season's passes that are recorded, premium and deluxe.
    std::pair<bool, bool> seasonPassBought;

    bool operator==(const Credited&) const = default;
    friend void PrintTo(const Credited& credited, std::ostream* out) {
        PrintTo(credited.wallet, out);
        *out << Format(
            ", {0} purchases, {1} credited orders, {2} credited gems, daily gem pack {3}, no forced ads {4}, "
            "{5} chain nodes bought, piggy bank {6} with {7} gems, season pass {8}, deluxe {9}",
            credited.purchases, credited.creditedOrders, credited.creditedGems,
            credited.dailyGemPackBought ? "bought" : "not bought", credited.noForcedAdsBought ? "bought" : "not bought",
            credited.chainNodesPaid.size(), credited.piggyBankCounter, credited.piggyBankGems,
            credited.seasonPassBought.first ? "bought" : "not bought",
            credited.seasonPassBought.second ? "bought" : "not bought");
    }
};

class KillAfterPurchaseTest : public GameFixture, public testing::WithParamInterface<CreditingPath> {
protected:
    void SetUp() override {}

    static LaunchOptions Options(const CreditingPath& path, int frame) {
        LaunchOptions options = DefaultOptions();
        options.backend = "local";
        options.dataFolder /= Concat(ReplaceAll(path.name, " ", "-"), "-", frame);
        if (std::string_view(path.productId).find("seasonpass") != std::string_view::npos) {
            options.now = kInASeason;
        }
        return options;
    }

    static StoreManagerWeb& Web() { return StoreManagerWeb::Instance(); }

    void LaunchAndWaitForTheStores(const LaunchOptions& options) {
        Launch(options);
        // The daily gem pack is offered, and so credited, only from its level; a chain of rewards runs from its own,
        // and the season pass, which records a pass on the player's season, from its.
        SetSavedLevel(std::max(DailyGemPackManager::MinLevel, SeasonPassManager::kMinLevel));
        FillThePiggyBankOnce();
        SaveNow();
        driver.WaitUntil(
            [] {
                return !StoreManager::Instance().Products().empty() && !Web().Products().empty() && !Web().IsFetching();
            },
            "both stores");
        ChainRewardsManager::Instance().StartNextEventIfNeeded();
        ASSERT_TRUE(kSavedChainRewards.Of(Saved())) << "a chain to buy a node of";
        if (options.now == kInASeason) {
            SeasonPassManager::Instance().StartNextEvent();
            ASSERT_TRUE(SeasonPassManager::Instance().GetActiveEvent()) << "a season to buy a pass for";
        }
    }

    /// A bank of gems to break open, past its minimum; filled on the first launch only, so that a relaunch finds
    /// what the save kept.
    static void FillThePiggyBankOnce() {
        static_assert(DailyGemPackManager::MinLevel >= PiggyBankManager::kMinLevel);
        if (!kSavedPiggyBanks.Of(Saved()).empty()) {
            return;
        }
        const Ptr<PiggyBankEventMessage> bank =
            PiggyBankManager::Instance().GetActivePiggyBankEvent(PiggyBankType::Persistent);
        ASSERT_TRUE(bank) << "a piggy bank to fill";
        PiggyBankManager::AddGems(*bank, 450);
    }

    static Credited Held() {
        const UserStateMessage& user = Saved();
        return {.wallet = Wallet::Held(),
                .purchases = UserPurchases().PurchaseCount(),
                .creditedOrders = user.creditedOrderIds.size(),
                .creditedGems = UserPurchases().CreditedGems(),
                .dailyGemPackBought =
                    kSavedDailyGemPack.Of(user) && kSavedDailyGemPack.Of(user)->collectionStartTime > 0,
                .noForcedAdsBought = NoForcedAdsManager::Instance().IsPurchased(),
                .chainNodesPaid =
                    kSavedChainRewards.Of(user) ? kSavedChainRewards.Of(user)->paidIndexes : std::vector<int>(),
                .piggyBankGems = RunningPiggyBank() ? RunningPiggyBank()->gems : 0,
                .piggyBankCounter = RunningPiggyBank() ? RunningPiggyBank()->piggyBankCounter : 0,
                .seasonPassBought = {kSavedSeasonPass.Of(user) && kSavedSeasonPass.Of(user)->premiumPurchased,
                                     kSavedSeasonPass.Of(user) && kSavedSeasonPass.Of(user)->deluxePurchased}};
    }

    /// The bank that the player sees now; a broken one is followed by an empty one.
    static Ptr<UserPiggyBankMessage> RunningPiggyBank() {
        const Ptr<PiggyBankEventMessage> bank =
            PiggyBankManager::Instance().GetActivePiggyBankEvent(PiggyBankType::Persistent);
        return bank ? PiggyBankManager::UserPiggyBank(*bank) : nullptr;
    }

    /// Takes the order as far as the moment after which the game dies: the money taken by the platform's store, the
    /// return from a paid checkout, the crediting of a paid order found pending, or the claim of a gift begun.
    void Order(const CreditingPath& path) {
        switch (path.checkout) {
        case Checkout::Platform:
            StoreManager::Instance().Purchase(path.productId, nullptr);
            return PressBuyUntilTheStoreTakesTheMoney(driver);
        case Checkout::Web:
            Post("/webshop/pay", "basket", CheckoutBasket(path));
            Web().HandleApplicationFocus(false);
            return Web().HandleApplicationFocus(true);
        case Checkout::WebPending: {
            // The player comes back before paying, and pays later.
            const std::string basket = CheckoutBasket(path);
            Web().HandleApplicationFocus(false);
            Web().HandleApplicationFocus(true);
            driver.Step(5);
            Post("/webshop/pay", "basket", basket);
            Web().RefreshPendingPurchases(nullptr);
            driver.WaitUntil([] { return !Web().PendingPurchases().empty(); }, "the paid order");
            driver.Step(3);
            return App::Store().ProcessOnePendingPurchase(nullptr);
        }
        case Checkout::FreeGift: {
            const std::string page = App::State()->webstore->communityPageUrl;
            Post("/webshop/claim", "player", page.substr(page.find("player=") + 7));
            Web().RefreshPendingPurchases(nullptr);
            driver.WaitUntil([] { return !Web().PendingFreeGifts().empty(); }, "the gift");
            return App::Store().ProcessOnePendingFreeGift(nullptr);
        }
        }
    }

    void Post(const std::string& path, const std::string& field, const std::string& value) {
        WebForm form;
        form.AddField(field, value);
        const Ptr<WebRequest> request = WebRequest::Post(BackendAddress::Api(path), form);
        request->Send();
        driver.WaitUntil([&] { return request->IsDone(); }, path);
    }

    /// Opens the checkout page of the product, as the shop does.
    std::string CheckoutBasket(const CreditingPath& path) {
        Web().Purchase(path.productId, nullptr);
        driver.WaitUntil([] { return PlatformLogText().find("/webshop/checkout") != std::string::npos; },
                         "the checkout page");
        return LatestBasket();
    }

    static std::string LatestBasket() {
        backend::Database database(Application::DataPath() / "backend.sqlite");
        backend::Rows rows = database.Query("SELECT basket FROM webstore_orders ORDER BY id DESC LIMIT 1");
        return rows.Next() ? rows.Text(0) : "";
    }

    /// Credits what waits in either store, as the shop and the home do on their own in a while.
    void CreditWhatWaits() {
        for (int pass = 0; pass < 3; ++pass) {
            Web().RefreshPendingPurchases(nullptr);
            driver.Step(3);
            for (int tries = 0; tries < 4 && App::Store().PendingPurchasesCount() > 0; ++tries) {
                App::Store().ProcessOnePendingPurchase(nullptr);
                driver.Step(3);
            }
            for (int tries = 0; tries < 4 && App::Store().PendingFreeGiftsCount() > 0; ++tries) {
                App::Store().ProcessOnePendingFreeGift(nullptr);
                driver.Step(3);
            }
        }
    }

    /// Orders that a store still holds unconsumed: the platform's sandbox and the backend's web orders and gifts.
    int LeftInTheStores() {
        int owned = 0;
        GoogleIAB::Events().QueryInventorySucceededEvent +=
            [&owned](const GoogleIAB::Purchases& purchases, const auto&) { owned = int(purchases.size()); };
        GoogleIAB::QueryInventory({});
        driver.Step(2);
        backend::Database database(Application::DataPath() / "backend.sqlite");
        backend::Rows rows = database.Query(
            "SELECT (SELECT COUNT(*) FROM webstore_orders WHERE paid_time IS NOT NULL AND consumed = 0) + "
            "(SELECT COUNT(*) FROM webstore_gifts WHERE consumed = 0)");
        return owned + (rows.Next() ? int(rows.Integer(0)) : 0);
    }

    /// What the path gives when nothing goes wrong.
    Credited CreditedWithoutAKill(const CreditingPath& path) {
        LaunchAndWaitForTheStores(Options(path, -1));
        const Credited before = Held();
        Order(path);
        driver.Step(10);
        CreditWhatWaits();
        EXPECT_NE(Held(), before) << "nothing was credited";
        EXPECT_EQ(LeftInTheStores(), 0);
        return Held();
    }

    /// A kill ends the run as the death of the process would, after the writes under way.
    void KillAfter(const CreditingPath& path, int frame, const Credited& credited) {
        const LaunchOptions options = Options(path, frame);
        LaunchAndWaitForTheStores(options);
        Order(path);
        driver.Step(frame);
        Kill();
        LaunchAndWaitForTheStores(options);
        CreditWhatWaits();
        EXPECT_EQ(Held(), credited);
        EXPECT_EQ(LeftInTheStores(), 0);
        std::filesystem::remove_all(options.dataFolder);
    }
};

// Each path is a test of its own, so that the paths run side by side.
TEST_P(KillAfterPurchaseTest, AKillAtAnyFrameAfterAPurchaseLeavesItCreditedExactlyOnce) {
    const CreditingPath& path = GetParam();
    const Credited credited = CreditedWithoutAKill(path);
    EXPECT_EQ(credited.dailyGemPackBought, std::string_view(path.productId).find("dailygempack") != std::string::npos);
    EXPECT_EQ(credited.noForcedAdsBought, std::string_view(path.productId).find("noforcedads") != std::string::npos);
    EXPECT_EQ(credited.chainNodesPaid.size(),
              std::string_view(path.productId).find("chainrewards") != std::string::npos ? 1u : 0u);
    const bool piggyBank = std::string_view(path.productId).find("piggybank") != std::string::npos;
    // A broken bank is followed by a new, empty one; any other order leaves the first bank as it was filled.
    EXPECT_EQ(credited.piggyBankCounter, piggyBank ? 2 : 1);
    EXPECT_EQ(credited.piggyBankGems, piggyBank ? 0 : 450);
    const std::string_view product = path.productId;
    const bool pass = product.find("seasonpass") != std::string::npos;
    const bool deluxe = product.find("deluxe") != std::string::npos;
    EXPECT_EQ(credited.seasonPassBought, std::make_pair(pass && !deluxe, pass && deluxe));
    for (const int frame : KillFrames()) {
        SCOPED_TRACE(Concat("killed ", frame, " frames after the purchase"));
        KillAfter(path, frame, credited);
        if (HasFailure()) {
            return;
        }
    }
}

/// What the save file held as the piggy bank's grant was told, while a test watches for it.
struct OnDiskAtTheCredit {
    bool watching = false;
    bool seen = false;
    bool bankBroken = false;
    bool orderCredited = false;
};
OnDiskAtTheCredit onDisk;

void ReadTheDiskAtTheCredit(const PurchaseCredited& credited) {
    if (!onDisk.watching || credited.kind != "piggy bank") {
        return;
    }
    const Ptr<AppStateMessage> saved = SaveFile().Read();
    ASSERT_TRUE(saved && saved->user) << "a save on disk";
    onDisk.seen = true;
    onDisk.bankBroken = std::ranges::any_of(kSavedPiggyBanks.Of(saved->user),
                                            [](const auto& bank) { return bank.second && bank.second->purchased; });
    onDisk.orderCredited = !saved->user->creditedOrderIds.empty();
}

LISTEN(PurchaseCredited, 10000, "a test's look at the disk", &ReadTheDiskAtTheCredit);

// The bank saves itself as it breaks; were that write on its own, a kill after it would leave the order to be
// credited again, on the next bank, which moves its counter a second time.
TEST_F(KillAfterPurchaseTest, ABrokenPiggyBankReachesTheDiskOnlyWithItsOrder) {
    const CreditingPath path = {"platform piggy bank", Checkout::Platform, "in.dovo.velmoraplus.piggybank.3"};
    LaunchAndWaitForTheStores(Options(path, -2));
    onDisk = {.watching = true};
    Order(path);
    driver.Step(10);
    onDisk.watching = false;
    ASSERT_TRUE(onDisk.seen) << "the bank was broken";
    EXPECT_TRUE(!onDisk.bankBroken || onDisk.orderCredited) << "the broken bank was saved without its order";
    std::filesystem::remove_all(Options(path, -2).dataFolder);
}

INSTANTIATE_TEST_SUITE_P(Every, KillAfterPurchaseTest, testing::ValuesIn(kPaths), [](const auto& test) {
    std::string name = test.param.name;
    std::ranges::replace_if(name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return name;
});

/// Runs the scripted player as a program of its own, which a `kill` ends at once, as the death of the process would;
/// answers what it printed.
std::string RunDriver(const Files::Path& dataFolder, const std::string& script) {
    const Files::Path file = dataFolder.parent_path() / "kill-script.txt";
    EXPECT_TRUE(Files::WriteText(file, script));
    const std::string command = Format("'{0}/velmora-driver' --data-dir '{1}' '{2}' 2>/dev/null",
                                       Files::ProgramFolder().string(), dataFolder.string(), file.string());
    std::string output;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[4096];
        for (size_t got; (got = fread(buffer, 1, sizeof buffer, pipe)) > 0;) {
            output.append(buffer, got);
        }
        pclose(pipe);
    }
    return output;
}

int SavedPaidGems(const std::string& player) {
    const std::string key = "\"paidGems\":";
    const size_t at = player.find(key);
    return at == std::string::npos ? -1 : std::atoi(player.c_str() + at + key.size());
}

TEST(KilledGameTest, AnOrderThatThePlatformStoreConsumedIsCreditedWhenTheGameDiedJustAfterBuy) {
    struct Case {
        const char* productId;
        const char* afterBuy;
        int paidGems;
    };
    const Case cases[] = {{"in.dovo.velmoraplus.favor.5", "", 550},
                          {"in.dovo.velmoraplus.smartshoppack.7", "", 400},
                          {"in.dovo.velmoraplus.smartshoppack.7", "advance 0.017\n", 400}};
    for (const Case& order : cases) {
        SCOPED_TRACE(Concat(order.productId, " ", order.afterBuy));
        const Files::Path data = DefaultOptions().dataFolder / "killed-driver";
        std::filesystem::remove_all(data);
        std::filesystem::create_directories(data);
        RunDriver(data, Concat("home\nbuy ", order.productId, "\ntap ", kSandboxBuy, "\n", order.afterBuy, "kill\n"));
        const std::string player = RunDriver(data, "home\npending\nadvance 5\nplayer\n");
        EXPECT_EQ(SavedPaidGems(player), order.paidGems);
        EXPECT_EQ(Files::ReadText(data / "sandbox_purchases.json"), "[]");
        std::filesystem::remove_all(data);
    }
}

} // namespace
} // namespace velmora::test

/*
 * Buys, queries and consumes through GoogleIAB against a sandbox store that lists a single
 * product. OpenStore installs the listing and the event handlers, which copy the answers into the
 * fixture's members for the tests to read. Answers arrive with later frames, so Buy, Owned and
 * Receive step the engine before they return. Receive bypasses the store and sends raw messages,
 * to show how malformed answers are handled.
 */
#include "services/billing/GoogleIAB.h"

#include "driver/Driver.h"
#include "engine/input/Input.h"
#include "platform/PlatformMessages.h"
#include "support/ServiceFixture.h"

namespace velmora {
namespace {

using GoogleIAB::ResponseCode;
using testing::ElementsAre;

class BillingTest : public testing::Test {
protected:
    void SetUp() override { OpenStore(); }

    void OpenStore() {
        Hooks().storeListing = [](const std::string& id) {
            // The 5 comes back from the inventory as a price of $4.99, or 4,990,000 millionths.
            return id == "gems" ? std::optional(SandboxListing{"Crate of Gems", 5}) : std::nullopt;
        };
        GoogleIAB::BillingEvents& events = GoogleIAB::Events();
        // A new answer replaces the former purchases, while failures pile up in the order they
        // came.
        events.PurchaseSucceededEvent += [this](const GoogleIAB::Purchases& bought) { purchases = bought; };
        events.PurchaseFailedEvent += [this](const std::string&, ResponseCode code) { failures.push_back(code); };
        events.QueryInventorySucceededEvent += [this](const auto& owned, const auto& listed) {
            purchases = owned;
            products = listed;
        };
    }

    void Buy(const std::string& productId, std::string_view button) {
        GoogleIAB::PurchaseProduct(productId);
        if (!button.empty()) {
            driver.Tap(button);
        }
        test::StepFrames(2);
    }

    const GoogleIAB::Purchases& Owned() {
        // The unlisted id is asked for as well, to show that it is left out and does not spoil the
        // answer.
        GoogleIAB::QueryInventory({"unknown", "gems"});
        test::StepFrames();
        return purchases;
    }

    void Receive(std::string message, std::string json) {
        PlatformMessages::Send(GoogleIAB::ListenerName(), std::move(message), std::move(json));
        test::StepFrames();
    }

    Driver driver;
    GoogleIAB::Purchases purchases;
    GoogleIAB::Products products;
    std::vector<ResponseCode> failures;
};

TEST_F(BillingTest, APurchaseOutlastsARestartUntilItIsConsumed) {
    Buy("gems", "SandboxPurchaseSheet/Buy");
    const std::string orderId = purchases.at(0)->OrderId;
    EXPECT_FALSE(Driver::Find("SandboxPurchaseSheet"));

    test::Restart();
    OpenStore();
    EXPECT_EQ(Owned().at(0)->OrderId, orderId);
    ASSERT_EQ(products.size(), 1u);
    EXPECT_EQ(products[0]->Price, "$4.99");
    EXPECT_EQ(products[0]->PriceAmountMicros, 4'990'000);
    Buy("gems", "");
    EXPECT_THAT(failures, ElementsAre(ResponseCode::ItemAlreadyOwned));

    PlatformFaults::Set(PlatformFault::BillingConsume);
    GoogleIAB::ConsumeProduct("gems");
    // With the fault on, consuming fails and the item must still be owned. The second attempt has
    // to hold after a restart too.
    EXPECT_EQ(Owned().size(), 1u);
    PlatformFaults::Set(PlatformFault::BillingConsume, false);
    GoogleIAB::ConsumeProduct("gems");
    test::Restart();
    OpenStore();
    EXPECT_TRUE(Owned().empty());
}

TEST_F(BillingTest, APurchaseThatIsCancelledOrRefusedBuysNothing) {
    Buy("gems", "SandboxPurchaseSheet/Cancel");
    GoogleIAB::PurchaseProduct("gems");
    Input::InjectKey(Key::Escape);
    test::StepFrames();
    // Escape cancels the purchase and is used up by it, so code that asks for the key afterwards
    // does not see it.
    EXPECT_FALSE(Input::IsKeyDown(Key::Escape));
    Buy("unknown", "");
    PlatformFaults::Set(PlatformFault::BillingPurchase);
    Buy("gems", "");
    EXPECT_THAT(failures, ElementsAre(ResponseCode::UserCanceled, ResponseCode::UserCanceled,
                                      ResponseCode::ItemUnavailable, ResponseCode::ServiceUnavailable));
    EXPECT_TRUE(Owned().empty());
}

TEST_F(BillingTest, MalformedAnswersBecomeFailuresOrAreSkipped) {
    for (const char* json : {R"({"responseCode":"7"})", R"({"responseCode":"99"})", R"({"responseCode":"abc"})", "{"}) {
        Receive("OnPurchaseFailed", json);
    }
    Receive("OnPurchaseSucceeded", "");
    // Code 7 is known, 99 and abc become the general Error, and a message that is not JSON, broken
    // or empty, becomes BadResponse.
    EXPECT_THAT(failures, ElementsAre(ResponseCode::ItemAlreadyOwned, ResponseCode::Error, ResponseCode::Error,
                                      ResponseCode::BadResponse, ResponseCode::BadResponse));

    // Each entry is JSON in a string of its own. The first is broken, the third has a broken
    // originalJson, and the good one between them survives.
    Receive("OnPurchaseSucceeded", R"({"purchases":["{", "{\"productId\":\"gems\"}", "{\"originalJson\":\"[\"}"]})");
    ASSERT_EQ(purchases.size(), 1u);
    EXPECT_EQ(purchases[0]->ProductId, "gems");
}

TEST(GoogleIABPurchase, BelievesTheStoresOwnTextAndKeepsItsSecretsOutOfLogs) {
    const auto purchase = GoogleIABPurchase::FromJson(R"({"productId": "outer", "signature": "SECRET-1",
        "originalJson": "{\"productId\":\"inner\",\"purchaseState\":4,\"purchaseToken\":\"SECRET-2\"}"})");
    // Where both texts name a product, the inner one counts; the signature stands only in the
    // outer text and is taken from there.
    EXPECT_EQ(purchase->ProductId, "inner");
    EXPECT_EQ(purchase->Signature, "SECRET-1");
    EXPECT_EQ(purchase->PurchaseState(), GoogleIABPurchaseState::Pending);
    EXPECT_THAT(purchase->ToString(), testing::Not(testing::HasSubstr("SECRET")));
}

} // namespace
} // namespace velmora

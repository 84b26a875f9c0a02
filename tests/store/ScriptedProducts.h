/*
 * Gives tests store products whose purchase ends as the test has chosen, and a helper that
 * switches the web store on in the app state. A scripted product answers within the Purchase call
 * itself, through one of the three callbacks, so a test can check the result without stepping a
 * frame. One template body serves platform and web products alike and changes only its base class.
 */
#pragma once

#include "app/App.h"
#include "app/backend/WebstoreClient.h"
#include "app/state/GameState.h"
#include "engine/core/NamedEnum.h"
#include "messages/app/AppStateMessage.h"
#include "messages/store/WebstoreMessages.h"
#include "store/StoreProduct.h"

namespace velmora::test {

/// How a scripted purchase ends.
NAMED_ENUM(Outcome, Success, Error, Cancel);

/// Answers a purchase at once, as the test scripted it, and counts the purchases.
template <class Base>
class Scripted : public Base {
public:
    // The fields belong to a base that depends on the template parameter, so they are found only
    // through `this->`.
    Scripted(std::string id, std::string price, int amount, StoreProductType type, int discount) {
        this->ProductId = std::move(id);
        this->Price = std::move(price);
        this->Discount = discount;
        this->_amount = amount;
        this->_productType = type;
    }

    Ptr<StoreProduct> BaseProduct() const override { return base; }
    void Purchase(Action<> success, Action<std::string> error, Action<> cancel) override {
        // Counted before the outcome is chosen, so declined and cancelled purchases count too.
        ++purchases;
        switch (outcome) {
        case Outcome::Success: return success.InvokeIfSet();
        case Outcome::Error: return error.InvokeIfSet("the card was declined");
        case Outcome::Cancel: return cancel.InvokeIfSet();
        }
    }

    // Handed out as it is by BaseProduct, so the product has no base until a test sets one.
    Ptr<StoreProduct> base;
    Outcome outcome = Outcome::Success;
    int purchases = 0;
};

class ScriptedProduct : public Scripted<StoreProduct> {
public:
    ScriptedProduct(std::string id, std::string price, int amount = 0,
                    StoreProductType type = StoreProductType::FavorPackage, int discount = 0)
        : Scripted(std::move(id), std::move(price), amount, type, discount) {}
};

class ScriptedWebProduct : public Scripted<WebProduct> {
public:
    /// `bonus` gems more than `amount`.
    ScriptedWebProduct(std::string id, std::string price, int amount = 0, int bonus = 0,
                       StoreProductType type = StoreProductType::FavorPackage)
        : Scripted(std::move(id), std::move(price), amount + bonus, type, 0) {
        // An amount of 1200 with a bonus of 120 gives `_amount` 1320 beside a `_baseAmount` of
        // 1200.
        _baseAmount = amount;
        PurchaseEnabled = true;
    }
};

/// Has the backend switch the web store on, with the given way of offering it.
inline void OpenWebstore(WebstoreClient::StorePurchaseFlow flow) {
    // Replaces the whole message, so a test must set its other web store fields, such as the last
    // gift claim, after this call.
    const auto webstore = App::State()->webstore = New<WebstoreMessage>();
    webstore->enabled = webstore->directCart = true;
    webstore->purchaseFlow = static_cast<int32_t>(flow);
}

} // namespace velmora::test

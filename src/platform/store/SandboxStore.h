#pragma once

#include "engine/core/Delegate.h"
#include "messages/base/Json.h"
#include "platform/store/SandboxListing.h"

namespace velmora {

/// The desktop's stand-in for the billing plugin: a store that takes no money. A purchase is kept in the data folder
/// until it is consumed. Every command is answered in the next frame, by a named message to the listener object.
class SandboxStore : public Object {
public:
    using Catalog = std::function<std::optional<SandboxListing>(const std::string& productId)>;

    SandboxStore(std::string listenerName, Catalog catalog);

    void init();
    void queryInventory(const std::vector<std::string>& productIds);
    /// Shows the purchase sheet, and answers once the player has chosen.
    void purchaseProduct(const std::string& productId);
    void consumeProduct(const std::string& productId);
    void enableLogging(bool enabled) { _logging = enabled; }

private:
    void OnSheetAnswered(bool bought);
    void Answer(std::string handler, std::string argument = {}) const;
    void FailPurchase(int responseCode, std::string_view message) const;
    Json::Array::const_iterator FindOwned(const std::string& productId) const;
    /// Changes nothing, and answers false, when the list cannot be stored.
    bool SetOwned(Json::Array owned);

    std::string _listenerName;
    Catalog _catalog;
    Json::Array _owned;
    /// The product on the sheet; empty while none is shown.
    std::string _offeredProductId;
    bool _logging = false;
};

} // namespace velmora

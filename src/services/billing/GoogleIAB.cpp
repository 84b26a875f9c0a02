#include "services/billing/GoogleIAB.h"

#include "engine/core/Global.h"
#include "platform/store/SandboxStore.h"
#include "services/Hooks.h"
#include "services/billing/GoogleIABListener.h"

namespace velmora::GoogleIAB {
namespace {

std::optional<SandboxListing> FindListing(const std::string& productId) {
    return Hooks().storeListing(productId);
}

struct Bridge {
    SandboxStore _vxGoogleIAB{ListenerName(), FindListing};
};

Global<BillingEvents> billingEvents;
Global<Bridge> bridge;

} // namespace

BillingEvents& Events() {
    return *billingEvents;
}

void Init() {
    bridge->_vxGoogleIAB.init();
}

void QueryInventory(const std::vector<std::string>& skus) {
    bridge->_vxGoogleIAB.queryInventory(skus);
}

void PurchaseProduct(const std::string& productId) {
    bridge->_vxGoogleIAB.purchaseProduct(productId);
}

void ConsumeProduct(const std::string& productId) {
    bridge->_vxGoogleIAB.consumeProduct(productId);
}

void EnableLogging(bool loggingEnabled) {
    bridge->_vxGoogleIAB.enableLogging(loggingEnabled);
}

std::string ListenerName() {
    return GoogleIABListener::Instance().ObjectName();
}

} // namespace velmora::GoogleIAB

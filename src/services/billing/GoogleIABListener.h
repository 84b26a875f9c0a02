#pragma once

#include "core/events/Singleton.h"

namespace velmora {

/// Receives the store's named messages and turns them into the events of `GoogleIAB`.
class GoogleIABListener : public Singleton<GoogleIABListener> {
    DESCRIBED(GoogleIABListener, Component)

private:
    void OnBillingSupported();
    void OnBillingNotSupported(const std::string& error);
    void OnBillingConfigLoaded(const std::string& json);
    void OnQueryInventorySucceeded(const std::string& json);
    void OnQueryInventoryFailed(const std::string& error);
    void OnPurchaseSucceeded(const std::string& json);
    void OnPurchaseFailed(const std::string& json);
    void OnPurchaseFailedWithBadResponse(const std::string& error);
    void OnConsumePurchaseSucceeded(const std::string& json);
    void OnConsumePurchaseFailed(const std::string& error);
};

} // namespace velmora

#include "store/offers/NoForcedAdsManager.h"

namespace velmora {

namespace {

Global<NoForcedAdsManager> instance;

} // namespace

NoForcedAdsManager& NoForcedAdsManager::Instance() {
    return *instance;
}

bool NoForcedAdsManager::IsPurchased() const {
    return false;
}

bool NoForcedAdsManager::ShouldShowWithBundles() const {
    return false;
}

bool NoForcedAdsManager::ShouldShowWithFavors() const {
    return false;
}

void NoForcedAdsManager::ShowPopupIfNeeded(bool, const Action<>& completion) {
    completion.InvokeIfSet();
}

} // namespace velmora

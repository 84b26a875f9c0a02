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

} // namespace velmora

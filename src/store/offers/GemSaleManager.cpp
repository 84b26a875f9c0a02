#include "store/offers/GemSaleManager.h"

namespace velmora {

namespace {

Global<GemSaleManager> instance;

} // namespace

GemSaleManager& GemSaleManager::Instance() {
    return *instance;
}

} // namespace velmora

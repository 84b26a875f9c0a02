#include "store/StoreManagerCombined.h"

namespace velmora {

namespace {

Global<StoreManagerCombined> instance;

} // namespace

StoreManagerCombined& StoreManagerCombined::Instance() {
    return *instance;
}

Ptr<StoreProduct> StoreManagerCombined::GetProduct(const std::string&) const {
    return nullptr;
}

} // namespace velmora

#include "store/StoreManagerWeb.h"

namespace velmora {

namespace {

Global<StoreManagerWeb> instance;

} // namespace

StoreManagerWeb& StoreManagerWeb::Instance() {
    return *instance;
}

Ptr<WebProduct> StoreManagerWeb::GetProduct(const std::string&) const {
    return nullptr;
}

} // namespace velmora

#include "lte/LTEManager.h"

namespace velmora {

namespace {

Global<LTEManager> instance;

} // namespace

LTEManager& LTEManager::Instance() {
    return *instance;
}

Ptr<LTE> LTEManager::ActiveLTE() const {
    return nullptr;
}

Ptr<LTE> LTEManager::GetLTE(int64_t /*id*/) const {
    return nullptr;
}

Ptr<LTE> LTEManager::LTEForExpansion(int64_t) const {
    return nullptr;
}

void LTEManager::AddUserLTE(const Ptr<LTE>&, bool) {}

std::vector<Ptr<UserLTEReplacementMessage>> LTEManager::GetPart1Replacements() const {
    return {};
}

} // namespace velmora

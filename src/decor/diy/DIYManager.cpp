/*
 * Serves one shared instance that answers every ownership question with false and ignores awards.
 */
#include "decor/diy/DIYManager.h"

namespace velmora {

namespace {

Global<DIYManager> instance;

} // namespace

DIYManager& DIYManager::Instance() {
    return *instance;
}

bool DIYManager::UserOwnsDIYItem(int64_t) const {
    return false;
}

void DIYManager::GiveDIYAward(int64_t, int64_t, bool) {}

} // namespace velmora

#include "store/offers/DailyGemPackManager.h"

#include "engine/core/Global.h"

namespace velmora {
namespace {

Global<DailyGemPackManager> instance;

} // namespace

DailyGemPackManager& DailyGemPackManager::Instance() {
    return *instance;
}

} // namespace velmora

#include "events/fanappreciation/FanAppreciationManager.h"

#include "core/collections/Contributions.h"
#include "engine/core/Global.h"
#include "game/dialogs/LevelWinRows.h"
#include "puzzle/control/LevelHooks.h"

namespace velmora {

namespace {

Global<FanAppreciationManager> instance;

void ShowAfterWin(const LevelResult&, const Action<>& then) {
    FanAppreciationManager::Instance().ShowPopupIfNeeded(then);
}

} // namespace

FanAppreciationManager& FanAppreciationManager::Instance() {
    return *instance;
}

CONTRIBUTE(LevelWinSteps, 100, "fan appreciation", {.show = &ShowAfterWin});

} // namespace velmora

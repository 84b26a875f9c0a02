/*
 * Saves synchronously through the app controller if there is one, otherwise directly through
 * GameState.
 */
#include "app/state/SaveNow.h"

#include "app/control/AppController.h"
#include "app/state/GameState.h"

namespace velmora {

void SaveNow() {
    if (AppController::IsInstantiated()) {
        return AppController::Instance().SaveSync();
    }
    GameState::Instance().SaveSync();
}

} // namespace velmora

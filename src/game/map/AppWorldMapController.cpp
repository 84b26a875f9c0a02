#include "game/map/AppWorldMapController.h"

#include "app/control/AppController.h"

namespace velmora {

Routine AppWorldMapController::LoadingCompleted() {
    co_yield WaitForEndOfFrame();
}

void AppWorldMapController::CheckForPushNotificationPermissions() {
    AppController::Instance().RequestPushToken();
}

DESCRIBE(AppWorldMapController) {}

} // namespace velmora

#pragma once

#include "engine/scene/Component.h"

namespace velmora {

/// The world map, which the game no longer enters.
// TODO(world-map): the pages and their level nodes.
class AppWorldMapController : public Component {
    DESCRIBED(AppWorldMapController, Component)

public:
    bool MapIsActive() const { return _isActive; }
    void SetMapIsActive(bool active) { _isActive = active; }
    void LoadLevel(int /*level*/, bool /*openDialog*/) {}
    void RefreshOnSyncError() {}
    Routine LoadingCompleted();
    void CheckForPushNotificationPermissions();

private:
    bool _isActive = true;
};

} // namespace velmora

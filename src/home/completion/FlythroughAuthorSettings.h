#pragma once

#include "engine/scene/Component.h"

namespace velmora {

class Camera;
class RoomCompleteCameraController;

/// The cameras from which a room's fly-through was authored; nothing reads them while the game runs.
class FlythroughAuthorSettings : public Component {
    DESCRIBED(FlythroughAuthorSettings, Component)

public:
    Ref<GameObject> iPhoneCamera, iPadCamera;
    Ref<Camera> OldViewCamera, NewViewCamera, FlyingStartCamera, FlyingEndCamera;
    Ref<Camera> Compare1Camera, Compare2Camera, Compare3Camera;
    Ref<RoomCompleteCameraController> RoomCCC;
};

} // namespace velmora

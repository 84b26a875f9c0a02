/*
 * Describes the component's camera references and its controller reference to the engine, each one
 * as an optional field, and adds no behaviour of its own.
 */
#include "home/completion/FlythroughAuthorSettings.h"

#include "engine/graphics/Camera.h"
#include "home/completion/RoomCompleteCameraController.h"

namespace velmora {

DESCRIBE(FlythroughAuthorSettings) {
    OPTIONAL_FIELD(iPhoneCamera);
    OPTIONAL_FIELD(iPadCamera);
    OPTIONAL_FIELD(OldViewCamera);
    OPTIONAL_FIELD(NewViewCamera);
    OPTIONAL_FIELD(FlyingStartCamera);
    OPTIONAL_FIELD(FlyingEndCamera);
    OPTIONAL_FIELD(Compare1Camera);
    OPTIONAL_FIELD(Compare2Camera);
    OPTIONAL_FIELD(Compare3Camera);
    OPTIONAL_FIELD(RoomCCC);
}

} // namespace velmora

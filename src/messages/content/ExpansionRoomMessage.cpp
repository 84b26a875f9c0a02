/*
 * Maps a room's detailed data, its variants and its portrait camera settings to their protobuf
 * field numbers.
 */
#include "messages/content/ExpansionRoomMessage.h"

#include "messages/base/Fields.h"

namespace velmora {

RECORD_FIELDS(PortraitCameraOverrideMessage) {
    PROTO(1, fov);
    PROTO(2, offsetX);
    PROTO(3, offsetY);
    PROTO(4, offsetZ);
    PROTO(5, minDragLerp);
    PROTO(6, maxDragLerp);
    PROTO(7, templateCamera);
    PROTO(8, cellPlaneDistance);
    PROTO(9, boundsPlaneSizeOffsetX);
    PROTO(10, boundsPlaneSizeOffsetY);
    PROTO(11, cameraRotateY);
}

RECORD_FIELDS(ExpansionRoomVariantMessage) {
    PROTO(1, cells);
    PROTO(2, cellConversations);
}

// Content files hold this record encoded in their field 6, so a number changed here makes rooms in
// existing files decode wrongly.
RECORD_FIELDS(ExpansionRoomMessage) {
    PROTO(1, cells);
    PROTO(2, cellConversations);
    PROTO(3, strings);
    PROTO(4, variants);
    PROTO(5, portraitCameraOverride);
}

} // namespace velmora

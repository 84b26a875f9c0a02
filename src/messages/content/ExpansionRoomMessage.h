#pragma once

#include "messages/base/ProtobufMessage.h"
#include "messages/content/CellMessage.h"
#include "messages/content/ConversationMessage.h"
#include "messages/content/LocalizableStringMessage.h"

namespace velmora {

/// A room's own camera settings for portrait layouts.
class PortraitCameraOverrideMessage : public ProtobufMessage {
    RECORD(PortraitCameraOverrideMessage);

    float fov = 0;
    float offsetX = 0;
    float offsetY = 0;
    float offsetZ = 0;
    float minDragLerp = 0;
    float maxDragLerp = 0;
    float templateCamera = 0;
    float cellPlaneDistance = 0;
    float boundsPlaneSizeOffsetX = 0;
    float boundsPlaneSizeOffsetY = 0;
    float cameraRotateY = 0;
};

/// What a variant of a room has in place of the room's own data.
class ExpansionRoomVariantMessage : public ProtobufMessage {
    RECORD(ExpansionRoomVariantMessage);

    OrderedMap<int64_t, Ptr<CellMessage>> cells;
    OrderedMap<int64_t, std::vector<Ptr<ConversationMessage>>> cellConversations;
};

/// The bulk of a room's content, which is decoded only when the room is needed.
class ExpansionRoomMessage : public ProtobufMessage {
    RECORD(ExpansionRoomMessage);

    OrderedMap<int64_t, Ptr<CellMessage>> cells;
    OrderedMap<int64_t, std::vector<Ptr<ConversationMessage>>> cellConversations;
    OrderedMap<std::string, Ptr<LocalizableStringMessage>> strings;
    OrderedMap<int, Ptr<ExpansionRoomVariantMessage>> variants;
    Ptr<PortraitCameraOverrideMessage> portraitCameraOverride;
};

} // namespace velmora

#pragma once

#include "engine/core/Math.h"
#include "engine/core/NamedEnum.h"

namespace velmora {

NAMED_ENUM(RoomOverrideState, Unreviewed, Complete, Broken);
NAMED_ENUM(TemplateCamera, iPhone, iPad);

/// A room's adjustment of the portrait camera, from its room data. Each value at its neutral setting means that the
/// room leaves that part of the camera alone.
struct RoomOverride {
    struct BoundsPlane {
        float sizeOffsetX = 0;
        float sizeOffsetY = 0;
    };

    bool ProvidesFix() const {
        return fov > 0 || glm::length(cameraOffset) > 0 || minDragLerp > 0 || maxDragLerp < 1 || cellPlaneDistance > 0;
    }

    int64_t id = 0;
    float fov = 0;
    Vec3 cameraOffset;
    float minDragLerp = 0;
    float maxDragLerp = 1;
    RoomOverrideState state = RoomOverrideState::Unreviewed;
    TemplateCamera templateCamera = TemplateCamera::iPhone;
    float cellPlaneDistance = 0;
    BoundsPlane boundsPlane;
    float cameraRotateY = 0;
    int64_t utcTime = 0;
    std::string user;
};

} // namespace velmora

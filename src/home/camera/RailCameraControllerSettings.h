#pragma once

#include "engine/assets/DataAsset.h"

namespace velmora {

/// How the rail camera answers the player: one shared asset, "portraitmode/RailCameraControllerSettings".
class RailCameraControllerSettings : public DataAsset {
    DESCRIBED(RailCameraControllerSettings, DataAsset)

public:
    /// The asset, loaded on first use; the defaults while it cannot be loaded.
    static const RailCameraControllerSettings& Instance();

    float minimumFov = 45;
    float rotateToPanPercentage = 0.75f;
    float panSpeed = 0.2f;
    float cameraRotateHardness = 15;
    float zoomSensitivity = 40;
    /// The field of view shrinks by this share at full zoom, so it must stay below 1.
    float maxZoom = 20;
    int ctaFadeBuffer = 40;
    float splitObjectScreenRatioCutoff = 0.3f;
    bool overridesEnabled = false;
};

} // namespace velmora

/*
 * Gives the rail camera its shared tuning values, loaded from one asset on demand. The asset is
 * kept in a global once it loads, with built-in defaults until then. A failed load leaves the
 * global empty, so the next call tries again.
 */
#include "home/camera/RailCameraControllerSettings.h"

#include "engine/assets/Assets.h"
#include "engine/core/Global.h"

namespace velmora {

namespace {

constexpr std::string_view kAssetPath = "portraitmode/RailCameraControllerSettings";

struct Loaded {
    Ptr<RailCameraControllerSettings> asset;
    RailCameraControllerSettings defaults;
};

Global<Loaded> loaded;

} // namespace

const RailCameraControllerSettings& RailCameraControllerSettings::Instance() {
    if (!loaded->asset) {
        loaded->asset = Assets::Load<DataAsset>(kAssetPath).As<RailCameraControllerSettings>();
    }
    // A reference taken before the load succeeds stays on the defaults, so ask again rather than
    // keep it.
    return loaded->asset ? *loaded->asset : loaded->defaults;
}

DESCRIBE(RailCameraControllerSettings) {
    OPTIONAL_FIELD(minimumFov);
    OPTIONAL_FIELD(rotateToPanPercentage);
    OPTIONAL_FIELD(panSpeed);
    OPTIONAL_FIELD(cameraRotateHardness);
    OPTIONAL_FIELD(zoomSensitivity);
    OPTIONAL_FIELD(maxZoom);
    OPTIONAL_FIELD(ctaFadeBuffer);
    OPTIONAL_FIELD(splitObjectScreenRatioCutoff);
    OPTIONAL_FIELD(overridesEnabled);
}

} // namespace velmora

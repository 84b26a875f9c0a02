#pragma once

#include "engine/core/Ref.h"

namespace velmora {

class RenderTexture;

/// What the shadow-map and light-map cameras share.
namespace MapCameras {

/// The side of the map: from the performance mode when the renderer has settings, else by the device's quality.
int MapSize(bool shadow);
/// A 16 by 16 depth texture, cleared, that stands in for a map while it is off.
Ptr<RenderTexture> EmptyTexture(const std::string& name);
/// The mask less the layers that the render settings keep out of the maps.
uint32_t MaskWithoutExclusions(uint32_t mask);

} // namespace MapCameras

} // namespace velmora

#pragma once

#include "engine/core/NamedEnum.h"

#include <string_view>

namespace velmora {

/// Back to front. A layer's id is its value, so "Default" is 0.
NAMED_ENUM(SortingLayer, Background = -1, Default = 0, Trapped, Wall, Particles, WorldMapRegion, UI, UIDialog,
           UIDialog02, UnboundedParticles, Overlay);

/// Ignores case and spaces, so "UI Dialog 02" is found. An unknown name is logged and gives the default layer.
SortingLayer SortingLayerNamed(std::string_view name);

} // namespace velmora

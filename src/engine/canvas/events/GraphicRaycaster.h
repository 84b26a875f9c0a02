#pragma once

#include "engine/canvas/events/PointerEvents.h"

namespace velmora {

/// Appends the canvas objects that take the pointer at a screen point. Those of one canvas come front-most first.
void RaycastGraphics(Vec2 screenPoint, std::vector<RaycastResult>& results);

} // namespace velmora

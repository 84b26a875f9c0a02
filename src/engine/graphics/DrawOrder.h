#pragma once

#include <vector>

namespace velmora {

class Camera;
class Renderer;

/// The renderers that a camera sees, or the overlays when it is null, in the order in which they are drawn.
std::vector<Renderer*> RenderersInDrawOrder(const Camera* camera);

} // namespace velmora

#pragma once

#include <string>
#include <vector>

namespace velmora {

class Camera;
template <class T>
class Ref;

/// What the home asks of the room renderer.
// TODO(render): these forward to the render system once it is in; until then the renderer draws every frame, so
// there is nothing to wake, convert or attach.
namespace RenderHooks {

inline void RestartAutoPause() {}
inline void ConvertSceneToRenderSystem() {}
inline void GenerateDepthReplacementObjects(const std::vector<std::string>& /*names*/) {}
inline void AttachCamera(const Ref<Camera>& /*camera*/) {}

} // namespace RenderHooks

} // namespace velmora

#pragma once

#include "engine/core/Ref.h"

#include <string>

namespace velmora {

class GameObject;
class Renderer;

/// Puts packaged materials on renderers. Whatever is missing is logged as a warning.
namespace MaterialLoader {

/// A material that does not load leaves the renderer without one.
void LoadMaterialOnObjectWithRenderer(const Ref<GameObject>& onObject, const std::string& materialName,
                                      const Ref<Renderer>& meshRenderer);
/// The child is found by its path or, with `searchRecursively`, by its name at any depth.
void LoadMaterialOnChild(const Ref<GameObject>& parent, const std::string& childName, const std::string& materialName,
                         bool searchRecursively);

} // namespace MaterialLoader

} // namespace velmora

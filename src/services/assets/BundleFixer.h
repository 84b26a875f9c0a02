#pragma once

#include "engine/core/Object.h"

#include <span>
#include <string_view>

namespace velmora {

class Material;
class Shader;

/// Binds the materials and shaders that come from a room's bundle to the shaders that the game itself has, by name:
/// a bundle's copy of a shader is not the one the game draws with.
namespace BundleFixer {

/// The furniture shader of an older generation, for bundles that still name it.
inline constexpr std::string_view kLegacyFurnitureShader = "Legacy Furniture/201906 Legacy Furniture Standard";

/// Nothing for no material or one without a shader. A shader that the game lacks leaves the material as it was, with
/// a warning; a furniture shader falls back to its older generation first. The render queue stays as it was.
void RefreshMaterial(const Ptr<Material>& material);
void RefreshMaterials(std::span<const Ptr<Material>> materials);
/// Nothing for none; a shader that the game lacks becomes none, with a warning.
void RefreshShader(Ptr<Shader>& shader);

} // namespace BundleFixer

} // namespace velmora

/*
 * Looks up the game's own shader by the name of the one a bundle brought along and puts it in
 * place. RefreshMaterials applies RefreshMaterial to each entry, so one that cannot be resolved
 * does not stop the rest.
 */
#include "services/assets/BundleFixer.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Shader.h"

namespace velmora::BundleFixer {

namespace {

constexpr std::string_view kFurnitureShader = "Furniture Standard";

} // namespace

void RefreshMaterial(const Ptr<Material>& material) {
    if (!material || !material->shader) {
        return;
    }
    const std::string name = material->shader->Name();
    Ptr<Shader> found = Shader::Find(name);
    // Only the matching part of the name is replaced: exactly "Furniture Standard" becomes
    // kLegacyFurnitureShader, and text around it would stay.
    if (!found && name.find(kFurnitureShader) != std::string::npos) {
        found = Shader::Find(ReplaceAll(name, kFurnitureShader, kLegacyFurnitureShader));
    }
    if (!found) {
        Log::Warning("unable to refresh shader: {0} in material {1}", name, material->Name());
        return;
    }
    // The material keeps its render queue: a shader here carries none of its own.
    material->shader = std::move(found);
}

void RefreshMaterials(std::span<const Ptr<Material>> materials) {
    for (const Ptr<Material>& material : materials) {
        RefreshMaterial(material);
    }
}

void RefreshShader(Ptr<Shader>& shader) {
    if (!shader) {
        return;
    }
    // Read first, since the lookup overwrites the shader and the warning still needs its name.
    const std::string name = shader->Name();
    shader = Shader::Find(name);
    if (!shader) {
        Log::Warning(Concat("Unable to refresh shader: ", name));
    }
}

} // namespace velmora::BundleFixer

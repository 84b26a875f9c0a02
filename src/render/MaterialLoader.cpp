/*
 * Loads a material by name and sets it as the shared material of a renderer, either one handed in
 * or the MeshRenderer of a child looked up by name. The child route ends in the direct one and so
 * relies on its null checks. Nothing is returned: a caller learns of a missing object, renderer or
 * material from the log alone.
 */
#include "render/MaterialLoader.h"

#include "core/extensions/GameObjectExtensions.h"
#include "engine/assets/Assets.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/scene/GameObject.h"

namespace velmora {

namespace {

Ref<GameObject> FindChild(const Ref<GameObject>& parent, const std::string& name, bool searchRecursively) {
    if (searchRecursively) {
        return FindRecursively(parent, name);
    }
    const Ref<Transform> child = parent->GetTransform()->Find(name);
    return child ? child->GetGameObject() : nullptr;
}

} // namespace

void MaterialLoader::LoadMaterialOnObjectWithRenderer(const Ref<GameObject>& onObject, const std::string& materialName,
                                                      const Ref<Renderer>& meshRenderer) {
    if (!meshRenderer) {
        Log::Warning("LoadMaterialOnObjectWithRenderer called on a NULL MeshRenderer");
        return;
    }
    // The object only lends its name to the warning below, yet a null one stops the material from
    // being set.
    if (!onObject) {
        Log::Warning("LoadMaterialOnObjectWithRenderer called on a NULL onObject");
        return;
    }
    const Ptr<Material> material = Assets::Load<Material>(materialName);
    // There is no return here: a null material goes on to the renderer and replaces what it had.
    if (!material) {
        Log::Warning("LoadMaterialOnObjectWithRenderer loaded a NULL material: {0} on {1}", materialName,
                     onObject->Name());
    }
    meshRenderer->SetSharedMaterial(material);
}

void MaterialLoader::LoadMaterialOnChild(const Ref<GameObject>& parent, const std::string& childName,
                                         const std::string& materialName, bool searchRecursively) {
    if (!parent) {
        Log::Warning("LoadMaterialOnChild called on a NULL Game Object");
        return;
    }
    const Ref<GameObject> child = FindChild(parent, childName, searchRecursively);
    if (!child) {
        Log::Warning(Concat("LoadMaterialOnChild could not find child $", childName));
        return;
    }
    LoadMaterialOnObjectWithRenderer(child, materialName, child->GetComponent<MeshRenderer>());
}

} // namespace velmora

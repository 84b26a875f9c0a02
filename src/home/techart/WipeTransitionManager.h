#pragma once

#include "engine/scene/Component.h"

namespace velmora {

class Material;
class RawImage;
class RenderTexture;

/// Sits on the wipe mesh of a wall or floor cell, in front of the finish, and holds the materials of the cell's
/// options by option number. The cell runs the wipe: the mesh shows the finish that was there and wipes it away.
class WipeTransitionManager : public Component {
    DESCRIBED(WipeTransitionManager, Component)

public:
    /// "_Wipe" at rest: nothing of the old finish is left.
    static constexpr float kRestingWipe = -3;

    /// The material of the renderer on this object, looked up once.
    Ptr<Material> WipeMaterial();
    /// Once: every material comes to rest, and the mesh's width along u is measured.
    void Setup();
    /// The materials of the active meshes of the cell, in the order of the hierarchy.
    void GoFindMaterials();
    void RefreshShaders();

    std::vector<Ptr<Material>> wipeMaterials;
    float uvRange = 0;
    bool isInitialized = false;
    bool FindMaterials = false;

private:
    void Awake() override;

    Ptr<Material> _cachedMaterial;
};

/// A still picture of what the home camera sees, shown while a transition covers the screen; black without a camera.
class RawImageSnapshot : public Component {
    DESCRIBED(RawImageSnapshot, Component)

private:
    void OnEnable() override;
    void OnDisable() override;

    Ref<RawImage> _image;
    Ptr<RenderTexture> _renderTexture;
};

} // namespace velmora

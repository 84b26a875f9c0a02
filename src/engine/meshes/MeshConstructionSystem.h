#pragma once

#include "engine/scene/Component.h"

namespace velmora {

class Camera;
class MeshBlueprintMaker;

/// The registry of the blueprint makers that are enabled while a scene is baked, made on first use.
class MeshConstructionSystem : public Component {
    DESCRIBED(MeshConstructionSystem, Component)

public:
    static constexpr int MaxLODS = 4;

    /// Finds the active one, or makes one on an object of its own that outlives scene loads.
    static Ref<MeshConstructionSystem> Instance();
    /// Never makes one.
    static bool HasInstance();

    void Register(MeshBlueprintMaker* maker);
    void Unregister(MeshBlueprintMaker* maker);
    const std::vector<Ref<MeshBlueprintMaker>>& Nodes() const { return _nodes; }

    /// Makes every maker of the active scene again, inactive ones too.
    void ReconstructAll();
    /// Asks each enabled maker, those of the list when it has any, to draw its preview for the camera. Returns at
    /// once in play, which is why no camera's step before culling calls it.
    void Draw(const Camera& camera);

    int ForceLayer() const { return _forceLayer; }
    void SetForceLayer(int layer) { _forceLayer = layer; }
    std::vector<Ref<MeshBlueprintMaker>>& IncludeRenderList() { return _includeRenderList; }
    bool DisableRendering() const { return _disableRendering; }
    void SetDisableRendering(bool disable) { _disableRendering = disable; }

    void Awake() override;
    void OnDestroy() override;

private:
    int _forceLayer = -1;
    std::vector<Ref<MeshBlueprintMaker>> _includeRenderList;
    bool _disableRendering = false;
    std::vector<Ref<MeshBlueprintMaker>> _nodes;
};

} // namespace velmora

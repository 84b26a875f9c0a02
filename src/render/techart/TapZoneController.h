#pragma once

#include "engine/scene/Component.h"

namespace velmora {

class Material;
class Mesh;
class Template;

/// Chooses, for every tap zone of its room, the legacy look (the authored quad or elbow, dotted, framed by corner and
/// edge pieces) or the new one (a procedural square, rounded square or disc that is also the zone's collider), and
/// holds their materials. One a room scene.
class TapZoneController : public Component {
    DESCRIBED(TapZoneController, Component)

public:
    /// The master switch: while off, nothing here or in the cells' tap areas does anything.
    static bool tapZonesEnabled;

    static constexpr std::string_view kCornerObjectPath = "Assets/TechArt/Assets/tapZone_corner_geo.fbx";
    static constexpr std::string_view kBorderObjectPath = "Assets/TechArt/Assets/tapZone_border_geo.fbx";
    static constexpr std::string_view kLegacyMeshQuadPath = "Assets/TechArt/Assets/tapZone_quad_geo.fbx";
    static constexpr std::string_view kLegacyMeshElbowPath = "Assets/TechArt/Assets/tapZone_elbow_geo.fbx";

    /// Initialises every subject below the root of this object, active ones only, depth first.
    void InitializeSubjects();

    const Ptr<Material>& NewMaterial();
    const Ptr<Material>& LegacyMaterial();
    const Ptr<Material>& BorderCornerMaterial();
    const Ptr<Material>& BorderEdgeMaterial();
    const Ptr<Material>& useMaterial() { return isLegacy ? LegacyMaterial() : NewMaterial(); }

    void Awake() override;

    bool isLegacy = true;
    float controllerCornerRoundness = 0.125f;
    int controllerCornerVertexCount = 5;
    Ptr<Mesh> legacyMeshQuad;
    Ptr<Mesh> legacyMeshElbow;
    Ptr<Template> cornerObject;
    float cornerScale = 2;
    Ptr<Template> borderObject;
    float borderScale = 2;

private:
    struct CachedMaterial {
        Ptr<Material> material;
        bool loaded = false;
    };
    static const Ptr<Material>& Cached(CachedMaterial& cache, std::string_view path);

    CachedMaterial _newMaterial;
    CachedMaterial _legacyMaterial;
    CachedMaterial _borderCornerMaterial;
    CachedMaterial _borderEdgeMaterial;
};

} // namespace velmora

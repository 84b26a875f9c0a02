#pragma once

#include "engine/scene/Component.h"

namespace velmora {

class MeshRenderer;
class Mesh;

/// Switches the impact waves on while one of its gizmo objects is shown.
class ImpactPositionController : public Component {
    DESCRIBED(ImpactPositionController, Component)

public:
    static constexpr std::string_view kKeyword = "ENABLEIMPACTWAVES_ON";

    void ActiveCheck();
    void SetGlobalKeywords(bool enable);

    std::vector<Ref<GameObject>> impactGizmos;
    bool shouldEnable = false;
    bool lastEnable = false;

protected:
    void Start() override { ActiveCheck(); }
    void Update() override;
};

/// Gives the window light the colour of the window option that is shown, on a cell with window options.
class WindowLightOverride : public Component {
    DESCRIBED(WindowLightOverride, Component)

public:
    static constexpr std::string_view kLightMapColor = "_LightMapColor";

    void SetUpVariables();
    void UpdateColor();

    Color ColorOne;
    Color ColorTwo;
    Color ColorThree;
    Color ColorOld;
    Ref<Transform> OptionOld;
    Ref<Transform> OptionOne;
    Ref<Transform> OptionTwo;
    Ref<Transform> OptionThree;

protected:
    void Awake() override { SetUpVariables(); }
};

/// Makes its parent's mesh look rounded: the normals of the vertices within its radius point away from its centre.
class SpherizeNormals : public Component {
    DESCRIBED(SpherizeNormals, Component)

public:
    /// Gives every target back the mesh it had, then remembers them again.
    void Reset();
    void RecordOriginalMeshInformation();
    /// The bent copy of the target's mesh.
    void SetMeshNormals(size_t target);
    static Ptr<Mesh> CopyMesh(const Mesh& mesh);
    const std::vector<Ref<MeshRenderer>>& GetMeshFilters() const { return targetMeshFilters; }

    std::vector<Ref<MeshRenderer>> additionalTargets;
    bool drawGizmos = false;

    std::vector<Ref<MeshRenderer>> targetMeshFilters;
    Ref<Transform> targetTransform;
    float scaledRadius = 0;
    Vec3 spherizeCenterWorldSpace;
    std::map<size_t, Ptr<Mesh>> originalMeshFilterMeshes;

protected:
    void OnEnable() override { RecordOriginalMeshInformation(); }
    void OnDisable() override;
    void Update() override;
};

/// Authoring data kept in room scenes; nothing acts on them at run time.
class SpherizeNormals2 : public Component {
    DESCRIBED(SpherizeNormals2, Component)

public:
    float strength = 1;
    std::vector<Ref<MeshRenderer>> targetMeshes;
    bool _isDirty = false;
};

class SetupBRDFRecolor : public Component {
    DESCRIBED(SetupBRDFRecolor, Component)

public:
    std::string mulProperty = "_BRDFmulMap";
    std::string addProperty = "_BRDFaddMap";
    std::string mulBRDFPath = "Assets/TechArt/TexMat/BRDF_fullValueRange_tex.png";
    std::string addBRDFPath = "Assets/TechArt/TexMat/BRDF_add_generic_tex.png";
};

/// Shows the lights' reach while a room is authored; it draws nothing in play.
class lightDistanceGizmo : public Component {
    DESCRIBED(lightDistanceGizmo, Component)

public:
    bool drawLightGizmos = true;
    bool drawCCGizmo = false;
    bool drawSolidMesh = false;
};

} // namespace velmora

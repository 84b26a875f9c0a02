#pragma once

#include "engine/scene/Component.h"

namespace velmora {

/// The room's key light, as shader values: its direction (towards the light), its position, how far it reaches and
/// how it fades on the way. The room shaders light everything from these instead of from engine lights.
class RotationVector : public Component {
    DESCRIBED(RotationVector, Component)

public:
    /// Under the component's own names.
    void SetGlobalShaderVariables();
    void SetGlobalShaderVariablesOverrideNames(const std::string& directionName, const std::string& positionName,
                                               const std::string& distanceName, const std::string& gammaName);
    void RefreshBRDF() { SetGlobalShaderVariables(); }

    float lightDistance = 20;
    float lightGamma = 0.5f;
    std::string overrideDirectionName = "_VxLightDirection";
    std::string overridePositionName = "_VxLightPosition";
    std::string overrideDistanceName = "_VxLightDistance";
    std::string overrideGammaName = "_VxLightGamma";
    bool drawGizmos = true;
    bool drawSolidMesh = false;
    float arrowScale = 1;

protected:
    void Start() override { SetGlobalShaderVariables(); }
};

/// The same light under the names that a furniture thumbnail is lit by.
class rotationVectorGizmoDIY : public RotationVector {
    DESCRIBED(rotationVectorGizmoDIY, RotationVector)

public:
    rotationVectorGizmoDIY();
};

/// A light that has a position but no direction.
class PointVectorGizmo : public Component {
    DESCRIBED(PointVectorGizmo, Component)

public:
    void SetGlobalShaderVariables();

    float lightDistance = 20;
    float lightGamma = 0.5f;
    std::string overridePositionName = "_VxLightPosition";
    std::string overrideDistanceName = "_VxLightDistance";
    std::string overrideGammaName = "_VxLightGamma";
    bool setAsSecondaryLight = false;
    bool drawGizmos = true;
    bool drawSolidMesh = false;
    float arrowScale = 1;

protected:
    void Start() override { SetGlobalShaderVariables(); }
};

/// Where the light on the characters comes from, kept up to date every frame.
class avatarLightDirectionGizmo : public Component {
    DESCRIBED(avatarLightDirectionGizmo, Component)

public:
    void SetGlobalShaderVariables();

    std::string overridePositionName = "_AvatarLightPosition";
    bool drawGizmos = true;

protected:
    void Start() override { SetGlobalShaderVariables(); }
    void Update() override { SetGlobalShaderVariables(); }
};

/// Any named point of the room that a shader reads, as "_" followed by its name.
class WorldPositionGizmo : public Component {
    DESCRIBED(WorldPositionGizmo, Component)

public:
    void SetGlobalVariables();

    std::string globalName = "NewWorldPosition";
    bool drawGizmo = true;
    float gizmoSize = 0.5f;

protected:
    void Awake() override { SetGlobalVariables(); }
    void Update() override;
};

/// Where the impact waves of a placement spread from.
class ImpactPositionGizmo : public Component {
    DESCRIBED(ImpactPositionGizmo, Component)

public:
    void SetGlobalShaderVariable();

    std::string overridePositionVariable = "_ImpactPosition";
    Color gizmoColor{0.1f, 0, 1, 0.6f};
    bool drawGizmos = true;
    Vec3 splashPosition;

protected:
    void Start() override { SetGlobalShaderVariable(); }
    void Update() override { SetGlobalShaderVariable(); }
};

} // namespace velmora

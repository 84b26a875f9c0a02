/*
 * Publishes the positions of scene objects, and for some of them a direction, reach and falloff,
 * as global shader values. Each component reads its own transform and writes under names held in
 * its string fields, so a name can be changed without touching the code. A global has one value
 * per name, so when two components share a name the last write wins. Some publish once when they
 * start, and others follow their transform from frame to frame.
 */
#include "render/techart/LightVectors.h"

#include "engine/graphics/Shader.h"
#include "engine/scene/Transform.h"

namespace velmora {
namespace {

void PublishPoint(std::string_view name, Vec3 point) {
    // The fourth component is 0 for directions and positions alike, so a shader can't tell them
    // apart by w.
    Shader::Globals().SetVector(name, Vec4(point, 0));
}

} // namespace

void RotationVector::SetGlobalShaderVariables() {
    SetGlobalShaderVariablesOverrideNames(overrideDirectionName, overridePositionName, overrideDistanceName,
                                          overrideGammaName);
}

void RotationVector::SetGlobalShaderVariablesOverrideNames(const std::string& directionName,
                                                           const std::string& positionName,
                                                           const std::string& distanceName,
                                                           const std::string& gammaName) {
    // Forward is the way the light shines; negated, it points from the lit surface back to the
    // light.
    PublishPoint(directionName, -GetTransform()->Forward());
    PublishPoint(positionName, GetTransform()->Position());
    Shader::Globals().SetFloat(distanceName, lightDistance);
    Shader::Globals().SetFloat(gammaName, lightGamma);
}

// The base's member defaults are set before this body runs, so these names replace them. The
// inherited Start then publishes under the new names, which leaves the values under the base's
// default names untouched.
rotationVectorGizmoDIY::rotationVectorGizmoDIY() {
    overrideDirectionName = "_VxLightDirectionDIY";
    overridePositionName = "_VxLightPositionDIY";
    overrideDistanceName = "_VxLightDistanceDIY";
    overrideGammaName = "_VxLightGammaDIY";
}

// Writes no direction. The default names are the same as those of RotationVector, so with both in
// a scene the position, distance and gamma come from whichever published last.
void PointVectorGizmo::SetGlobalShaderVariables() {
    PublishPoint(overridePositionName, GetTransform()->Position());
    Shader::Globals().SetFloat(overrideDistanceName, lightDistance);
    Shader::Globals().SetFloat(overrideGammaName, lightGamma);
}

void avatarLightDirectionGizmo::SetGlobalShaderVariables() {
    PublishPoint(overridePositionName, GetTransform()->Position());
}

void WorldPositionGizmo::SetGlobalVariables() {
    // The default name NewWorldPosition is published as _NewWorldPosition.
    PublishPoint(Concat("_", globalName), GetTransform()->Position());
}

void WorldPositionGizmo::Update() {
    // The value is sent again only after the transform has changed, and clearing the flag is what
    // stops it from being sent every frame. A new globalName set at run time is therefore not
    // published until the object next moves.
    if (GetTransform()->HasChanged()) {
        SetGlobalVariables();
        GetTransform()->SetHasChanged(false);
    }
}

void ImpactPositionGizmo::SetGlobalShaderVariable() {
    PublishPoint(overridePositionVariable, GetTransform()->Position());
}

// Expands inside a DESCRIBE block, so a class that uses it must declare all five fields under
// these names. The last entry has no semicolon because the place of use supplies it.
#define LIGHT_FIELDS                                                                                                   \
    OPTIONAL_FIELD(lightDistance);                                                                                     \
    OPTIONAL_FIELD(lightGamma);                                                                                        \
    OPTIONAL_FIELD(drawGizmos);                                                                                        \
    OPTIONAL_FIELD(drawSolidMesh);                                                                                     \
    OPTIONAL_FIELD(arrowScale)

DESCRIBE(RotationVector) {
    LIGHT_FIELDS;
    OPTIONAL_FIELD(overrideDirectionName);
    OPTIONAL_FIELD(overridePositionName);
    OPTIONAL_FIELD(overrideDistanceName);
    OPTIONAL_FIELD(overrideGammaName);
    HANDLER(RefreshBRDF);
}

DESCRIBE(rotationVectorGizmoDIY) {}

DESCRIBE(PointVectorGizmo) {
    LIGHT_FIELDS;
    OPTIONAL_FIELD(overridePositionName);
    OPTIONAL_FIELD(overrideDistanceName);
    OPTIONAL_FIELD(overrideGammaName);
    OPTIONAL_FIELD(setAsSecondaryLight);
}

DESCRIBE(avatarLightDirectionGizmo) {
    OPTIONAL_FIELD(overridePositionName);
    OPTIONAL_FIELD(drawGizmos);
}

DESCRIBE(WorldPositionGizmo) {
    OPTIONAL_FIELD(globalName);
    OPTIONAL_FIELD(drawGizmo);
    OPTIONAL_FIELD(gizmoSize);
}

DESCRIBE(ImpactPositionGizmo) {
    OPTIONAL_FIELD(overridePositionVariable);
    OPTIONAL_FIELD(gizmoColor);
    OPTIONAL_FIELD(drawGizmos);
    OPTIONAL_FIELD(splashPosition);
}

} // namespace velmora

/*
 * Draws a sky dome, a sun disk, a stack of cloud shells and a haze layer for each camera about to
 * be culled. UpdateProperties works out the spacing, the sun's place and the materials, and
 * DrawCloudDome draws from these stored results whenever the render system raises onPreCull. The
 * object's rotation and scale are read at each draw, but its position is stored, so a moved dome
 * needs another UpdateProperties. The light's direction comes from a global shader vector.
 */
#include "render/pipeline/CloudDome.h"

#include "core/extensions/GameObjectExtensions.h"
#include "engine/assets/Assets.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/Shader.h"
#include "engine/meshes/Matrix4x4Utils.h"
#include "engine/physics/MeshCollider.h"
#include "engine/scene/GameObject.h"
#include "render/pipeline/RenderSystem.h"
#include "render/pipeline/RoomMapCameras.h"

namespace velmora {

namespace {

// The length of the ray that looks for the sun's place, in world units. A dome surface further
// away than this is not found.
constexpr float kSunDiskReach = 100;
// A light vector no longer than this counts as no direction, since normalizing a zero vector would
// divide by zero.
constexpr float kSmallestDirection = 1e-5f;
// How many shell spacings the sky is raised when a sun disk is drawn too, instead of one.
constexpr float kSkyLiftWithSun = 4;
constexpr float kSpeedShare = 0.5f;

constexpr std::string_view kMainTex = "_MainTex";
constexpr std::string_view kMainTexST = "_MainTex_ST";
constexpr std::string_view kLightDirectionVector = "_LightDirectionVector";
constexpr std::string_view kKeyVector = "_KeyVector";

/// The shader of the field, or the one of that name when the field is empty.
Ptr<Shader> ShaderOf(const Ptr<Shader>& shader, const std::string& name) {
    return shader ? shader : Assets::Load<Shader>(name);
}

} // namespace

// The handler is bound once and kept, so that OnDisable takes off the same one that OnEnable
// added.
CloudDome::CloudDome() : _preCull(Bind(this, &CloudDome::DrawCloudDome)) {}

// Read afresh at each call, so it follows the light. It points the way the light travels: the sun
// is looked for in the opposite direction.
Vec3 CloudDome::lightDirectionVector() {
    return Vec3(Shader::Globals().GetVector(kKeyVector));
}

// The shaders have to be there before UpdateProperties, because a material takes its shader only
// when it is made.
void CloudDome::OnEnable() {
    initializedWarningDisplayed = false;
    skyShader = ShaderOf(skyShader, skyShaderName);
    sunDiskShader = ShaderOf(sunDiskShader, sunDiskShaderName);
    cloudShader = ShaderOf(cloudShader, cloudShaderName);
    hazeShader = ShaderOf(hazeShader, hazeShaderName);
    UpdateProperties();
    RenderSystem::Instance().onPreCull += _preCull;
    GetGameObject()->SetTag(std::string(kDoNotBatchTag));
}

// Only the cloud layers are dropped. The sky, sun and haze materials stay and are used again when
// the dome is next enabled, while the layers are built anew by UpdateProperties.
void CloudDome::OnDisable() {
    RenderSystem::Instance().onPreCull -= _preCull;
    cloudDomeLayerInfoList.clear();
}

// To be called again after a change to the mesh, the stack, the curves of the layers or the
// object's position.
void CloudDome::UpdateProperties() {
    sunDiskPosition = GetDomeLightVectorHitPoint(kSunDiskReach);
    // A stack of no shells has no spacing; the stored 0 would otherwise divide by zero.
    offset = stackSize > 0 ? stackSpace / static_cast<float>(stackSize) : 0;
    startPosition = GetTransform()->Position();
    // Must be set before GetCloudDomeInfo, which does nothing while it is false.
    initialized = static_cast<bool>(domeMesh);
    if (!initialized) {
        return;
    }
    GetCloudDomeInfo();
    for (CloudDomeLayerInfo& info : cloudDomeLayerInfoList) {
        if (info.instancedMaterial) {
            SetMaterialProperties(*info.instancedMaterial, LayerType::Cloud);
        }
    }
    // The sky, sun and haze materials are made only for parts that are switched on at this moment,
    // so a part switched on later needs another call before it has one.
    if (drawSky) {
        SetMaterialProperties(InstanceFor(_skyMaterialInstance, skyShader), LayerType::Sky);
    }
    if (drawSunDisk) {
        SetMaterialProperties(InstanceFor(_sunDiskMaterialInstance, sunDiskShader), LayerType::SunDisk);
    }
    if (drawHaze) {
        SetMaterialProperties(InstanceFor(_hazeMaterialInstance, hazeShader), LayerType::Haze);
    }
}

void CloudDome::GetCloudDomeInfo() {
    if (!initialized) {
        return;
    }
    cloudDomeLayerInfoList.clear();
    cloudDomeLayerInfoList.push_back(NewCloudDomeLayerInfoByHeight(1));
    if (stackSize < 2) {
        return;
    }
    const float step = std::clamp(1.f / static_cast<float>(stackSize - 1), 0.f, 1.f);
    if (step <= 0) {
        return;
    }
    for (float height = 1 - step; height > 0; height -= step) {
        cloudDomeLayerInfoList.push_back(NewCloudDomeLayerInfoByHeight(height));
    }
    // Added apart from the loop, so that the lowest height is exactly 0 whatever rounding the
    // subtractions leave.
    cloudDomeLayerInfoList.push_back(NewCloudDomeLayerInfoByHeight(0));
}

// Each layer has a material of its own, since its height and factors are set on it. Without a
// cloud shader the layer is still returned, but with no material, and the draw passes over it.
CloudDomeLayerInfo CloudDome::NewCloudDomeLayerInfoByHeight(float height) {
    CloudDomeLayerInfo info;
    if (!cloudShader) {
        Log::Error("No cloudShader!");
    } else {
        info.instancedMaterial = New<Material>();
        info.instancedMaterial->shader = cloudShader;
        info.instancedMaterial->blend = BlendMode::Normal;
        // Both faces are drawn, so a shell also shows from inside the dome.
        info.instancedMaterial->cull = CullMode::Off;
        SetMaterialProperties(*info.instancedMaterial, LayerType::Cloud);
    }
    info.normalizedHeight = height;
    info.opacityFactor = opacityCurve.Evaluate(height);
    info.gammaFactor1 = gammaCurve1.Evaluate(height);
    info.gammaFactor2 = gammaCurve2.Evaluate(height);
    return info;
}

Material& CloudDome::SetMaterialProperties(Material& material, LayerType type) {
    const Vec3 light = lightDirectionVector();
    switch (type) {
    case LayerType::Sky: material.SetVector(kLightDirectionVector, Vec4(light, 0)); break;
    case LayerType::SunDisk:
        material.SetVector(kLightDirectionVector, Vec4(light, 0));
        material.SetVector("_SunDiskLevels", CurveToLevels(sunDiskLevelsCurve));
        break;
    case LayerType::Cloud:
        // An empty texture field sets nothing, so the material keeps the texture and tiling it
        // had.
        if (cloudTexture1) {
            material.SetTexture(kMainTex, cloudTexture1);
            material.SetVector(kMainTexST, Vec4(cloudTexture1Tiling, 0, 0));
        }
        if (cloudTexture2) {
            material.SetTexture("_CloudTex", cloudTexture2);
            material.SetVector("_CloudTex_ST", Vec4(cloudTexture2Tiling, 0, 0));
        }
        material.SetColor("_CloudColor", cloudColor);
        // Crossed on purpose: the shaders were tuned with each scale taking the other field.
        material.SetFloat("_Scale1", textureScaleMax - scale2);
        // With a textureScaleMax of 10, a scale1 of 3 and a scale2 of 4, `_Scale1` becomes 6 and
        // `_Scale2` 7: a larger field gives a smaller number in the shader.
        material.SetFloat("_Scale2", textureScaleMax - scale1);
        material.SetFloat("_Coverage", coverage);
        material.SetFloat("_CloudDensity", cloudDensity);
        material.SetFloat("_SpeedPositive", speedPositive * kSpeedShare);
        material.SetFloat("_SpeedNegative", speedNegative * kSpeedShare);
        material.SetFloat("_SkyColorStrength", skyColorStrength);
        material.SetFloat("_GroundColorStrength", groundColorStrength);
        material.SetColor("_GroundColor", groundColor);
        material.SetVector("_CloudFalloffLevels", CurveToLevels(cloudFalloffCurve));
        break;
    case LayerType::Haze:
        material.SetColor("_HazeColor", hazeColor);
        material.SetVector("_HazeLevels", CurveToLevels(hazeLevelsCurve));
        break;
    default: Log::Warning("SetMaterialProperties called with invalid LayerType"); break;
    }
    return material;
}

// Finds where the sun stands on the dome: gives the object a mesh collider for the moment, casts a
// ray from the object's position against the light, and takes the point where it meets that
// collider. Without a usable light direction no ray is cast.
Vec3 CloudDome::GetDomeLightVectorHitPoint(float maxDistance) {
    const Ref<MeshCollider> collider = GetOrAddComponent<MeshCollider>(Ref<GameObject>(GetGameObject()));
    collider->SetSharedMesh(domeMesh);
    const Vec3 light = lightDirectionVector();
    const Vec3 towards = glm::length(light) > kSmallestDirection ? -glm::normalize(light) : Vec3();
    Vec3 hit;
    if (towards != Vec3()) {
        for (const RaycastHit& found : Physics::RaycastAll({GetTransform()->Position(), towards}, maxDistance)) {
            // The ray may also meet other colliders of the scene, which must not hold the sun.
            if (found.collider == collider) {
                hit = found.point;
                break;
            }
        }
    }
    // The collider goes at once, even one that the dome's object already carried.
    DestroyImmediate(Ref<Component>(collider));
    return hit;
}

// Runs for every camera that is culled, hence the flag that lets a warning through only once until
// the dome is enabled again.
void CloudDome::DrawCloudDome(Camera* camera) {
    if (!camera) {
        return;
    }
    // The camera that renders the shadow map gets no sky.
    if (const IShadowMapCamera* shadows = RenderSystem::Instance().GetShadowMapCamera();
        shadows && shadows->ShadowCamera().Get() == camera) {
        return;
    }
    if (!initialized) {
        if (!initializedWarningDisplayed) {
            Log::Warning("Cloud Dome is not initialized correctly and cannot draw!");
            initializedWarningDisplayed = true;
        }
        return;
    }
    // A missing cloud shader stops the sky, sun and haze as well, even with the clouds switched
    // off.
    if (!cloudShader) {
        if (!initializedWarningDisplayed) {
            Log::Warning("Cloud Dome cannot find the necessary shader and cannot draw!");
            initializedWarningDisplayed = true;
        }
        return;
    }
    const Quat rotation = GetTransform()->Rotation();
    const Vec3 scale = GetTransform()->LocalScale();
    if (drawSky) {
        // Keeps the sky behind the sun disk. With an offset of 0.2 it is raised by 0.8 when the
        // disk is drawn and by 0.2 otherwise.
        const float lift = drawSunDisk ? offset * kSkyLiftWithSun : offset;
        Draw(domeMesh, startPosition + kUp * lift, rotation, scale, _skyMaterialInstance, *camera);
    }
    if (drawSunDisk) {
        if (!_sunDiskMesh) {
            _sunDiskMesh = Mesh::Sphere();
        }
        // The stored point lies against the light's direction, so adding the light vector brings
        // the disk inwards from the dome, by two spacings for a vector of length 1. This shift
        // follows the light at once, but the point itself and the directions in the sky and sun
        // materials wait for UpdateProperties.
        Draw(_sunDiskMesh, sunDiskPosition + lightDirectionVector() * (2 * offset), Quat(), sunDiskAdjustedScale(),
             _sunDiskMaterialInstance, *camera);
    }
    if (drawClouds) {
        for (size_t i = 0; i < cloudDomeLayerInfoList.size(); ++i) {
            CloudDomeLayerInfo& info = cloudDomeLayerInfoList[i];
            if (!info.instancedMaterial) {
                continue;
            }
            info.instancedMaterial->SetFloat("_Height", info.normalizedHeight);
            info.instancedMaterial->SetFloat("_AlphaFactor", info.opacityFactor);
            info.instancedMaterial->SetFloat("_GammaFactor1", info.gammaFactor1);
            info.instancedMaterial->SetFloat("_GammaFactor2", info.gammaFactor2);
            // Set again at each draw, so changed cloud colours, speeds or coverage show without an
            // UpdateProperties. The height and the three factors above come from the stored layer
            // and do not follow their curves until then.
            SetMaterialProperties(*info.instancedMaterial, LayerType::Cloud);
            // Each shell lies one offset below the one before: at an offset of 0.2 the third is
            // 0.4 under the dome's position.
            Draw(CloudShellMesh(rotation, scale), startPosition - kUp * (offset * static_cast<float>(i)), rotation,
                 scale, info.instancedMaterial, *camera);
        }
    }
    if (drawHaze && _hazeMaterialInstance) {
        SetMaterialProperties(*_hazeMaterialInstance, LayerType::Haze);
        // One spacing under the lowest shell. With 5 shells 0.2 apart that is 1 below the dome's
        // position, the whole stackSpace.
        Draw(domeMesh, startPosition - kUp * (offset * static_cast<float>(cloudDomeLayerInfoList.size())), rotation,
             scale, _hazeMaterialInstance, *camera);
    }
}

// `matrix` is a member and keeps the transform of the last part drawn. The camera is passed on so
// that the mesh is drawn for that one alone.
void CloudDome::Draw(const Ptr<Mesh>& mesh, Vec3 position, Quat rotation, Vec3 scale, const Ptr<Material>& material,
                     const Camera& camera) {
    matrix = Matrix4x4Utils::TRS(position, rotation, scale);
    Graphics::DrawMesh(mesh, matrix, material, layer, &camera);
}

// The cut dome is kept, because it is asked for once for each shell and camera. It is cut again
// when the mesh, its revision, the rotation or the scale differs. Position is no part of the key,
// as the cut is measured from the dome's own origin. Needs a domeMesh.
const Ptr<Mesh>& CloudDome::CloudShellMesh(Quat rotation, Vec3 scale) {
    if (_cloudShellMesh && _cloudShellMeshOf == domeMesh && _cloudShellRevision == domeMesh->Revision() &&
        _cloudShellRotation == rotation && _cloudShellScale == scale) {
        return _cloudShellMesh;
    }
    _cloudShellMeshOf = domeMesh;
    _cloudShellRevision = domeMesh->Revision();
    _cloudShellRotation = rotation;
    _cloudShellScale = scale;
    _cloudShellMesh = PartAboveHorizon(domeMesh, rotation, scale);
    return _cloudShellMesh;
}

// Leaves out the triangles with no corner above the height of the dome's origin. Corners at
// heights -1, -1 and 2 keep their triangle whole; 0, -1 and -2 lose it. A mesh that is unreadable
// or has no vertices is returned as it is, not as a copy.
Ptr<Mesh> CloudDome::PartAboveHorizon(const Ptr<Mesh>& mesh, Quat rotation, Vec3 scale) {
    const std::vector<Vec3>& vertices = mesh->Vertices();
    if (!mesh->IsReadable() || vertices.empty()) {
        return mesh;
    }
    // Scale before rotation, as in the matrix the shell is drawn with, or the horizon would be
    // tilted against the drawn dome.
    const auto above = [&](uint32_t index) { return (rotation * (scale * vertices[index])).y > 0; };
    // The cut is made on a clone, as the sky and the haze draw the whole domeMesh. The clone keeps
    // all vertices, so the old indices stay valid.
    Ptr<Mesh> part = mesh->Clone();
    for (int subMesh = 0; subMesh < mesh->SubMeshCount(); ++subMesh) {
        const std::span<const uint32_t> indices = mesh->Indices(subMesh);
        std::vector<uint32_t> kept;
        for (size_t first = 0; first + 2 < indices.size(); first += 3) {
            if (above(indices[first]) || above(indices[first + 1]) || above(indices[first + 2])) {
                kept.insert(kept.end(), indices.begin() + static_cast<ptrdiff_t>(first),
                            indices.begin() + static_cast<ptrdiff_t>(first + 3));
            }
        }
        // Set even when nothing was kept, or the clone would still have all the triangles of this
        // submesh.
        part->SetTriangles(std::move(kept), subMesh);
    }
    return part;
}

// Makes the material at the first call and stores it in the member passed in. Later calls ignore
// `shader`, so a shader field changed afterwards has no effect on an existing material.
Material& CloudDome::InstanceFor(Ptr<Material>& instance, const Ptr<Shader>& shader) {
    if (!instance) {
        instance = New<Material>();
        instance->shader = shader;
        instance->blend = BlendMode::Normal;
        instance->cull = CullMode::Off;
    }
    return *instance;
}

// Packs a curve into one shader vector as its values at the start, middle and end, with 1 in w. A
// straight curve from 0 to 1 gives (0, 0.5, 1, 1).
Vec4 CloudDome::CurveToLevels(const Curve& curve) {
    return {curve.Evaluate(0), curve.Evaluate(0.5f), curve.Evaluate(1), 1};
}

Ptr<Texture> CloudDome::CurveToTexture(const Curve& curve) const {
    const int width = std::max(1, textureResolution);
    Ptr<Texture> texture = New<Texture>(width, 1);
    texture->SetWrap(textureWrapMode);
    texture->SetFilter(textureFilterMode);
    for (int i = 0; i < width; ++i) {
        // The samples start at 0 and stop one step short of 1: a width of 4 reads the curve at 0,
        // 0.25, 0.5 and 0.75. The value goes into all four channels, alpha too.
        const float value = curve.Evaluate(static_cast<float>(i) / static_cast<float>(width));
        texture->SetPixel(i, 0, Color(value, value, value, value));
    }
    return texture;
}

bool CloudDome::Vector3Approximately(Vec3 a, Vec3 b) {
    return Approximately(a.x, b.x) && Approximately(a.y, b.y) && Approximately(a.z, b.z);
}

// Only settings are listed. The offset, the positions, the layers and the materials are left out,
// as UpdateProperties works them out from these.
DESCRIBE(CloudDome) {
    OPTIONAL_FIELD(drawClouds);
    OPTIONAL_FIELD(drawSky);
    OPTIONAL_FIELD(drawSunDisk);
    OPTIONAL_FIELD(drawHaze);
    OPTIONAL_FIELD(drawGizmo);
    OPTIONAL_FIELD(domeMesh);
    OPTIONAL_FIELD(stackSize);
    OPTIONAL_FIELD(stackSpace);
    OPTIONAL_FIELD(sunDiskLevelsCurve);
    OPTIONAL_FIELD(sunDiskScale);
    OPTIONAL_FIELD(opacityCurve);
    OPTIONAL_FIELD(gammaCurve1);
    OPTIONAL_FIELD(gammaCurve2);
    OPTIONAL_FIELD(cloudFalloffCurve);
    OPTIONAL_FIELD(cloudSquashCurve);
    OPTIONAL_FIELD(cloudTexture1);
    OPTIONAL_FIELD(cloudTexture2);
    OPTIONAL_FIELD(cloudTexture1Tiling);
    OPTIONAL_FIELD(cloudTexture2Tiling);
    OPTIONAL_FIELD(cloudColor);
    OPTIONAL_FIELD(scale1);
    OPTIONAL_FIELD(scale2);
    OPTIONAL_FIELD(coverage);
    OPTIONAL_FIELD(cloudDensity);
    OPTIONAL_FIELD(speedPositive);
    OPTIONAL_FIELD(speedNegative);
    OPTIONAL_FIELD(skyColorStrength);
    OPTIONAL_FIELD(groundColorStrength);
    OPTIONAL_FIELD(groundColor);
    OPTIONAL_FIELD(hazeColor);
    OPTIONAL_FIELD(hazeLevelsCurve);
    OPTIONAL_FIELD(layer);
    OPTIONAL_FIELD(textureScaleMax);
    OPTIONAL_FIELD(textureResolution);
    OPTIONAL_FIELD(textureWrapMode);
    OPTIONAL_FIELD(textureFilterMode);
    OPTIONAL_FIELD(textureAnisoLevel);
    OPTIONAL_FIELD(gizmoScale);
    OPTIONAL_FIELD(gizmoColor);
    OPTIONAL_FIELD(skyShader);
    OPTIONAL_FIELD(sunDiskShader);
    OPTIONAL_FIELD(cloudShader);
    OPTIONAL_FIELD(hazeShader);
    OPTIONAL_FIELD(skyShaderName);
    OPTIONAL_FIELD(sunDiskShaderName);
    OPTIONAL_FIELD(cloudShaderName);
    OPTIONAL_FIELD(hazeShaderName);
}

} // namespace velmora

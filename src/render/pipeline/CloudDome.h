#pragma once

#include "engine/core/Curve.h"
#include "engine/graphics/Texture.h"
#include "engine/scene/Component.h"

namespace velmora {

class Camera;
class Material;
class Mesh;
class Shader;

/// One cloud shell of the dome: its own material and where it sits in the stack.
struct CloudDomeLayerInfo {
    Ptr<Material> instancedMaterial;
    /// 1 at the top shell, 0 at the bottom.
    float normalizedHeight = 0;
    float opacityFactor = 0;
    float gammaFactor1 = 0;
    float gammaFactor2 = 0;
};

/// The home scene's sky, drawn as stacked shells of one dome mesh for every camera but the shadow camera: the sky,
/// a sun disk where the key light leaves the dome, a stack of see-through cloud shells and a haze shell below them.
class CloudDome : public Component {
    DESCRIBED(CloudDome, Component)

public:
    enum class LayerType { Sky = 0, SunDisk = 1, Cloud = 2, Haze = 3 };

    static constexpr std::string_view kDoNotBatchTag = "DoNotBatch";

    CloudDome();

    void OnEnable() override;
    void OnDisable() override;

    /// Places the shells and the sun and makes the layers' materials; the dome does not follow its object after this.
    void UpdateProperties();
    /// The cloud layers from the top down, one a shell.
    void GetCloudDomeInfo();
    CloudDomeLayerInfo NewCloudDomeLayerInfoByHeight(float height);
    Material& SetMaterialProperties(Material& material, LayerType type);
    /// Where the ray towards the key light leaves the dome; the origin when it does not.
    Vec3 GetDomeLightVectorHitPoint(float maxDistance);
    void DrawCloudDome(Camera* camera);

    /// (curve(0), curve(0.5), curve(1), 1).
    static Vec4 CurveToLevels(const Curve& curve);
    Ptr<Texture> CurveToTexture(const Curve& curve) const;
    static bool Vector3Approximately(Vec3 a, Vec3 b);
    /// Towards the scene from the key light: the global "_KeyVector".
    static Vec3 lightDirectionVector();
    static Vec3 globalLightDirectionVector() { return lightDirectionVector(); }
    Vec3 sunDiskAdjustedScale() const { return Vec3(sunDiskScale * kSunDiskSize); }
    static Curve defaultCurve() { return Curve::EaseInOut(0, 0, 1, 1); }

    const std::vector<CloudDomeLayerInfo>& Layers() const { return cloudDomeLayerInfoList; }
    float Offset() const { return offset; }
    Vec3 StartPosition() const { return startPosition; }
    Vec3 SunDiskPosition() const { return sunDiskPosition; }
    bool Initialized() const { return initialized; }

    bool drawClouds = true;
    bool drawSky = true;
    bool drawSunDisk = true;
    bool drawHaze = true;
    bool drawGizmo = false;
    Ptr<Mesh> domeMesh;
    int stackSize = 3;
    float stackSpace = 4;
    Curve sunDiskLevelsCurve = defaultCurve();
    float sunDiskScale = 1;
    Curve opacityCurve = defaultCurve();
    Curve gammaCurve1 = defaultCurve();
    Curve gammaCurve2 = defaultCurve();
    Curve cloudFalloffCurve = defaultCurve();
    /// Kept for the authoring tools; the dome does not read it.
    Curve cloudSquashCurve = defaultCurve();
    Ptr<Texture> cloudTexture1;
    Ptr<Texture> cloudTexture2;
    Vec2 cloudTexture1Tiling{1, 1};
    Vec2 cloudTexture2Tiling{1, 1};
    Color cloudColor = Color::White();
    float scale1 = 0.75f;
    float scale2 = 0.25f;
    float coverage = 0.5f;
    float cloudDensity = 0.5f;
    float speedPositive = 0.75f;
    float speedNegative = 0.25f;
    float skyColorStrength = 0.5f;
    float groundColorStrength = 0.5f;
    Color groundColor = Color::Black();
    Color hazeColor{0.5f, 0.5f, 0.5f, 1};
    Curve hazeLevelsCurve = defaultCurve();
    int layer = 21;
    float textureScaleMax = 2;
    int textureResolution = 256;
    TextureWrap textureWrapMode = TextureWrap::Clamp;
    TextureFilter textureFilterMode = TextureFilter::Smooth;
    int textureAnisoLevel = 1;
    float gizmoScale = 5;
    Color gizmoColor{1, 1, 1, 0.5f};
    Ptr<Shader> skyShader;
    Ptr<Shader> sunDiskShader;
    Ptr<Shader> cloudShader;
    Ptr<Shader> hazeShader;
    std::string skyShaderName = "Custom/Cloud Dome/Cloud Dome Sky";
    std::string sunDiskShaderName = "Custom/Cloud Dome/Cloud Dome Sun Disk";
    std::string cloudShaderName = "Custom/Cloud Dome/Cloud Dome Clouds";
    std::string hazeShaderName = "Custom/Cloud Dome/Cloud Dome Haze";

    /// The triangles of `mesh` that reach above the horizon of its origin, once turned and scaled so: those that a
    /// shell clear below its centre's horizon shows anything of.
    static Ptr<Mesh> PartAboveHorizon(const Ptr<Mesh>& mesh, Quat rotation, Vec3 scale);

private:
    static constexpr float kSunDiskSize = 10;

    /// The material of a shell other than the clouds, made from its shader on first use.
    Material& InstanceFor(Ptr<Material>& instance, const Ptr<Shader>& shader);
    void Draw(const Ptr<Mesh>& mesh, Vec3 position, Quat rotation, Vec3 scale, const Ptr<Material>& material,
              const Camera& camera);

    /// The part of the dome that a cloud shell draws: its triangles that reach above the horizon of the shell's
    /// centre, as the dome is turned and scaled. The shell is clear below it, so the rest would be shaded for nothing.
    const Ptr<Mesh>& CloudShellMesh(Quat rotation, Vec3 scale);

    std::vector<CloudDomeLayerInfo> cloudDomeLayerInfoList;
    float offset = 0;
    bool initialized = false;
    Mat4 matrix{1};
    Vec3 startPosition;
    bool initializedWarningDisplayed = false;
    Vec3 sunDiskPosition;
    /// The shared ball, taken on first use.
    Ptr<Mesh> _sunDiskMesh;
    /// Made from this dome mesh, turned and scaled so.
    Ptr<Mesh> _cloudShellMesh;
    Ptr<Mesh> _cloudShellMeshOf;
    uint64_t _cloudShellRevision = 0;
    Quat _cloudShellRotation;
    Vec3 _cloudShellScale;
    Ptr<Material> _skyMaterialInstance;
    Ptr<Material> _sunDiskMaterialInstance;
    Ptr<Material> _hazeMaterialInstance;
    Action<Camera*> _preCull;
};

} // namespace velmora

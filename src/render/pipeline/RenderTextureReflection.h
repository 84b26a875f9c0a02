#pragma once

#include "engine/scene/Component.h"

namespace velmora {

class Camera;
class Mesh;
class Renderer;
class RenderTexture;

/// Which axis of a mirror's object is the mirror's normal.
NAMED_ENUM(ModelReflectionDirection, Up = 0, Down = 1, Left = 2, Right = 3, Back = 4, Forward = 5);

/// A flat mirror: before each camera culls, it draws the scene reflected in a plane of its object into a texture,
/// which the materials of its renderer read as "_ReflectionRenderTex".
class RenderTextureReflection : public Component {
    DESCRIBED(RenderTextureReflection, Component)

public:
    static constexpr std::string_view kReflectionTexture = "_ReflectionRenderTex";

    RenderTextureReflection();

    void OnEnable() override;
    void OnDisable() override;

    void OnRenderSystemPreCull(Camera* camera);
    /// The texture of the right size and the camera's own reflection camera, made when missing.
    void CreateMirrorObjects(Camera& camera, Ref<Camera>& reflectionCamera);
    static void UpdateCameraModes(const Camera& src, Camera* dest);
    /// The matrix that mirrors points in the plane (x, y, z, w).
    static void CalculateReflectionMatrix(Mat4& matrix, Vec4 plane);
    /// The plane through `pos` facing `normal`, pushed along it by the clip offset, in the camera's space.
    Vec4 CameraSpacePlane(const Camera& cam, Vec3 pos, Vec3 normal, float sign) const;
    /// The mirror's normal in the world.
    Vec3 Normal() const;

    void SetReflectLayers(const std::string& names);
    const Ptr<RenderTexture>& ReflectionTexture() const { return m_ReflectionTexture; }
    size_t ReflectionCameraCount() const { return m_ReflectionCameras.size(); }
    /// The reflection camera made for that camera; absent before its first render.
    Ref<Camera> ReflectionCameraFor(const Camera& camera) const;

    int m_TextureSize = 256;
    float m_ClipPlaneOffset = 0.07f;
    /// While playing, it draws on every (frameSkip + 1)-th frame only.
    int frameSkip = 1;
    ModelReflectionDirection reflectionDirection = ModelReflectionDirection::Up;
    uint32_t m_ReflectLayers;

private:
    static constexpr int kIgnoredLayer = 4;

    std::vector<std::pair<Camera*, Ref<Camera>>> m_ReflectionCameras;
    Ptr<RenderTexture> m_ReflectionTexture;
    int m_OldReflectionTextureSize = 0;
    Ref<Renderer> _renderer;
    int _id;
    Action<Camera*> _preCull;
};

/// Publishes its object's facing and place as the global vectors "_<name>Vector" and "_<name>Position", whenever it
/// is enabled and while it moves.
class GlobalShaderVector : public Component {
    DESCRIBED(GlobalShaderVector, Component)

public:
    void OnEnable() override;
    void Update() override;
    /// Always true.
    bool SetGlobalShaderProperties();

    std::string vectorName;
    bool drawGizmo = true;
    Color gizmoMeshColor = Color::White();
    float gizmoMeshScale = 1;
    Ptr<Mesh> gizmoMesh;

private:
    bool initialized = false;
};

/// Holds a scene's atmosphere settings for the tools; it publishes nothing.
class SetGlobalShaderProperties : public Component {
    DESCRIBED(SetGlobalShaderProperties, Component)

public:
    Color occlusionColor{0, 0, 0, 0};
    float nearClip = 0.5f;
    float farClip = 80;
    Color atmosphericColor = Color::White();
    Color lightColor = Color::White();
    float lightExposure = 0;
};

} // namespace velmora

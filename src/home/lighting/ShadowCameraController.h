#pragma once

#include "engine/scene/Component.h"
#include "render/pipeline/RoomMapCameras.h"

namespace velmora {

class Camera;
class RenderTexture;
class Shader;

/// Draws the room's shadow map from the camera on its object and publishes it, with how to read it, as shader
/// values for the floor and the walls.
class ShadowCameraController : public Component, public IShadowMapCamera {
    DESCRIBED(ShadowCameraController, Component)

public:
    static constexpr std::string_view kShadowMap = "_ShadowMap";
    static constexpr std::string_view kShadowCameraMatrix = "_ShadowCameraMatrix";
    static constexpr std::string_view kShadowMapSize = "_ShadowMapSize";
    static constexpr std::string_view kShadowColor = "_ShadowColor";
    static constexpr std::string_view kShadowIntensity = "_ShadowIntensity";
    static constexpr std::string_view kShadowSoftRadius = "_ShadowSoftRadius";
    static constexpr std::string_view kShadowFallOffPowerExponent = "_ShadowFallOffPowerExponent";
    static constexpr std::string_view kUseShadowMap = "_UseShadowMap";

    const Ref<Camera>& ShadowCamera() const override { return _shadowCamera; }
    const Ptr<RenderTexture>& ShadowMapTexture() const { return _shadowMapTexture; }
    const Ptr<RenderTexture>& EmptyTexture() const { return _emptyTexture; }
    const Ptr<Shader>& DepthShader() const { return _depthShader; }
    bool Disabled() const { return _disabled; }
    void SetDisabled(bool disabled) override;

    void Init() override;
    void SetShaderValues();
    void RenderShadowMap(Camera* camera, RenderTexture* replacementShadowMap) override;
    void RenderShadowMap(RenderTexture* replacementShadowMap, uint32_t cullingMask);
    void DirtyShadowMap() override;
    virtual void RefreshShaders();

    Color shadowColor{0.07f, 0.12f, 0.22f, 1};
    float shadowIntensity = 0.4f;
    float shadowSoftRadius = 1.3f;
    float shadowFallOffPowerExponent = 0.01f;
    /// Drawn through the depth shader into a depth texture; otherwise with each surface's own shader.
    bool useLegacyShadow2024 = true;

protected:
    void Awake() override;

private:
    void Render();
    void PublishIfMoved();

    Ptr<RenderTexture> _shadowMapTexture;
    Ptr<RenderTexture> _emptyTexture;
    Ref<Camera> _shadowCamera;
    Ptr<Shader> _depthShader;
    bool _disabled = false;
    Mat4 _lastProjection;
    Mat4 _lastPlacement{0};
};

} // namespace velmora

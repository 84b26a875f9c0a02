#pragma once

#include "engine/scene/Component.h"
#include "render/pipeline/RoomMapCameras.h"

namespace velmora {

class Camera;
class Material;
class RenderTexture;
class Shader;

/// Draws the depth map of the room's window light from the camera on its object and publishes it, with its colour
/// and softness, as shader values.
class LightMapCameraController : public Component, public ILightMapCamera {
    DESCRIBED(LightMapCameraController, Component)

public:
    static constexpr std::string_view kLightMap = "_LightMap";
    static constexpr std::string_view kLightMapCameraMatrix = "_LightMapCameraMatrix";
    static constexpr std::string_view kLightMapSize = "_LightMapSize";
    static constexpr std::string_view kLightMapColor = "_LightMapColor";
    static constexpr std::string_view kLightMapIntensity = "_LightMapIntensity";
    static constexpr std::string_view kLightMapSoftRadius = "_LightMapSoftRadius";
    static constexpr std::string_view kLightMapFallOffPowerExponent = "_LightMapFallOffPowerExponent";
    static constexpr std::string_view kUseLightMap = "_UseLightMap";

    const Ref<Camera>& LightMapCamera() const { return _lightMapCamera; }
    const Ptr<RenderTexture>& LightMapTexture() const { return _lightMapTexture; }
    bool Disabled() const { return _disabled; }
    void SetDisabled(bool disabled) override;

    void Init() override;
    void SetShaderValues(bool forceDisable) override;
    /// The same values on a material, but for the map itself, which stays global.
    void SetShaderValues(Material& material);
    void RenderLightMap(Camera* camera) override;
    void RenderLightMap(RenderTexture* lightMap, uint32_t cullingMask);
    void DirtyLightMap();
    virtual void RefreshShaders();

    Color lightColor{1, 0.97f, 0.93f, 1};
    float lightMapIntensity = 0.3f;
    float lightMapSoftRadius = 3;
    float lightMapFallOffPowerExponent = 2;

protected:
    void Awake() override;

private:
    void Render();

    Ptr<RenderTexture> _lightMapTexture;
    Ptr<RenderTexture> _emptyTexture;
    Ref<Camera> _lightMapCamera;
    Ptr<Shader> _depthShader;
    bool _disabled = false;
};

} // namespace velmora

#pragma once

#include "engine/graphics/Bounds.h"
#include "engine/scene/Component.h"

namespace velmora {

class RenderTexture;

/// What a camera wipes before it draws: colour and depth, depth alone, or nothing.
NAMED_ENUM(CameraClear, Color, Depth, Nothing);

/// Looks along its object's +Z. Enabled cameras draw in order of depth, the lowest first. Screen points are pixels and
/// viewport points fractions, both from the bottom left; their z is the distance in front of the camera.
class Camera : public Component {
    DESCRIBED(Camera, Component)

public:
    static constexpr uint32_t kAllLayers = ~0u;

    Camera();

    /// The first enabled camera tagged "MainCamera".
    static Ref<Camera> Main();
    /// Every camera that is active and enabled, in drawing order.
    static std::vector<Ref<Camera>> AllCameras();

    /// Sets the culling mask from names, such as "Default UI" or "all -UI".
    void SetLayers(const std::string& names);
    bool SeesLayer(int layer) const { return (cullingMask >> layer & 1) != 0; }

    /// The part of the screen, or of the target texture, that it draws to.
    Rect PixelRect() const;
    float Aspect() const;
    /// Overrides the shape of the pixel rectangle until it is reset.
    void SetAspect(float aspect) { _aspect = aspect; }
    void ResetAspect() { _aspect.reset(); }
    /// The width and height seen at a distance.
    Vec2 ViewSizeAt(float distance) const;

    Mat4 ViewMatrix() const;
    Mat4 ProjectionMatrix() const;

    Vec3 WorldToViewportPoint(Vec3 point) const;
    Vec3 ViewportToWorldPoint(Vec3 point) const;
    Vec3 WorldToScreenPoint(Vec3 point) const;
    Vec3 ScreenToWorldPoint(Vec3 point) const;
    Vec3 ScreenToViewportPoint(Vec3 point) const;
    Vec3 ViewportToScreenPoint(Vec3 point) const;
    /// Rays start on the near plane.
    Ray ViewportPointToRay(Vec2 point) const;
    Ray ScreenPointToRay(Vec2 point) const;

    /// Draws into the target texture now, even when disabled. Does nothing without one, or without a drawing context.
    void Render();

    bool orthographic = true;
    /// Half the height seen.
    float orthographicSize = 5;
    /// Vertical, for a perspective camera.
    float fieldOfView = 60;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    float depth = 0;
    uint32_t cullingMask = kAllLayers;
    CameraClear clear = CameraClear::Color;
    Color backgroundColor = Color::Black();
    /// A fraction of the screen or the target texture.
    Rect viewport{0, 0, 1, 1};
    Ptr<RenderTexture> targetTexture;

private:
    std::optional<float> _aspect;
};

} // namespace velmora

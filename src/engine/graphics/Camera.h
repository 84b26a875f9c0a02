#pragma once

#include "engine/graphics/Bounds.h"
#include "engine/graphics/CommandBuffer.h"
#include "engine/scene/Component.h"

namespace velmora {

class Camera;
class RenderTexture;
class Shader;
class Texture;

/// Implemented by components on a camera's object that join in its drawing, in this order each time it draws:
/// before it culls, before it renders, after it renders, and the image step. Hooks may draw other cameras. A camera
/// whose whole picture something drawn later hides is not drawn that time: its hooks hear OnCameraCovered alone.
class CameraCallbacks : public Interface {
public:
    virtual void OnCameraCovered(Camera&) {}
    virtual void OnCameraPreCull(Camera& camera) = 0;
    virtual void OnCameraPreRender(Camera& camera) = 0;
    virtual void OnCameraPostRender(Camera& camera) = 0;
    /// Whether this draw's picture goes through OnRenderImage, which costs a texture of the picture's size.
    virtual bool TakesImage(const Camera& camera) const = 0;
    /// Must fill `destination` from `source`; a null destination is the camera's part of the screen, filled with
    /// Graphics::Blit.
    virtual void OnRenderImage(Camera& camera, RenderTexture& source, RenderTexture* destination) = 0;
};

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
    const std::optional<float>& AspectOverride() const { return _aspect; }
    void SetAspectOverride(std::optional<float> aspect) { _aspect = aspect; }
    /// The width and height seen at a distance.
    Vec2 ViewSizeAt(float distance) const;

    /// From its placement and settings, unless overridden.
    Mat4 ViewMatrix() const;
    Mat4 ProjectionMatrix() const;
    /// Until reset, the camera sees the world through these, as a mirror's camera does.
    void SetWorldToCameraMatrix(const Mat4& matrix) { _worldToCamera = matrix; }
    void ResetWorldToCameraMatrix() { _worldToCamera.reset(); }
    void SetProjectionMatrix(const Mat4& matrix) { _projection = matrix; }
    void ResetProjectionMatrix() { _projection.reset(); }
    /// What the camera is taken to see when it leaves out renderers: by default its projection and view, until set
    /// to a smaller part of them, as a mirror seen through a small pond needs.
    Mat4 CullingMatrix() const { return _culling ? *_culling : ProjectionMatrix() * ViewMatrix(); }
    void SetCullingMatrix(const Mat4& matrix) { _culling = matrix; }
    void ResetCullingMatrix() { _culling.reset(); }
    /// The projection with its near plane moved onto a plane given in the camera's space, whose front is seen.
    Mat4 CalculateObliqueMatrix(Vec4 clipPlane) const;

    Vec3 WorldToViewportPoint(Vec3 point) const;
    Vec3 ViewportToWorldPoint(Vec3 point) const;
    Vec3 WorldToScreenPoint(Vec3 point) const;
    Vec3 ScreenToWorldPoint(Vec3 point) const;
    Vec3 ScreenToViewportPoint(Vec3 point) const;
    Vec3 ViewportToScreenPoint(Vec3 point) const;
    /// The screen's rectangle round a box in the world; absent when any of its corners lies behind the camera.
    std::optional<Rect> ScreenRectOf(const Bounds& bounds) const;
    /// Rays start on the near plane.
    Ray ViewportPointToRay(Vec2 point) const;
    Ray ScreenPointToRay(Vec2 point) const;

    /// Draws into the target texture now, even when disabled. Does nothing without one, or without a drawing context.
    void Render();
    /// The same, drawing each surface whose material's render type the shader replaces with that shader instead,
    /// and leaving the others out.
    void RenderWithShader(const Ptr<Shader>& shader);

    /// Until reset, the camera draws as RenderWithShader does.
    void SetReplacementShader(Ptr<Shader> shader) { _replacement = std::move(shader); }
    void ResetReplacementShader() { _replacement = nullptr; }
    const Ptr<Shader>& ReplacementShader() const { return _replacement; }

    /// Command buffers run at their events, in the order added, each time the camera draws.
    void AddCommandBuffer(CameraEvent event, Ptr<CommandBuffer> buffer);
    void RemoveCommandBuffer(CameraEvent event, const Ptr<CommandBuffer>& buffer);
    void RemoveAllCommandBuffers() { _commandBuffers.clear(); }
    std::vector<Ptr<CommandBuffer>> CommandBuffersAt(CameraEvent event) const;
    size_t CommandBufferCount() const { return _commandBuffers.size(); }

    /// The components of its object that implement CameraCallbacks, active and enabled.
    std::vector<CameraCallbacks*> Callbacks() const;
    /// Takes the settings of another camera, but not its target texture, command buffers or replacement shader.
    void CopyFrom(const Camera& other);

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
    /// The part of the viewport that the camera draws into, as fractions of it; a clear still covers the whole. For a
    /// picture that is read only there, as a mirror's is where its pond shows it: what would be drawn outside costs
    /// the rasteriser each triangle's setup and binning for nothing.
    Rect drawnArea{0, 0, 1, 1};
    Ptr<RenderTexture> targetTexture;

    /// Whether the camera's picture is multisampled when it draws through a texture of its own.
    bool allowMsaa = true;
    /// Drawing into its target texture leaves the picture there when it would be drawn from exactly what drew it
    /// last: the same geometry, places, materials, values and global values. For a camera whose shaders do not
    /// follow the time, such as one that draws a shadow map of still furniture.
    bool keepsUnchangedPicture = false;
    /// Set while the camera shows this picture, which it took earlier, in place of what it sees. While a window's
    /// frames are held, what such a camera sees is left out of the screen's source: only a new picture counts.
    Ptr<Texture> heldPicture;

private:
    std::optional<float> _aspect;
    std::optional<Mat4> _worldToCamera;
    std::optional<Mat4> _projection;
    std::optional<Mat4> _culling;
    Ptr<Shader> _replacement;
    std::vector<std::pair<CameraEvent, Ptr<CommandBuffer>>> _commandBuffers;
};

} // namespace velmora

#pragma once

#include "engine/graphics/Camera.h"

namespace velmora {

class RenderTexture;

/// Makes a camera one of the room renderer's: it runs the renderer's hooks round the camera's drawing, shows a
/// captured picture while the renderer is paused, and keeps the horizontal view of the reference shape of screen
/// when asked to.
class RenderCamera : public Component, public CameraCallbacks {
    DESCRIBED(RenderCamera, Component)

public:
    RenderCamera();

    /// Every render camera that is not destroyed, active or not.
    static std::vector<RenderCamera*> All();

    const Ref<Camera>& GetCamera();
    const Ptr<RenderTexture>& PauseTexture() const { return _pauseTexture; }
    void SetPauseTexture(Ptr<RenderTexture> texture) { _pauseTexture = std::move(texture); }
    /// The camera's pixels times the performance mode's resolution scaling (at least 0.1).
    glm::ivec2 PixelSize();
    bool IsInPausedMode() const { return _isPaused; }
    /// Whether the latest picture of the screen left it undrawn, as something over it hid all of it.
    bool WasCovered() const { return _covered; }
    /// Draws the camera into a new texture of its pixel size, with a depth buffer; the caller owns it.
    Ptr<RenderTexture> TakeScreenshot(const std::string& name);

    void OnCameraCovered(Camera& camera) override;
    void OnCameraPreCull(Camera& camera) override;
    void OnCameraPreRender(Camera& camera) override;
    void OnCameraPostRender(Camera& camera) override;
    bool TakesImage(const Camera& camera) const override;
    void OnRenderImage(Camera& camera, RenderTexture& source, RenderTexture* destination) override;

    bool disablePostEffects = false;

protected:
    void Awake() override;
    void LateUpdate() override;
    /// A room that goes away, as for a level, takes its picture with it: it is captured again if the room pauses again.
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class CoreRenderer;

    void LeavePausedMode();
    void EnterPausedMode();
    void ReleasePauseTexture();
    /// Tells the camera which picture it shows in place of the room while paused, or none.
    void FollowHeldPicture();

    Ptr<RenderTexture> _pauseTexture;
    Ref<Camera> _camera;
    bool _isPaused = false;
    bool _covered = false;
    bool _isEnforcingFov = false;
    float _referenceFov = 60;
    float _referenceFrustumWidth = 0;
    float _referenceFrustumDistance = 0;
    Rect _previousRect;
    Ptr<RenderTexture> _dynamicScalingTexture;
};

} // namespace velmora

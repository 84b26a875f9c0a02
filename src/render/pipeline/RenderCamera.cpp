#include "render/pipeline/RenderCamera.h"

#include "engine/app/Screen.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/QualitySettings.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/Roster.h"
#include "engine/graphics/Shader.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "render/pipeline/CoreRenderer.h"
#include "render/pipeline/RenderHooks.h"
#include "render/pipeline/RenderSystem.h"

namespace velmora {
namespace {

constexpr float kSmallestResolutionScaling = 0.1f;

// The pause comes with a screen over the room, whose pictures are drawn after the room's in this very picture. What the
// screen drew neither in the last picture nor so far in this one, such as the looks of a cell tried a moment before,
// lets go of its GPU copy first, rather than stay beside both the room's and the screen's; it is made again if it is
// drawn again.
void LetGoOfWhatThePauseLeavesBehind() {
    Texture::ReleaseGpuCopiesUndrawnSincePicture(Graphics::PicturesDrawn() - 1);
}

Global<Roster<RenderCamera>> renderCameras;

bool IsLandscape() {
    const ScreenOrientation orientation = Screen::Orientation();
    return orientation == ScreenOrientation::LandscapeLeft || orientation == ScreenOrientation::LandscapeRight;
}

/// Holds the window's picture once nothing was touched for the auto-pause's seconds and every render camera that draws
/// shows a captured one, or is hidden by a screen over all of it, also under a dialog that paused the room: the window
/// then draws only when the interface over the room changes.
void HoldWhenAllCaptured() {
    if (!CoreRenderer::AutoPaused()) {
        Graphics::HoldFrames(false);
        return;
    }
    bool any = false;
    for (RenderCamera* camera : RenderCamera::All()) {
        if (!camera->IsActiveAndEnabled() || !camera->GetCamera()->IsActiveAndEnabled()) {
            continue;
        }
        if (!camera->IsInPausedMode() && !camera->WasCovered()) {
            Graphics::HoldFrames(false);
            return;
        }
        any = true;
    }
    Graphics::HoldFrames(any);
}

} // namespace

RenderCamera::RenderCamera() {
    renderCameras->Add(this);
}

std::vector<RenderCamera*> RenderCamera::All() {
    return renderCameras->All();
}

const Ref<Camera>& RenderCamera::GetCamera() {
    if (!_camera) {
        _camera = GetGameObject()->GetComponent<Camera>();
    }
    return _camera;
}

glm::ivec2 RenderCamera::PixelSize() {
    const float scaling =
        std::max(RenderSystem::Instance().PerformanceModeSettings().resolutionScaling, kSmallestResolutionScaling);
    const Rect pixels = GetCamera() ? GetCamera()->PixelRect() : Rect();
    return glm::ivec2(pixels.Size() * scaling);
}

void RenderCamera::Awake() {
    const Ref<Camera>& camera = GetCamera();
    if (!camera) {
        return;
    }
    _referenceFov = camera->fieldOfView;
    _referenceFrustumDistance = camera->farClipPlane;
    // The first two far corners, bottom left and top left, are the height of the view at the far plane.
    _referenceFrustumWidth = camera->ViewSizeAt(camera->farClipPlane).y;
}

void RenderCamera::LateUpdate() {
    if (CoreRenderer::IsShuttingDown() || !GetCamera()) {
        return;
    }
    if (_isPaused && !CoreRenderer::IsPauseImageShowing()) {
        LeavePausedMode();
        // The image step that would let the picture go is skipped while the room has no image effect; kept, the
        // picture would come back at the next pause in place of the room as it is then.
        ReleasePauseTexture();
    }
    if (!_isPaused) {
        RenderSystem::Instance().UpdatePerformanceMode();
    }
    _camera->RemoveAllCommandBuffers();
    if (!_isPaused) {
        CoreRenderer::CommandBuffers().ApplyToCamera(this);
    }
    const Ptr<RenderSettings>& settings = RenderSystem::Instance().GetRenderSettings();
    if (settings->aspectRatio.adjustCamerasForAspectRatio) {
        _isEnforcingFov = true;
        float width = _referenceFrustumWidth;
        const float aspect = _camera->Aspect();
        if (aspect <= settings->aspectRatio.referenceAspectRatio) {
            width *= settings->aspectRatio.referenceAspectRatio / aspect;
        }
        _camera->fieldOfView = 2 * std::atan(width / (2 * _referenceFrustumDistance)) * 57.29578f;
    } else if (_isEnforcingFov) {
        _camera->fieldOfView = _referenceFov;
        _isEnforcingFov = false;
    }
    FollowHeldPicture();
    HoldWhenAllCaptured();
}

void RenderCamera::OnDisable() {
    ReleasePauseTexture();
}

void RenderCamera::OnDestroy() {
    ReleasePauseTexture();
    _dynamicScalingTexture = nullptr;
}

void RenderCamera::OnCameraCovered(Camera&) {
    _covered = true;
    CoreRenderer::OnCovered(*this);
}

void RenderCamera::OnCameraPreCull(Camera& camera) {
    _covered = false;
    if (CoreRenderer::IsShuttingDown()) {
        return;
    }
    const Rect rect = camera.PixelRect();
    if (rect.Min() != _previousRect.Min() || rect.Size() != _previousRect.Size()) {
        RenderSystem::Instance().RestartAutoPause();
        _previousRect = rect;
    }
    if (!RenderSystem::Instance().onPreCull.IsEmpty()) {
        RenderSystem::Instance().onPreCull.Invoke(&camera);
    }
    CoreRenderer::OnPreCull(*this);
}

void RenderCamera::OnCameraPreRender(Camera&) {
    if (!CoreRenderer::IsShuttingDown()) {
        CoreRenderer::OnPreRender(*this);
    }
}

void RenderCamera::OnCameraPostRender(Camera&) {
    CoreRenderer::OnPostRender(*this);
}

bool RenderCamera::TakesImage(const Camera&) const {
    if (CoreRenderer::IsShuttingDown()) {
        return false;
    }
    // Without a pause picture or an image effect, the image step would only copy the picture to the screen.
    return CoreRenderer::IsPauseImageShowing() || (!disablePostEffects && !CoreRenderer::SuspendPostEffects() &&
                                                   !CoreRenderer::RenderablePostEffects().empty());
}

void RenderCamera::OnRenderImage(Camera& camera, RenderTexture& source, RenderTexture* destination) {
    if (CoreRenderer::IsShuttingDown()) {
        return;
    }
    bool capturing = false;
    if (CoreRenderer::IsPauseImageShowing()) {
        if (const Ptr<RenderTexture>& shown = CoreRenderer::OverridePauseTexture()) {
            Graphics::Blit(*shown, destination);
            return;
        }
        const glm::ivec2 size = PixelSize();
        const bool portraitBeforeV2 = !IsLandscape() && InstalledRenderHooks().portraitLayoutBeforeV2();
        const bool fits = _pauseTexture && _pauseTexture->Width() == size.x && _pauseTexture->Height() == size.y;
        if ((portraitBeforeV2 && _pauseTexture) || fits) {
            Graphics::Blit(*_pauseTexture, destination);
            return;
        }
        // Paused in portrait with nothing captured yet: capture now rather than show nothing.
        ReleasePauseTexture();
        _pauseTexture = New<RenderTexture>(std::max(size.x, 1), std::max(size.y, 1), 0);
        _pauseTexture->SetName(Format("PauseRenderTexture {0} x {1}", size.x, size.y));
        capturing = true;
    } else {
        ReleasePauseTexture();
    }
    if (disablePostEffects) {
        CoreRenderer::SetSuspendPostEffects(true);
    }
    if (capturing) {
        CoreRenderer::OnRenderImage(*this, source, _pauseTexture.Get());
        Graphics::Blit(*_pauseTexture, destination);
        EnterPausedMode();
        LetGoOfWhatThePauseLeavesBehind();
    } else {
        CoreRenderer::OnRenderImage(*this, source, destination);
    }
    CoreRenderer::SetSuspendPostEffects(false);
    (void)camera;
}

Ptr<RenderTexture> RenderCamera::TakeScreenshot(const std::string& name) {
    const glm::ivec2 size = PixelSize();
    Ptr<RenderTexture> texture = New<RenderTexture>(std::max(size.x, 1), std::max(size.y, 1), 32);
    texture->SetName(name);
    texture->SetAntiAliasing(QualitySettings::AntiAliasing());
    const Ptr<RenderTexture> own = std::exchange(GetCamera()->targetTexture, texture);
    const Rect viewport = std::exchange(_camera->viewport, Rect{0, 0, 1, 1});
    const bool dynamic = CoreRenderer::DynamicResolutionEnabled();
    CoreRenderer::SetDynamicResolutionEnabled(false);
    _camera->Render();
    CoreRenderer::SetDynamicResolutionEnabled(dynamic);
    _camera->targetTexture = own;
    _camera->viewport = viewport;
    return texture;
}

void RenderCamera::EnterPausedMode() {
    _isPaused = true;
    _camera->SetReplacementShader(Shader::Find(CoreRenderer::kDepthShader));
    _camera->allowMsaa = false;
    FollowHeldPicture();
}

void RenderCamera::LeavePausedMode() {
    _isPaused = false;
    _camera->ResetReplacementShader();
    _camera->allowMsaa = true;
    FollowHeldPicture();
}

void RenderCamera::ReleasePauseTexture() {
    _pauseTexture = nullptr;
    FollowHeldPicture();
}

void RenderCamera::FollowHeldPicture() {
    if (!_camera) {
        return;
    }
    const Ptr<RenderTexture>& shown =
        CoreRenderer::OverridePauseTexture() ? CoreRenderer::OverridePauseTexture() : _pauseTexture;
    _camera->heldPicture = _isPaused ? shown : nullptr;
}

DESCRIBE(RenderCamera) {
    OPTIONAL_FIELD(disablePostEffects);
}

} // namespace velmora

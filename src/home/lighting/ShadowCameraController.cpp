/*
 * Renders the room's depth as the light's camera sees it and hands the map, the camera's matrix
 * and the look of the shadow to the shaders through the global property block. Init makes the
 * textures and points the camera at its map; the RenderShadowMap calls run it themselves when the
 * camera is not set yet. Each draw first publishes the values if the object has moved, then
 * renders, then raises the flag that DirtyShadowMap lowers. Without depth buffer support nothing
 * is drawn and the flag stays at 0.
 */
#include "home/lighting/ShadowCameraController.h"

#include "app/App.h"
#include "app/state/AppDevice.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/Shader.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "home/lighting/MapCameras.h"
#include "render/pipeline/CoreRenderer.h"
#include "render/pipeline/RenderSystem.h"
#include "services/assets/BundleFixer.h"

namespace velmora {

// Init calls this again, so the lookup runs only while no camera is held.
void ShadowCameraController::Awake() {
    if (!_shadowCamera) {
        _shadowCamera = GetGameObject()->GetComponent<Camera>();
    }
    // The camera draws only when asked, into its map. Left on until its map is set up, it would draw the room as the
    // light sees it onto the screen, under the room's own camera, or in its place while that shows a held picture.
    if (_shadowCamera) {
        _shadowCamera->SetEnabled(false);
    }
}

// Only the published texture changes: the map keeps its content and RenderShadowMap still draws
// into it, so enabling again needs no new drawing.
void ShadowCameraController::SetDisabled(bool disabled) {
    _disabled = disabled;
    SetShaderValues();
}

// The textures must exist before SetShaderValues, which publishes them and their size.
// RefreshShaders runs this a second time, which replaces the map with a new, undrawn one.
void ShadowCameraController::Init() {
    Awake();
    _depthShader = Shader::Find(CoreRenderer::kDepthShader);
    const int size = MapCameras::MapSize(true);
    // Both forms are depth textures here: a colour map would be a conversion that nothing reads.
    _shadowMapTexture = New<RenderTexture>(size, size, 0, RenderTextureFormat::Depth);
    _shadowMapTexture->SetName("ShadowMapTexture");
    _shadowMapTexture->SetWrap(TextureWrap::Clamp);
    _shadowMapTexture->SetComparesDepth(true);
    // Whichever of the two the surfaces are given, they read it through a comparison.
    _emptyTexture = MapCameras::EmptyTexture("EmptyShadowMapTexture");
    _emptyTexture->SetComparesDepth(true);
    if (_shadowCamera) {
        _shadowCamera->targetTexture = _shadowMapTexture;
        _shadowCamera->clear = CameraClear::Depth;
        // The map is asked for every frame; while nothing in it moves, the one drawn last is still true.
        _shadowCamera->keepsUnchangedPicture = true;
    }
    SetShaderValues();
    if (_shadowCamera) {
        _shadowCamera->SetEnabled(false);
    }
}

void ShadowCameraController::SetShaderValues() {
    PropertyBlock& globals = Shader::Globals();
    // Here only the flag is written; the other shader values keep whatever they held.
    if (!RenderSystem::Instance().SupportsDepthBuffer()) {
        globals.SetFloat(kUseShadowMap, 0);
        return;
    }
    globals.SetTexture(kShadowMap, _disabled ? _emptyTexture : _shadowMapTexture);
    if (_shadowCamera) {
        // The view matrix applies first: a world point goes into the camera's space and from there
        // into clip space, where the map was drawn.
        globals.SetMatrix(kShadowCameraMatrix, _shadowCamera->ProjectionMatrix() * _shadowCamera->ViewMatrix());
    }
    const Vec2 size = _shadowMapTexture ? _shadowMapTexture->Size() : Vec2();
    globals.SetVector(kShadowMapSize, Vec4(size, 0, 0));
    globals.SetColor(kShadowColor, shadowColor);
    // The fall-off exponent is added to the intensity as well as published by itself: the defaults
    // 0.4 and 0.01 give 0.41.
    globals.SetFloat(kShadowIntensity, shadowIntensity + shadowFallOffPowerExponent);
    globals.SetFloat(kShadowSoftRadius, shadowSoftRadius);
    globals.SetFloat(kShadowFallOffPowerExponent, shadowFallOffPowerExponent);
}

// Watches the transform alone. After a change to the colour, the intensity or the radius,
// SetShaderValues has to be called directly. The last placement starts as a zero matrix, which no
// real placement equals, so the first call publishes.
void ShadowCameraController::PublishIfMoved() {
    const Mat4 placement = GetTransform()->LocalToWorld();
    if (placement != _lastPlacement) {
        SetShaderValues();
        _lastPlacement = placement;
        _lastProjection = placement;
    }
}

void ShadowCameraController::Render() {
    if (useLegacyShadow2024) {
        _shadowCamera->RenderWithShader(_depthShader);
    } else {
        _shadowCamera->Render();
    }
}

// A null camera leaves the shadow camera's own mask in use, and a null replacement draws into its
// own map. The replacement is not published: the surfaces go on reading the controller's map.
void ShadowCameraController::RenderShadowMap(Camera* camera, RenderTexture* replacementShadowMap) {
    if (!RenderSystem::Instance().SupportsDepthBuffer()) {
        return;
    }
    if (!_shadowCamera || !_shadowCamera->targetTexture) {
        Init();
    }
    if (!_shadowCamera) {
        return;
    }
    // Saved before the room camera's mask is borrowed and put back at the end, so that one draw's
    // mask does not leak into the next.
    const uint32_t mask = _shadowCamera->cullingMask;
    PublishIfMoved();
    if (camera) {
        _shadowCamera->cullingMask = MapCameras::MaskWithoutExclusions(camera->cullingMask);
    }
    if (replacementShadowMap) {
        _shadowCamera->targetTexture = Ptr<RenderTexture>(replacementShadowMap);
    }
    Render();
    if (replacementShadowMap) {
        _shadowCamera->targetTexture = _shadowMapTexture;
    }
    Shader::Globals().SetFloat(kUseShadowMap, 1);
    _shadowCamera->cullingMask = mask;
}

// The mask counts only together with a replacement; without one the camera draws with its own mask
// into its present target, and the argument is ignored.
void ShadowCameraController::RenderShadowMap(RenderTexture* replacementShadowMap, uint32_t cullingMask) {
    if (!RenderSystem::Instance().SupportsDepthBuffer()) {
        return;
    }
    if (!_shadowCamera) {
        Init();
    }
    if (!_shadowCamera) {
        return;
    }
    PublishIfMoved();
    const Ptr<RenderTexture> target = _shadowCamera->targetTexture;
    const uint32_t mask = _shadowCamera->cullingMask;
    if (replacementShadowMap) {
        _shadowCamera->targetTexture = Ptr<RenderTexture>(replacementShadowMap);
        _shadowCamera->cullingMask = cullingMask;
    }
    Render();
    if (replacementShadowMap) {
        _shadowCamera->targetTexture = target;
        _shadowCamera->cullingMask = mask;
    }
    Shader::Globals().SetFloat(kUseShadowMap, 1);
}

void ShadowCameraController::DirtyShadowMap() {
    if (RenderSystem::Instance().SupportsDepthBuffer()) {
        Shader::Globals().SetFloat(kUseShadowMap, 0);
    }
}

// Init comes first because it finds the depth shader that is refreshed next, and the new map needs
// a drawing. The two null pointers select the overload that takes a camera, as nullptr does not
// convert to a mask.
void ShadowCameraController::RefreshShaders() {
    Init();
    BundleFixer::RefreshShader(_depthShader);
    RenderShadowMap(nullptr, nullptr);
}

DESCRIBE(ShadowCameraController) {
    OPTIONAL_FIELD(shadowColor);
    OPTIONAL_FIELD(shadowIntensity);
    OPTIONAL_FIELD(shadowSoftRadius);
    OPTIONAL_FIELD(shadowFallOffPowerExponent);
    OPTIONAL_FIELD(useLegacyShadow2024);
}

} // namespace velmora

/*
 * Draws the depth of the room as the window light sees it and publishes the map and the light's
 * look as shader globals. Init makes the map and prepares the camera, which stays disabled and
 * draws only through the RenderLightMap methods. A drawing sets kUseLightMap to 1, and
 * DirtyLightMap or a forced disable sets it back to 0. Without depth buffer support nothing is
 * drawn.
 */
#include "home/lighting/LightMapCameraController.h"

#include "engine/graphics/Camera.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/Shader.h"
#include "engine/scene/GameObject.h"
#include "home/lighting/MapCameras.h"
#include "render/pipeline/CoreRenderer.h"
#include "render/pipeline/RenderSystem.h"
#include "services/assets/BundleFixer.h"

namespace velmora {

void LightMapCameraController::Awake() {
    // Init calls this as well, so a camera that is already known is kept.
    if (!_lightMapCamera) {
        _lightMapCamera = GetGameObject()->GetComponent<Camera>();
    }
    // The camera draws only when asked, into its map. Left on until its map is set up, it would draw the room as the
    // light sees it onto the screen, under the room's own camera, or in its place while that shows a held picture.
    if (_lightMapCamera) {
        _lightMapCamera->SetEnabled(false);
    }
}

// Only swaps the published texture: the drawn map is kept, and kUseLightMap is not changed.
void LightMapCameraController::SetDisabled(bool disabled) {
    _disabled = disabled;
    SetShaderValues(false);
}

void LightMapCameraController::Init() {
    Awake();
    const int size = MapCameras::MapSize(false);
    Log::Info(Concat("Lightmap Depth Format: ", RenderSystem::GetDepthFormat()));
    // Each Init makes a new map with nothing drawn in it yet, so a drawing has to follow before
    // shaders can use it.
    _lightMapTexture = New<RenderTexture>(size, size, 0, RenderTextureFormat::Depth);
    _lightMapTexture->SetName("LightMapTexture");
    _emptyTexture = MapCameras::EmptyTexture("EmptyLightMapTexture");
    if (!_depthShader) {
        _depthShader = Shader::Find(CoreRenderer::kDepthShader);
    }
    if (_lightMapCamera) {
        _lightMapCamera->targetTexture = _lightMapTexture;
    }
    // Comes after both textures exist and the camera has its target, since it publishes them.
    SetShaderValues(false);
    if (_lightMapCamera) {
        _lightMapCamera->SetEnabled(false);
        if (RenderSystem::Instance().SupportsDepthBuffer()) {
            _lightMapCamera->SetReplacementShader(_depthShader);
        }
        _lightMapCamera->clear = CameraClear::Depth;
    }
}

void LightMapCameraController::SetShaderValues(bool forceDisable) {
    PropertyBlock& globals = Shader::Globals();
    if (!RenderSystem::Instance().SupportsDepthBuffer() || forceDisable) {
        // The flag alone turns the light map off; the other globals keep their last values. The
        // path below never raises the flag again: a drawing does.
        globals.SetFloat(kUseLightMap, 0);
        return;
    }
    globals.SetTexture(kLightMap, _disabled ? _emptyTexture : _lightMapTexture);
    if (_lightMapCamera) {
        // The view applies first, then the projection, taking a world position into the light
        // camera's clip space. It is a snapshot: after the camera moves, the values must be
        // published again.
        globals.SetMatrix(kLightMapCameraMatrix, _lightMapCamera->ProjectionMatrix() * _lightMapCamera->ViewMatrix());
    }
    const Vec2 size = _lightMapTexture ? _lightMapTexture->Size() : Vec2();
    globals.SetVector(kLightMapSize, Vec4(size, 0, 0));
    globals.SetColor(kLightMapColor, lightColor);
    globals.SetFloat(kLightMapIntensity, lightMapIntensity);
    globals.SetFloat(kLightMapSoftRadius, lightMapSoftRadius);
    globals.SetFloat(kLightMapFallOffPowerExponent, lightMapFallOffPowerExponent);
}

void LightMapCameraController::SetShaderValues(Material& material) {
    if (!RenderSystem::Instance().SupportsDepthBuffer()) {
        material.SetFloat(kUseLightMap, 0);
        return;
    }
    // This goes to the globals, so the call reaches beyond the one material.
    Shader::Globals().SetTexture(kLightMap, _disabled ? _emptyTexture : _lightMapTexture);
    if (_lightMapCamera) {
        material.SetMatrix(kLightMapCameraMatrix, _lightMapCamera->ProjectionMatrix() * _lightMapCamera->ViewMatrix());
    }
    material.SetVector(kLightMapSize, Vec4(_lightMapTexture ? _lightMapTexture->Size() : Vec2(), 0, 0));
    material.SetColor(kLightMapColor, lightColor);
    material.SetFloat(kLightMapIntensity, lightMapIntensity);
    material.SetFloat(kLightMapSoftRadius, lightMapSoftRadius);
    material.SetFloat(kLightMapFallOffPowerExponent, lightMapFallOffPowerExponent);
}

// Needs a camera; both callers return early when there is none.
void LightMapCameraController::Render() {
    _lightMapCamera->RenderWithShader(_depthShader);
}

void LightMapCameraController::RenderLightMap(Camera* camera) {
    // Publishes the camera's current matrix before drawing, so that the lookup matches the map
    // drawn below.
    SetShaderValues(false);
    if (!RenderSystem::Instance().SupportsDepthBuffer() || !Shader::Globals().Find(kLightMap)) {
        return;
    }
    if (!_lightMapCamera || !_lightMapCamera->targetTexture) {
        Init();
    }
    if (!_lightMapCamera) {
        return;
    }
    const uint32_t mask = _lightMapCamera->cullingMask;
    // The map shows the layers that the given camera sees, less the excluded ones. A null camera
    // leaves the light camera's own mask as it is.
    if (camera) {
        _lightMapCamera->cullingMask = MapCameras::MaskWithoutExclusions(camera->cullingMask);
    }
    Render();
    // Raised after the drawing, so that shaders do not read a map that is not yet filled.
    Shader::Globals().SetFloat(kUseLightMap, 1);
    // Put back so that the borrowed mask does not carry over into the next drawing.
    _lightMapCamera->cullingMask = mask;
}

void LightMapCameraController::RenderLightMap(RenderTexture* lightMap, uint32_t cullingMask) {
    if (!RenderSystem::Instance().SupportsDepthBuffer()) {
        return;
    }
    if (!_lightMapCamera) {
        Init();
    }
    if (!_lightMapCamera) {
        return;
    }
    // A copy, not a reference, because targetTexture is overwritten below and has to be restored.
    const Ptr<RenderTexture> target = _lightMapCamera->targetTexture;
    const uint32_t mask = _lightMapCamera->cullingMask;
    // A null lightMap draws into the camera's own target with its own mask, and cullingMask is
    // then ignored.
    if (lightMap) {
        _lightMapCamera->targetTexture = Ptr<RenderTexture>(lightMap);
        _lightMapCamera->cullingMask = cullingMask;
    }
    Render();
    if (lightMap) {
        _lightMapCamera->targetTexture = target;
        _lightMapCamera->cullingMask = mask;
    }
    Shader::Globals().SetFloat(kUseLightMap, 1);
}

// Stops shaders from using the map until the next drawing; it does not redraw by itself.
void LightMapCameraController::DirtyLightMap() {
    if (RenderSystem::Instance().SupportsDepthBuffer()) {
        Shader::Globals().SetFloat(kUseLightMap, 0);
    }
}

void LightMapCameraController::RefreshShaders() {
    // Init goes first because it finds the depth shader that the next line refreshes. It also
    // replaces the map, which the last call fills again.
    Init();
    BundleFixer::RefreshShader(_depthShader);
    SetShaderValues(false);
    RenderLightMap(nullptr);
}

// Only the light's look is described: the camera is found by Awake, and Init makes the textures.
DESCRIBE(LightMapCameraController) {
    OPTIONAL_FIELD(lightColor);
    OPTIONAL_FIELD(lightMapIntensity);
    OPTIONAL_FIELD(lightMapSoftRadius);
    OPTIONAL_FIELD(lightMapFallOffPowerExponent);
}

} // namespace velmora

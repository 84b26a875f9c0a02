#pragma once

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace velmora {

class Camera;
class RenderTexture;

/// The camera that draws a room's shadow map, which the home puts in its rooms. The renderer finds it in the scene,
/// suspends it while its picture is paused and has it draw again when the room changed.
class IShadowMapCamera : public Interface {
public:
    virtual void Init() = 0;
    virtual const Ref<Camera>& ShadowCamera() const = 0;
    virtual void SetDisabled(bool disabled) = 0;
    /// Draws the map as the camera sees it (its own mask when none is given), into the replacement when given.
    virtual void RenderShadowMap(Camera* camera, RenderTexture* replacementShadowMap) = 0;
    virtual void DirtyShadowMap() = 0;
};

/// The camera that draws the depth map of a room's window light, as the shadow map's camera does.
class ILightMapCamera : public Interface {
public:
    ILightMapCamera();
    ~ILightMapCamera() override;
    /// How many there are, active or not. No room's content has one, and a frame that looked for the active one over
    /// the whole scene, twice, spent a fifth of its own thread on it in front of a chat of 1,000 rows: the renderer
    /// looks only while there is any.
    static int LiveCount();

    virtual void Init() = 0;
    virtual void SetDisabled(bool disabled) = 0;
    virtual void RenderLightMap(Camera* camera) = 0;
    /// Publishes the map's shader values; `forceDisable` publishes them switched off, as when the window light is.
    virtual void SetShaderValues(bool forceDisable) = 0;
};

} // namespace velmora

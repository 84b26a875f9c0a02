#pragma once

#include "engine/assets/DataAsset.h"

namespace velmora {

class Camera;
class RenderTexture;

NAMED_ENUM(PostEffectRenderType, OnRenderImage, Custom);

/// A stage of the room renderer, listed in its settings. The renderer initialises it, calls it round each camera's
/// drawing, and, for an effect of the image kind, runs it in the camera's chain of image effects.
class PostEffect : public DataAsset {
    DESCRIBED(PostEffect, DataAsset)

public:
    using RenderType = PostEffectRenderType;

    virtual bool IsSupported() const = 0;
    virtual void Initialize() = 0;
    virtual bool IsEnabled() const = 0;
    virtual void Enable() = 0;
    virtual void Disable() = 0;
    virtual RenderType GetRenderType() const = 0;
    virtual void OnLightingChanged(Camera&) {}
    virtual void PreRender(Camera&) {}
    virtual void PostRender(Camera&) {}
    /// A null destination is the camera's part of the screen.
    virtual void RenderImage(RenderTexture& /*source*/, RenderTexture* /*destination*/) {}
};

} // namespace velmora

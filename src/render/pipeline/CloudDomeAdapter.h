#pragma once

#include "engine/core/Curve.h"
#include "engine/scene/Component.h"

namespace velmora {

class RotationVector;
class Texture;

/// A colour ramp drawn into a texture of 256 by 1 and published to the shaders as "_<name>RampTex".
class LightingRamp {
public:
    static constexpr int TextureResolution = 256;

    /// Makes the texture, still empty.
    LightingRamp(std::string rampName, Gradient grad);
    virtual ~LightingRamp() = default;

    /// Draws the gradient into the texture and publishes it.
    void RefreshTexture();
    virtual void Dispose();

    const Ptr<Texture>& RampTexture() const { return texture; }

    Gradient gradient;
    std::string name;

private:
    Ptr<Texture> texture;
    std::vector<Color> _colors;
};

/// Publishes the lighting that the sky dome and the room shaders read: the key light's direction, a second colour of
/// the key light, and the light and sky colour ramps.
class CloudDomeAdapter : public Component {
    DESCRIBED(CloudDomeAdapter, Component)

public:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void Refresh();
    std::vector<LightingRamp>& LightingRamps();
    /// The forward axis of the scene's light direction, or nothing without one.
    Vec4 LightDirectionVector();
    /// White for a key-light ramp of fewer than three colours, else its colour before the last.
    Color KeyLightSecondaryColor() const;
    /// Black to white, opaque.
    static Gradient DefaultGradient();

    Gradient keyLightColorRamp = DefaultGradient();
    Gradient skyColorRamp = DefaultGradient();

private:
    std::vector<LightingRamp> _lightingRamps;
    Ref<RotationVector> _rotationVector;
};

} // namespace velmora

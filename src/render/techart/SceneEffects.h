#pragma once

#include "engine/scene/Component.h"

namespace velmora {

class Camera;
class CustomCameraPosition;
class LineRenderer;
class Material;
class Mesh;
class ParticleSystem;
class Sprite;
class SpriteRenderer;

/// Sparkles along the edges of the screen: its particles come from a thin frame a little inside the screen, at a
/// distance in front of the main camera, rebuilt when the screen or the camera moves.
class ScreenEdgeParticleEmitter : public Component {
    DESCRIBED(ScreenEdgeParticleEmitter, Component)

public:
    /// Top left, top right, bottom right, bottom left, in the world.
    std::array<Vec3, 4> GetCameraCorners() const;
    void GenerateFrame();
    const Ptr<Mesh>& BorderMesh() const { return _borderMesh; }

    float viewDistance = 5;
    /// A share of the screen's height, kept free on every side.
    float inset = 0.1f;

private:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    Ref<ParticleSystem> _particleSystem;
    Ptr<Mesh> _borderMesh;
    std::array<int, 2> _lastScreenSize{0, 0};
    Vec3 _lastCameraPosition{0};
    Quat _lastCameraRotation{1, 0, 0, 0};
};

/// Drives the watercolour reveal of a drawn character or object: the object's animation moves the times, and this
/// writes them into the watercolour material of its skinned mesh.
class WatercolorAnimationController : public Component {
    DESCRIBED(WatercolorAnimationController, Component)

public:
    void UpdateTimeProperties();
    void ResetTimeProperties();
    /// The first material below whose name has "watercolor" in it; looked up once.
    Ptr<Material> GetWatercolorAnimationMaterial();
    void SetWatercolorMaterial();

    bool updateWatercolor = false;
    float normalizedTimeSlider = 0;
    float normalizedTimeFill1 = 0, normalizedTimeFill2 = 0, normalizedTimeFill3 = 0, normalizedTimeFill4 = 0;
    float normalizedTimeBrush1 = 0, normalizedTimeBrush2 = 0, normalizedTimeBrush3 = 0, normalizedTimeBrush4 = 0;
    Ptr<Material> watercolorAnimationMaterial;
    std::string materialTimePropertyName = "_NormalizedFillTime";
    std::string materialTimeFill1PropertyName = "_NormalizedTimeFill1";
    std::string materialTimeFill2PropertyName = "_NormalizedTimeFill2";
    std::string materialTimeFill3PropertyName = "_NormalizedTimeFill3";
    std::string materialTimeFill4PropertyName = "_NormalizedTimeFill4";
    std::string materialTimeBrush1PropertyName = "_NormalizedTimeBrush1";
    std::string materialTimeBrush2PropertyName = "_NormalizedTimeBrush2";
    std::string materialTimeBrush3PropertyName = "_NormalizedTimeBrush3";
    std::string materialTimeBrush4PropertyName = "_NormalizedTimeBrush4";

private:
    void Update() override;
    void OnDisable() override;
    void WriteTimes(bool zero);

    Ptr<Material> _material;
};

/// A line through a chain of objects, drawn from the last to the first.
class TransformLineRenderer : public Component {
    DESCRIBED(TransformLineRenderer, Component)

public:
    void RefreshRenderer();

    std::vector<Ref<Transform>> transforms;
    float startWidth = 1;
    float endWidth = 1;

private:
    void LateUpdate() override { RefreshRenderer(); }

    Ref<LineRenderer> _lineRenderer;
};

/// Shows its sprites one after another, each for `delay` seconds.
class FlipBookSprite : public Component {
    DESCRIBED(FlipBookSprite, Component)

public:
    std::vector<Ptr<Sprite>> sprites;
    float delay = 0.1f;
    bool randomizeStartTime = true;

private:
    void OnEnable() override;
    void Update() override;

    Ref<SpriteRenderer> _renderer;
    float _currentTime = 0;
    int _currentFrame = 0;
};

/// Turns to face the main camera, its up along the camera's.
class CameraFacing : public Component {
    DESCRIBED(CameraFacing, Component)

private:
    void LateUpdate() override;
};

/// Points a cell's object to the spot from which the camera frames it; the home builder reads it.
class UseCustomCameraPosition : public Component {
    DESCRIBED(UseCustomCameraPosition, Component)

public:
    Ref<CustomCameraPosition> customCameraPosition;
};

} // namespace velmora

#pragma once

#include "engine/scene/Component.h"

namespace velmora {

class Camera;
class Material;
class RenderTexture;
class Shader;
class Texture;

/// Draws the room's normals into the outline picture that the blueprint shaders read, from a camera that rides on
/// the home camera; it publishes the picture whenever the camera has moved.
class BlueprintV2Controller : public Component {
    DESCRIBED(BlueprintV2Controller, Component)

public:
    static constexpr std::string_view outlineTexName = "_OutlineTex";
    static constexpr std::string_view kOutlineShader = "Custom/Velmora/Blueprint/Blueprint Normals V2";

    /// False when the parent's camera, this object's camera or the shader is missing.
    bool Init();
    void Reset();
    void UpdateRenderTexture();
    const Ptr<RenderTexture>& OutlineRenderTexture() const { return outlineRenderTexture; }

    Ref<Camera> inputCamera;
    Ref<Camera> outlineCamera;
    Ptr<Shader> outlineShader;
    Ptr<RenderTexture> outlineRenderTexture;
    Vec3 previousWorldPosition{0};
    Quat previousWorldRotation{};

private:
    void Awake() override;
    void Update() override;
};

/// Swings the home camera slowly round a point of the room while the blueprint shows: it starts a little to one
/// side, passes through where it stood half-way and ends as far to the other, always looking at the point.
class BlueprintModeController : public Component {
    DESCRIBED(BlueprintModeController, Component)

public:
    static constexpr float TimeForPan = 4;

    Ref<Camera> HomeCamera() const;
    /// Stops the swing and puts the camera back where it started.
    void ResetCamera();
    void GetInitialVariables(const Ref<Camera>& camera);
    void LerpCameraPositions(const Ref<Camera>& camera);

    float _pivotPlacement = 0.5f;
    float _panBalance = 0.5f;
    float _panRatio = 0.2f;
    float _rotationDegrees = 10;
    float _lerpTime = 0;
    float _lerpProgress = 0;
    Vec3 _cameraToPivotVector{0};
    Vec3 _startingVector{0};
    Vec3 _endingVector{0};
    Vec3 _pivotPosition{0};
    Vec3 _originalCameraPosition{0};
    Quat _originalCameraRotation{};
    Vec3 _startingCameraPosition{0};
    Vec3 _endingCameraPosition{0};
    Ref<Camera> _homeCamera;

private:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
};

/// The settings of a composer of blueprint pictures, kept with a room for the tools; the game reads none of them.
class PostEffect_Blueprint : public Component {
    DESCRIBED(PostEffect_Blueprint, Component)

public:
    bool draftBlueprint = false;
    Ref<Camera> sourceCam;
    Ptr<Material> compositeMat;
    std::string imageName = "blueprint.png";
    bool debugDepth = false;
    float depthContrast = 1, depthGamma = 0.5f, depthInputMin = 0, depthInputMax = 1, depthOutputMin = 0,
          depthOutputMax = 1;
    bool debugLines = false;
    float lineWidth = 1, lineWidthMul = 1, lineContrast = 1, lineGamma = 0.5f, lineInputMin = 0, lineInputMax = 1;
    bool debugLight = false, debugCrush = false;
    float sceneExposure = 0, sceneContrast = 1, sceneGamma = 0.5f, sceneInputMin = 0, sceneInputMax = 1,
          sceneShadingMul = 1, shadingLow = 0.33f, shadingHigh = 0.67f, midtoneValue = 0.65f;
    bool loadAllFromMaterial = false, sendAllToMaterial = false;
    Ptr<RenderTexture> squareTex;
    bool weHaveValidShadersAndCamera = false;
    Ref<Camera> newCam, squareCam;
    Ref<GameObject> squareImageContainer, squareImage;
    Ptr<RenderTexture> linesRenderTex, depthRenderTex, lightRenderTex, compositeRenderTex;
    Ptr<Shader> lightShader, linesShader;
    Ptr<Texture> linesTex, depthTex, lightTex;
    Vec3 squareSetupPos{0}, squareSetupRot{0}, squareImageSize{1024, 1024, 1};
    std::string lightTexName = "_LightingTex", depthTexName = "_DepthTex", linesTexName = "_LinesTex";
    std::string lightShaderPath = "Custom/Velmora/Blueprint/Blueprint Lighting Replacement";
    std::string linesShaderPath = "Custom/Velmora/Blueprint/Blueprint Normals";
    std::string blueprintLayerName = "BlueprintMaker";
    std::string lastLineOptionString;
    int resolutionMultiplier = 2;
    int rTformat = 0;
};

} // namespace velmora

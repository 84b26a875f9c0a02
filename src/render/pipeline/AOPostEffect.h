#pragma once

#include "engine/scene/Component.h"
#include "render/pipeline/AOSettings.h"
#include "render/pipeline/PostEffect.h"

namespace velmora {

class CommandBuffer;

NAMED_ENUM(AOConfigurationStage, Init, NormalRendering, Snapshot, FlyThroughFreeMotion);

/// Screen-space ambient occlusion of the rooms: a half-size pass that reads the depth-normals texture, and a pass
/// that darkens the camera's picture by it, both as command buffers in the renderer's queue. When an image effect
/// runs, its half-size pass works the occlusion out instead and applies it. While paused it keeps its buffers empty.
class AOPostEffect : public PostEffect {
    DESCRIBED(AOPostEffect, PostEffect)

public:
    using ConfigurationStage = AOConfigurationStage;

    static constexpr std::string_view kOcclusionBuffer = "Ambient occlusion";
    static constexpr std::string_view kApplyBuffer = "Ambient occlusion applied";
    /// The lowest shader level that has what the effect needs.
    static constexpr int kLowestShaderLevel = 40;

    bool IsSupported() const override { return true; }
    void Initialize() override;
    bool IsEnabled() const override { return _isEnabled; }
    void Enable() override;
    void Disable() override;
    RenderType GetRenderType() const override { return RenderType::Custom; }
    void PreRender(Camera& camera) override;

    /// Chooses the quality for the device and the stage that the home is in.
    void ConfigureAOForStage(ConfigurationStage stage);

    bool IsRenderPaused() const { return _pauseRender; }
    AOSettings::SampleCountLevel SampleCount() const { return _sampleCount; }
    bool IsDownsampled() const { return _isDownsampled; }
    ConfigurationStage LastConfigurationStage() const { return _lastConfigurationStage; }

    Ptr<AOSettings> settings;

private:
    void FillBuffers();
    void PublishSettings() const;
    void RemoveBuffers();

    bool _isEnabled = false;
    bool _pauseRender = true;
    AOSettings::SampleCountLevel _sampleCount = AOSettings::SampleCountLevel::Medium;
    bool _isDownsampled = true;
    ConfigurationStage _lastConfigurationStage = ConfigurationStage::Init;
    bool _buffersStale = true;
    Ptr<CommandBuffer> _occlusion;
    Ptr<CommandBuffer> _apply;
};

/// Gives the renderer's ambient occlusion the settings of the scene that holds it.
class AOSettingsReference : public Component {
    DESCRIBED(AOSettingsReference, Component)

public:
    Ptr<AOSettings> settings;

protected:
    void Start() override;
};

} // namespace velmora

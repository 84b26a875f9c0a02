#include "render/pipeline/AOPostEffect.h"

#include "engine/graphics/CommandBuffer.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Shader.h"
#include "render/pipeline/CoreRenderer.h"
#include "render/pipeline/RenderHooks.h"
#include "render/pipeline/RenderSystem.h"

namespace velmora {
namespace {

constexpr std::string_view kOcclusionTexture = "_AmbientOcclusionTexture";
/// Tells the half-size pass of the image effects to work out the occlusion too.
constexpr std::string_view kFoldedSwitch = "_AOOn";
constexpr float kHalfSize = 0.5f;

/// The quality entry for the device, or none for an undefined quality.
const AOSettings::Quality* QualityFor(const AOSettings& settings, EffectQuality quality) {
    switch (quality) {
    case EffectQuality::Low: return &settings.lowQuality;
    case EffectQuality::Medium: return &settings.mediumQuality;
    case EffectQuality::High: return &settings.highQuality;
    case EffectQuality::Ultra: return &settings.ultraQuality;
    case EffectQuality::Undefined: break;
    }
    return nullptr;
}

} // namespace

void AOPostEffect::Initialize() {
    _buffersStale = true;
}

void AOPostEffect::Enable() {
    // What the effect needs is a colour texture and the depth-normals pass, which every context here has; one
    // without a context draws nothing anyway.
    _isEnabled = true;
    _pauseRender = false;
    _buffersStale = true;
}

void AOPostEffect::Disable() {
    _pauseRender = true;
    _isEnabled = false;
    _buffersStale = true;
    RemoveBuffers();
}

void AOPostEffect::ConfigureAOForStage(ConfigurationStage stage) {
    if (!settings) {
        return;
    }
    const int level = RenderSystem::Instance().ShaderLevel();
    if (level < kLowestShaderLevel) {
        Disable();
        return;
    }
    Log::Info("Graphics Shader Level is {0}", level);
    if (!_isEnabled) {
        return;
    }
    if (stage == ConfigurationStage::Init) {
        _pauseRender = true;
        _isEnabled = false;
    }
    if (const AOSettings::Quality* quality = QualityFor(*settings, InstalledRenderHooks().effectQuality())) {
        _isEnabled = quality->isEnabled;
        _isDownsampled = quality->isDownsampled;
        _sampleCount = quality->SampleCount;
    }
    _pauseRender = !_isEnabled;
    _buffersStale = true;
    _lastConfigurationStage = stage;
}

void AOPostEffect::PreRender(Camera&) {
    Shader::Globals().SetFloat(kFoldedSwitch, 0);
    if (_pauseRender) {
        return;
    }
    // A mode without the depth-normals pass has nothing to find occlusion in.
    if (!settings || RenderSystem::Instance().PerformanceModeSettings().depthNormalsScaling <= 0) {
        RemoveBuffers();
        _buffersStale = true;
        return;
    }
    // An image effect this frame has a half-size pass of its own, which finds the occlusion on the way and applies
    // it with the rest: the effect's own two passes would only draw the picture once more.
    if (!CoreRenderer::RenderablePostEffects().empty() && !CoreRenderer::SuspendPostEffects()) {
        RemoveBuffers();
        _buffersStale = true;
        PublishSettings();
        Shader::Globals().SetFloat(kFoldedSwitch, 1);
        return;
    }
    if (_buffersStale || !_occlusion || !_apply) {
        FillBuffers();
    }
}

void AOPostEffect::PublishSettings() const {
    Shader::Globals().SetFloat("_AOIntensity", settings->intensity);
    Shader::Globals().SetFloat("_AORadius", settings->radius);
    Shader::Globals().SetFloat("_AOPowerExponent", settings->powerExponent);
    Shader::Globals().SetFloat("_AOBias", settings->bias);
    Shader::Globals().SetFloat("_AOSamples", static_cast<float>(4 + 4 * static_cast<int>(_sampleCount)));
    Shader::Globals().SetColor("_AOTint", settings->tint);
}

void AOPostEffect::FillBuffers() {
    _buffersStale = false;
    if (!settings || !settings->occlusionMaterial || !settings->applyOcclusionMaterial) {
        return;
    }
    PublishSettings();
    _occlusion = New<CommandBuffer>(std::string(kOcclusionBuffer));
    _occlusion->GetTemporaryTexture(std::string(kOcclusionTexture), _isDownsampled ? kHalfSize : 1);
    _occlusion->Blit(std::string(CommandBuffer::kCameraTarget), std::string(kOcclusionTexture),
                     settings->occlusionMaterial);
    _apply = New<CommandBuffer>(std::string(kApplyBuffer));
    _apply->Blit(std::string(CommandBuffer::kCameraTarget), std::string(CommandBuffer::kCameraTarget),
                 settings->applyOcclusionMaterial);
    _apply->ReleaseTemporaryTexture(std::string(kOcclusionTexture));
    CoreRenderer::CommandBuffers().AddCommandBuffer({_occlusion, CameraEvent::BeforeImageEffects, _occlusion->name});
    CoreRenderer::CommandBuffers().AddCommandBuffer({_apply, CameraEvent::BeforeImageEffects, _apply->name});
}

void AOPostEffect::RemoveBuffers() {
    if (_occlusion || _apply) {
        CoreRenderer::CommandBuffers().RemoveCommandBuffer(std::string(kOcclusionBuffer));
        CoreRenderer::CommandBuffers().RemoveCommandBuffer(std::string(kApplyBuffer));
    }
    _occlusion = nullptr;
    _apply = nullptr;
}

void AOSettingsReference::Start() {
    if (!settings) {
        return;
    }
    if (const Ptr<AOPostEffect> effect = RenderSystem::Instance().GetPostEffect<AOPostEffect>()) {
        effect->settings = settings;
        RenderSystem::Instance().Initialize();
    }
}

DESCRIBE(AOPostEffect) {
    OPTIONAL_FIELD(settings);
}

DESCRIBE(AOSettingsReference) {
    OPTIONAL_FIELD(settings);
}

} // namespace velmora

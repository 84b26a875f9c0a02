#pragma once

#include "render/pipeline/PostEffect.h"
#include "render/pipeline/RenderSettings.h"

namespace velmora {

class Material;

/// The rooms' look: a soft glow round their brightest parts, made at half size, and a warm grade with darker
/// corners, both drawn in one pass onto the destination. Performance modes below its lowest go without it.
class ColorGradePostEffect : public PostEffect {
    DESCRIBED(ColorGradePostEffect, PostEffect)

public:
    static constexpr std::string_view kGlowTexture = "_GlowTexture";

    bool IsSupported() const override;
    void Initialize() override {}
    bool IsEnabled() const override { return _isEnabled; }
    void Enable() override { _isEnabled = true; }
    void Disable() override { _isEnabled = false; }
    RenderType GetRenderType() const override { return RenderType::OnRenderImage; }
    void RenderImage(RenderTexture& source, RenderTexture* destination) override;

    Ptr<Material> glowMaterial;
    Ptr<Material> gradeMaterial;
    RenderSettings::PerformanceMode lowestPerformanceMode = RenderSettings::PerformanceMode::High;

private:
    bool _isEnabled = true;
};

} // namespace velmora

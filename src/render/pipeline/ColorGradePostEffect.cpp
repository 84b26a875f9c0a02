/*
 * Draws the glow from the source at half size, then blends and grades it in a second blit to the
 * destination. The glow reaches the grade material through a global texture, so the order of the
 * two blits matters.
 */
#include "render/pipeline/ColorGradePostEffect.h"

#include "engine/graphics/Graphics.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/Shader.h"
#include "render/pipeline/RenderSystem.h"

namespace velmora {
namespace {

constexpr int kSmallestSide = 8;

} // namespace

bool ColorGradePostEffect::IsSupported() const {
    return glowMaterial && gradeMaterial &&
           static_cast<int>(RenderSystem::Instance().GetPerformanceMode()) >= static_cast<int>(lowestPerformanceMode);
}

void ColorGradePostEffect::RenderImage(RenderTexture& source, RenderTexture* destination) {
    // A 1000 by 600 source gets a 500 by 300 glow; a side under 16 stops at 8.
    const Ptr<RenderTexture> glow = RenderTexture::GetTemporary(std::max(kSmallestSide, source.Width() / 2),
                                                                std::max(kSmallestSide, source.Height() / 2));
    Graphics::Blit(source, *glow, glowMaterial.Get());
    Shader::Globals().SetTexture(kGlowTexture, glow);
    Graphics::Blit(source, destination, gradeMaterial.Get());
    // Given back only here, because the grade blit still reads it.
    RenderTexture::ReleaseTemporary(glow);
}

DESCRIBE(ColorGradePostEffect) {
    FIELD(glowMaterial);
    FIELD(gradeMaterial);
    OPTIONAL_FIELD(lowestPerformanceMode);
}

} // namespace velmora

#include "home/lighting/MapCameras.h"

#include "app/App.h"
#include "app/state/AppDevice.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/RenderTexture.h"
#include "render/pipeline/RenderSystem.h"

namespace velmora {
namespace {

constexpr int kEmptySide = 16;
constexpr int kLightMapSide = 512;
constexpr int kFineShadowMapSide = 2048;
constexpr int kShadowMapSide = 1024;

} // namespace

int MapCameras::MapSize(bool shadow) {
    RenderSystem& system = RenderSystem::Instance();
    if (system.HasPackagedSettings()) {
        const RenderSettings::PerformanceModeSettings& settings = system.PerformanceModeSettings();
        // At least 1, so that a setting of zero or less still gives a texture that can be made.
        return std::max(1, shadow ? settings.shadowMapSize : settings.lightMapSize);
    }
    if (!shadow) {
        return kLightMapSide;
    }
    const EffectQuality quality = App::Device().GetEffectQuality();
    // Only the shadow map depends on the quality: 2048 for High and Ultra, else 1024. The light
    // map has returned 512 above.
    return quality == EffectQuality::High || quality == EffectQuality::Ultra ? kFineShadowMapSide : kShadowMapSide;
}

Ptr<RenderTexture> MapCameras::EmptyTexture(const std::string& name) {
    // Drawn into once, so that it is cleared: every depth in it is as far as can be.
    Ptr<RenderTexture> texture = New<RenderTexture>(kEmptySide, kEmptySide, 0, RenderTextureFormat::Depth);
    texture->SetName(name);
    // Without graphics the texture is returned undrawn.
    if (Graphics::IsAvailable()) {
        texture->BeginDrawing();
        texture->EndDrawing();
    }
    return texture;
}

uint32_t MapCameras::MaskWithoutExclusions(uint32_t mask) {
    for (int layer : RenderSystem::Instance().GetRenderSettings()->lighting.shadowMaskExclusions) {
        // Shifting a 32-bit value by 32 or more, or by a negative count, is undefined. Excluding
        // layer 1 turns the mask 1011 into 1001.
        if (layer >= 0 && layer < 32) {
            mask &= ~(1u << layer);
        }
    }
    return mask;
}

} // namespace velmora

#pragma once

#include "render/pipeline/EffectQuality.h"

#include <functional>

namespace velmora {

/// What the room renderer asks of the game that runs it, which the app installs at start-up beside the services'
/// hooks. Every hook starts out inert, so the renderer also draws alone.
struct RenderHooks {
    /// How much drawing the device can afford, which picks the performance mode and the occlusion's quality.
    std::function<EffectQuality()> effectQuality = [] { return EffectQuality::Undefined; };
    /// A portrait layout from before the second one, which keeps the paused picture whatever the screen's size.
    std::function<bool()> portraitLayoutBeforeV2 = [] { return true; };
    /// The frame rate may lower the performance mode, and raise it again.
    std::function<bool()> fpsPerformanceModes = [] { return false; };
    /// The variant of that experiment, which the frame statistics report.
    std::function<int()> fpsPerformanceModesVariant = [] { return 0; };
    /// Still objects are drawn into the depth texture from copies of their depth.
    std::function<bool()> depthRenderingObjects = [] { return false; };
    /// The player's session, which the frame statistics report; 0 while there is none.
    std::function<int()> sessionId = [] { return 0; };
    /// The performance mode chose the home's frame rate.
    std::function<void(int fpsCap)> setHomeFrameRate = [](int) {};
};

RenderHooks& InstalledRenderHooks();

} // namespace velmora

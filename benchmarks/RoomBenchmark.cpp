#include "DrawnFrames.h"
#include "RasteriserFloor.h"
#include "SwayingCamera.h"
#include "driver/ScratchFolder.h"
#include "engine/app/Engine.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/QualitySettings.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "render/pipeline/AOPostEffect.h"
#include "render/pipeline/ColorGradePostEffect.h"
#include "render/pipeline/RenderSystem.h"

#include <benchmark/benchmark.h>
#include <chrono>

namespace velmora {
namespace {

constexpr double kFrame = 1.0 / 60;
/// The device's effect quality, which picks the performance mode, as the developer setting takes it.
constexpr std::string_view kMedium = "2";
constexpr std::string_view kUltra = "4";
/// The floor's layers that a frame's passes come to, and its passes. In the medium mode one pass draws the room, opaque
/// and front to back, so that about one screen is shaded; the shadow map stays while the light and the pieces do, so a
/// moving frame draws into the screen's picture alone. But each of its pixels is lit, shadowed and read from its
/// surface's pictures: counted in instructions, the frame is 2.8 layers of the floor, nearly all of it in the
/// rasteriser's shading, so it is held against three. The highest mode draws four pictures a frame: the depth and
/// normals at half size, the room, the half-size pass of the glow and the occlusion, and the grade, which draws the
/// whole screen again.
constexpr FloorShape kMediumFloor{.layers = 3, .passes = 1};
constexpr FloorShape kEffectsFloor{.layers = 3, .passes = 4};
/// Past the auto-pause's five seconds.
constexpr int kIdleFrames = 6 * 60;

/// The diorama in a fresh engine, drawn once so that its shaders and pictures are ready.
Ref<Camera> OpenRoom(const OwnScratchFolder& folder, std::string_view effectQuality) {
    Engine::Start({.dataFolder = folder.Path(),
                   .backend = "off",
                   .seed = 1,
                   .settings = {{"DEBUG_EFFECT_QUALITY", std::string(effectQuality)}}});
    Scenes::LoadNow("RoomDiorama");
    RenderSystem::ConvertSceneToRenderSystem();
    FrameLoop::Step(kFrame);
    Graphics::CaptureScreen();
    return Camera::Main();
}

/// How a run draws the highest mode, so that each stage's cost is its difference from the post effects alone.
enum class Stages { PostEffects, WithSmoothing, WithoutOcclusion, WithoutGrade };

void DrawStages(Stages stages) {
    // Only a device of the highest effect quality smooths; this machine's rasteriser is taken for one of the lowest.
    if (stages != Stages::WithSmoothing) {
        QualitySettings::SetAntiAliasing(1);
        QualitySettings::SetAnisotropicFiltering(AnisotropicFiltering::Disable);
    }
    for (RenderSettings::PostEffectReference& entry : RenderSystem::Instance().GetRenderSettings()->postEffects) {
        const bool occlusion = dynamic_cast<AOPostEffect*>(entry.postEffect.Get()) != nullptr;
        const bool grade = dynamic_cast<ColorGradePostEffect*>(entry.postEffect.Get()) != nullptr;
        if ((stages == Stages::WithoutOcclusion && occlusion) || (stages == Stages::WithoutGrade && grade)) {
            entry.isEnabled = false;
        }
    }
}

/// With the argument 0, the room in its medium mode, without post effects; with 1, in its highest, with every post
/// effect; 2 adds the multisampling and anisotropic filtering of a device of the highest effect quality, 3 and 4
/// leave out the ambient occlusion, and the glow and grade. Each frame slides and turns the camera, and is drawn at
/// 720x1280 and read back.
void RoomFrameWhileCameraMoves(benchmark::State& state) {
    const OwnScratchFolder folder("velmora-room-benchmark-");
    const Ref<Camera> camera = OpenRoom(folder, state.range(0) >= 1 ? kUltra : kMedium);
    if (state.range(0) >= 1) {
        DrawStages(static_cast<Stages>(state.range(0) - 1));
    }
    DrawWhileCameraSways(state, *camera->GetTransform(), 12, state.range(0) >= 1 ? kEffectsFloor : kMediumFloor);
    state.counters["performanceMode"] = static_cast<double>(RenderSystem::Instance().GetPerformanceMode());
    Engine::Shutdown();
}

/// The room left alone past its auto-pause: each frame is the game's step and, as a window would, a picture only
/// when the screen changed or the frames are not held. `framesDrawn` counts the pictures after the pause.
void IdleRoomAfterAutoPause(benchmark::State& state) {
    const OwnScratchFolder folder("velmora-room-benchmark-");
    OpenRoom(folder, kMedium);
    uint64_t shown = 0;
    for (int i = 0; i < kIdleFrames; ++i) {
        FrameLoop::Step(kFrame);
        if (Graphics::ScreenChanged(shown)) {
            Graphics::CaptureScreen();
        }
    }
    int drawn = 0;
    std::vector<double> milliseconds;
    for (auto _ : state) {
        const auto begin = std::chrono::steady_clock::now();
        FrameLoop::Step(kFrame);
        if (Graphics::ScreenChanged(shown)) {
            ++drawn;
            benchmark::DoNotOptimize(Graphics::CaptureScreen());
        }
        const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - begin;
        milliseconds.push_back(spent.count());
        state.SetIterationTime(spent.count() / 1000);
    }
    state.counters["framesDrawn"] = drawn;
    state.counters["frameMs"] = Percentile(milliseconds, 0.5);
    // A window steps 60 times a second; the share of one core that the idle room keeps busy.
    state.counters["coreShare"] = Percentile(milliseconds, 0.5) * 60 / 1000;
    Engine::Shutdown();
}

BENCHMARK(RoomFrameWhileCameraMoves)
    ->Arg(0)
    ->Arg(1)
    ->Iterations(kDrawnRuns)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(RoomFrameWhileCameraMoves)->DenseRange(2, 4)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(IdleRoomAfterAutoPause)->Iterations(600)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace velmora

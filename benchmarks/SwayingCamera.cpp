#include "SwayingCamera.h"

#include "RasteriserFloor.h"
#include "engine/graphics/Graphics.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Transform.h"
#include "render/pipeline/RenderSystem.h"

#include <chrono>
#include <numbers>

namespace velmora {

namespace {

constexpr double kFrame = 1.0 / 60;
constexpr int kFramesARun = 240;
constexpr float kSwayMetres = 1.2f;
constexpr float kSwayCycleFrames = 240;
constexpr float kTurnDegrees = 8;

} // namespace

void DrawWhileCameraSways(benchmark::State& state, Transform& camera, float pitch, int floorLayers) {
    const Vec3 start = camera.Position();
    RasteriserFloor floor(floorLayers);
    std::vector<double> milliseconds;
    int frame = 0;
    for (auto _ : state) {
        double taken = 0;
        for (int i = 0; i < kFramesARun; ++i, ++frame) {
            const float phase = static_cast<float>(frame) / kSwayCycleFrames * 2 * std::numbers::pi_v<float>;
            const auto begin = std::chrono::steady_clock::now();
            camera.SetPosition(start + Vec3(std::sin(phase) * kSwayMetres, 0, 0));
            camera.SetEulerAngles({pitch, std::sin(phase) * kTurnDegrees, 0});
            RenderSystem::Instance().RestartAutoPause();
            FrameLoop::Step(kFrame);
            benchmark::DoNotOptimize(Graphics::CaptureScreen());
            const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - begin;
            milliseconds.push_back(spent.count());
            taken += spent.count();
            floor.DrawNext();
        }
        state.SetIterationTime(taken / 1000);
    }
    state.counters["medianMs"] = Percentile(milliseconds, 0.5);
    state.counters["p99Ms"] = Percentile(milliseconds, 0.99);
    state.counters["drawCalls"] = Graphics::Statistics().drawCalls;
    state.counters["triangles"] = Graphics::Statistics().triangles;
    floor.Report(state, milliseconds);
    state.SetLabel(Graphics::DeviceName());
}

} // namespace velmora

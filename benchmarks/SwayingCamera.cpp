/*
 * Moves a camera along a sine path while a benchmark's frames are drawn.
 */
#include "SwayingCamera.h"

#include "DrawnFrames.h"
#include "engine/scene/Transform.h"

#include <numbers>

namespace velmora {

namespace {

constexpr int kFramesARun = 240;
constexpr float kSwayMetres = 1.2f;
constexpr float kSwayCycleFrames = 240;
constexpr float kTurnDegrees = 8;

} // namespace

void DrawWhileCameraSways(benchmark::State& state, Transform& camera, float pitch, FloorShape held) {
    const Vec3 start = camera.Position();
    DrawFrames(state, kFramesARun, held, [&](int frame) {
        const float phase = static_cast<float>(frame) / kSwayCycleFrames * 2 * std::numbers::pi_v<float>;
        // The offset is taken from the start, so no drift builds up: frame 60 is 1.2 to the side
        // and turned 8 degrees, frame 120 is back at the middle.
        camera.SetPosition(start + Vec3(std::sin(phase) * kSwayMetres, 0, 0));
        camera.SetEulerAngles({pitch, std::sin(phase) * kTurnDegrees, 0});
    });
}

} // namespace velmora

#pragma once

#include "RasteriserFloor.h"

#include <benchmark/benchmark.h>

namespace velmora {

class Transform;

/// Runs the benchmark's iterations, each of 240 frames: every frame slides the camera from where it stands and turns
/// it about its pitch, steps the game and draws at 720x1280 and reads the picture back, and is followed by a floor
/// (`RasteriserFloor`) outside its time. Sets the manual time, the median and p99 of the frames, the draw calls and
/// the triangles of the last one, and the figures of the frames against the floor `held`.
void DrawWhileCameraSways(benchmark::State& state, Transform& camera, float pitch, FloorShape held);

} // namespace velmora

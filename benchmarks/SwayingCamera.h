#pragma once

#include <benchmark/benchmark.h>

#include <vector>

namespace velmora {

class Transform;

/// Runs the benchmark's iterations, each of 240 frames: every frame slides the camera from where it stands and turns
/// it about its pitch, steps the game and draws at 720x1280 and reads the picture back. Sets the manual time, the
/// median and p99 of the frames, the draw calls and the triangles of the last one.
void DrawWhileCameraSways(benchmark::State& state, Transform& camera, float pitch);

/// The value below which that fraction of the values lie.
double Percentile(std::vector<double> values, double fraction);

} // namespace velmora

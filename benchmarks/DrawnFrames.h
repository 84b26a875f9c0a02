#pragma once

#include <benchmark/benchmark.h>
#include <functional>

namespace velmora {

/// Runs the benchmark's iterations, each of `framesARun` frames: every frame first calls `move` with its number, then
/// steps the game and draws at the screen's size and reads the picture back, and is followed by a floor
/// (`RasteriserFloor`) outside its time. Sets the manual time, the median and p99 of the frames, the draw calls and the
/// triangles of the last one, and the floor's figures against `floorLayers`.
void DrawFrames(benchmark::State& state, int framesARun, int floorLayers, const std::function<void(int frame)>& move);

} // namespace velmora

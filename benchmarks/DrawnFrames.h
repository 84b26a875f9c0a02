#pragma once

#include "RasteriserFloor.h"

#include <benchmark/benchmark.h>
#include <functional>

namespace velmora {

class Bitmap;

/// The runs of a drawn benchmark whose runs are 240 frames each: 1,200 frames and as many floors, so that a p99 is set
/// by the twelve slowest of each. Over 240 or 720, it was the third or the seventh, and with a machine loaded past its
/// cores a few frames held up by another process moved it by a third from run to run.
constexpr int kDrawnRuns = 5;

/// One drawn frame: the game's step, then the screen drawn at its size and read back. A function of its own, never
/// inlined, so that an instruction count can take the frames apart from what sets them up and from the floors
/// (`--toggle-collect='velmora::StepAndDraw*'`).
[[gnu::noinline]] const Bitmap& StepAndDraw();

/// Runs the benchmark's iterations, each of `framesARun` frames: every frame first calls `move` with its number, then
/// steps the game and draws at the screen's size and reads the picture back, and is followed by a floor
/// (`RasteriserFloor`) outside its time. Sets the manual time, the median and p99 of the frames, the median of the
/// calling thread's own time in a frame (`serialMs`), the draw calls and the triangles of the last one, and the figures
/// of the frames against the floor `held`.
void DrawFrames(benchmark::State& state, int framesARun, FloorShape held, const std::function<void(int frame)>& move);

} // namespace velmora

#include "DrawnFrames.h"
#include "RasteriserFloor.h"
#include "driver/PuzzleDriver.h"
#include "driver/ScratchFolder.h"
#include "engine/app/Engine.h"
#include "engine/graphics/Graphics.h"
#include "engine/scene/FrameLoop.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <optional>

namespace velmora {
namespace {

constexpr int kGames = 5;
constexpr int kMostFrames = 1200;
/// The background, the board's cells and pieces and the canvas over them come to about three screens of blended fill.
constexpr int kFloorLayers = 3;

/// Swapping the two rainbows clears the whole board, which then refills in cascades.
constexpr std::string_view kCascade = R"(
<Level id="900" ruleset="Arctic" moves="9" colors="1 2 3 4">
  <Goal color="1" amount="999"/>
  <Grid>
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . R R . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
  </Grid>
</Level>)";

/// About as many frames as a game of the cascade takes.
constexpr int kFramesAGame = 355;

/// `VELMORA_COUNTED_FRAMES=N` draws about N frames a game, spread over it, and only steps the others, so that an
/// instruction count (callgrind) covers a few frames of every part of the game; a timed run leaves it unset.
int DrawnEvery() {
    const char* value = std::getenv("VELMORA_COUNTED_FRAMES");
    const int counted = value ? std::atoi(value) : 0;
    return counted > 0 ? std::max(1, kFramesAGame / counted) : 1;
}

/// Plays the cascade once, and answers what each frame took. With a floor, one is drawn after each frame, outside its
/// time.
std::vector<DrawClocks> PlayCascade(PuzzleDriver& puzzle, int seed, bool draws, int& mostDrawCalls,
                                    RasteriserFloor* floor = nullptr) {
    puzzle.EnterText(kCascade, seed);
    puzzle.Drag({3, 4}, {4, 4});
    static const int drawnEvery = DrawnEvery();
    std::vector<DrawClocks> frames;
    for (int frame = 0; frame < kMostFrames && !PuzzleDriver::IsSettled(); ++frame) {
        if (draws && frame % drawnEvery != 0) {
            FrameLoop::Step(Driver::kFrame);
            continue;
        }
        const DrawClocks start = DrawClocks::Now();
        if (draws) {
            benchmark::DoNotOptimize(StepAndDraw());
            mostDrawCalls = std::max(mostDrawCalls, Graphics::Statistics().drawCalls);
        } else {
            FrameLoop::Step(Driver::kFrame);
        }
        frames.push_back(DrawClocks::Now() - start);
        if (floor) {
            floor->DrawNext();
        }
    }
    return frames;
}

/// With the argument 0, the game's own time for each frame; with 1, each frame is also drawn and read back, and held
/// against the floor of three layers drawn between the frames. The first game, in which every picture and sound is
/// loaded for the first time, is measured apart: its slowest frame is `firstGameWorstMs`.
void CascadeOn9x9(benchmark::State& state) {
    const OwnScratchFolder folder("velmora-puzzle-benchmark-");
    Engine::Start({.dataFolder = folder.Path(), .backend = "off", .seed = 1});
    const bool draws = state.range(0) == 1;
    Driver driver;
    PuzzleDriver puzzle(driver);
    int mostDrawCalls = 0;
    const std::vector<DrawClocks> firstGame = PlayCascade(puzzle, 0, draws, mostDrawCalls);
    std::optional<RasteriserFloor> floor;
    if (draws) {
        floor.emplace(FloorShape{kFloorLayers});
    }
    std::vector<DrawClocks> frames;
    std::vector<double> milliseconds;
    double totalMilliseconds = 0;
    int seed = 0;
    for (auto _ : state) {
        const std::vector<DrawClocks> game =
            PlayCascade(puzzle, ++seed, draws, mostDrawCalls, floor ? &*floor : nullptr);
        double taken = 0;
        for (const DrawClocks& frame : game) {
            taken += frame.wall;
            milliseconds.push_back(frame.wall);
        }
        state.SetIterationTime(taken / 1000);
        totalMilliseconds += taken;
        frames.insert(frames.end(), game.begin(), game.end());
    }
    state.counters["medianMs"] = Percentile(milliseconds, 0.5);
    state.counters["p99Ms"] = Percentile(milliseconds, 0.99);
    state.counters["mostDrawCalls"] = mostDrawCalls;
    state.counters["timesRealTime"] =
        static_cast<double>(milliseconds.size()) * Driver::kFrame * 1000 / totalMilliseconds;
    state.counters["firstGameWorstMs"] =
        std::ranges::max(firstGame, {}, [](const DrawClocks& frame) { return frame.wall; }).wall;
    if (floor) {
        floor->Report(state, frames);
        state.SetLabel(Graphics::DeviceName());
        floor.reset();
    }
    Engine::Shutdown();
}

BENCHMARK(CascadeOn9x9)->Arg(0)->Arg(1)->Iterations(kGames)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace velmora

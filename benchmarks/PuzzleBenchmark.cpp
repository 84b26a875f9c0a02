#include "driver/PuzzleDriver.h"
#include "engine/app/Engine.h"
#include "engine/graphics/Graphics.h"
#include "engine/scene/FrameLoop.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <numeric>

namespace velmora {
namespace {

constexpr int kGames = 5;
constexpr int kMostFrames = 1200;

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

double Percentile(std::vector<double> values, double fraction) {
    std::ranges::sort(values);
    return values.at(static_cast<size_t>(fraction * static_cast<double>(values.size() - 1)));
}

/// Plays the cascade once, and answers the milliseconds that each frame took.
std::vector<double> PlayCascade(PuzzleDriver& puzzle, int seed, bool draws, int& mostDrawCalls) {
    puzzle.EnterText(kCascade, seed);
    puzzle.Drag({3, 4}, {4, 4});
    std::vector<double> milliseconds;
    for (int frame = 0; frame < kMostFrames && !PuzzleDriver::IsSettled(); ++frame) {
        const auto start = std::chrono::steady_clock::now();
        FrameLoop::Step(Driver::kFrame);
        if (draws) {
            benchmark::DoNotOptimize(Graphics::CaptureScreen());
            mostDrawCalls = std::max(mostDrawCalls, Graphics::Statistics().drawCalls);
        }
        const std::chrono::duration<double, std::milli> taken = std::chrono::steady_clock::now() - start;
        milliseconds.push_back(taken.count());
    }
    return milliseconds;
}

/// With the argument 0, the game's own time for each frame; with 1, each frame is also drawn and read back. The
/// first game, in which every picture and sound is loaded for the first time, is measured apart: its slowest frame
/// is `firstGameWorstMs`.
void CascadeOn9x9(benchmark::State& state) {
    const Files::Path folder = std::filesystem::temp_directory_path() / "velmora-puzzle-benchmark";
    std::filesystem::remove_all(folder);
    Engine::Start({.dataFolder = folder, .backend = "off", .seed = 1});
    const bool draws = state.range(0) == 1;
    Driver driver;
    PuzzleDriver puzzle(driver);
    int mostDrawCalls = 0;
    const std::vector<double> firstGame = PlayCascade(puzzle, 0, draws, mostDrawCalls);
    std::vector<double> milliseconds;
    double totalMilliseconds = 0;
    int seed = 0;
    for (auto _ : state) {
        const std::vector<double> game = PlayCascade(puzzle, ++seed, draws, mostDrawCalls);
        const double taken = std::accumulate(game.begin(), game.end(), 0.0);
        state.SetIterationTime(taken / 1000);
        totalMilliseconds += taken;
        milliseconds.insert(milliseconds.end(), game.begin(), game.end());
    }
    state.counters["medianMs"] = Percentile(milliseconds, 0.5);
    state.counters["p99Ms"] = Percentile(milliseconds, 0.99);
    state.counters["mostDrawCalls"] = mostDrawCalls;
    state.counters["timesRealTime"] =
        static_cast<double>(milliseconds.size()) * Driver::kFrame * 1000 / totalMilliseconds;
    state.counters["firstGameWorstMs"] = std::ranges::max(firstGame);
    Engine::Shutdown();
}

BENCHMARK(CascadeOn9x9)->Arg(0)->Arg(1)->Iterations(kGames)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace velmora

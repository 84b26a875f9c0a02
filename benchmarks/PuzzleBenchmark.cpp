#include "driver/PuzzleDriver.h"
#include "engine/app/Engine.h"
#include "engine/graphics/Graphics.h"
#include "engine/scene/FrameLoop.h"

#include <benchmark/benchmark.h>
#include <chrono>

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

/// With the argument 0, the game's own time for each frame; with 1, each frame is also drawn and read back.
void CascadeOn9x9(benchmark::State& state) {
    const Files::Path folder = std::filesystem::temp_directory_path() / "velmora-puzzle-benchmark";
    std::filesystem::remove_all(folder);
    Engine::Start({.dataFolder = folder, .backend = "off", .seed = 1});
    const bool draws = state.range(0) == 1;
    Driver driver;
    PuzzleDriver puzzle(driver);
    std::vector<double> milliseconds;
    int mostDrawCalls = 0;
    double totalSeconds = 0;
    int seed = 0;
    for (auto _ : state) {
        puzzle.EnterText(kCascade, ++seed);
        puzzle.Drag({3, 4}, {4, 4});
        double seconds = 0;
        for (int frame = 0; frame < kMostFrames && !PuzzleDriver::IsSettled(); ++frame) {
            const auto start = std::chrono::steady_clock::now();
            FrameLoop::Step(Driver::kFrame);
            if (draws) {
                benchmark::DoNotOptimize(Graphics::CaptureScreen());
                mostDrawCalls = std::max(mostDrawCalls, Graphics::Statistics().drawCalls);
            }
            const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - start;
            milliseconds.push_back(taken.count() * 1000);
            seconds += taken.count();
        }
        state.SetIterationTime(seconds);
        totalSeconds += seconds;
    }
    state.counters["medianMs"] = Percentile(milliseconds, 0.5);
    state.counters["p99Ms"] = Percentile(milliseconds, 0.99);
    state.counters["mostDrawCalls"] = mostDrawCalls;
    state.counters["timesRealTime"] = static_cast<double>(milliseconds.size()) * Driver::kFrame / totalSeconds;
    Engine::Shutdown();
}

BENCHMARK(CascadeOn9x9)->Arg(0)->Arg(1)->Iterations(kGames)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace velmora

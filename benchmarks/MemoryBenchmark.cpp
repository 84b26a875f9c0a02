#include "app/App.h"
#include "config/player/AppUser.h"
#include "driver/PuzzleDriver.h"
#include "engine/app/Engine.h"
#include "game/levels/PuzzleManager.h"
#include "platform/Desktop.h"

#include <benchmark/benchmark.h>

namespace velmora {
namespace {

constexpr int kLevels = 200;
constexpr int kMovesPerLevel = 3;
constexpr int kWarmLevels = 10;
constexpr int kMeasuredAfter[] = {kWarmLevels, 50, 100, kLevels};

double ResidentMegabytes() {
    return static_cast<double>(Desktop::ResidentMemoryKilobytes()) / 1024;
}

/// Plays 200 levels in one windowless process, a few of the bot's moves each, and reports the resident memory after
/// 10, 50, 100 and 200 of them. What is loaded once (art, sounds, templates) is loaded in the first ten; after them
/// the figure should stay flat.
// TODO(benchmarks): since levels 16 to 60 landed, a run takes several minutes instead of 16 s (it was stopped after
// five); find the level that is slow to enter or to settle. Figures in docs/performance.md are from levels 1 to 15
// cycled.
void MemoryOver200Levels(benchmark::State& state) {
    const Files::Path folder = std::filesystem::temp_directory_path() / "velmora-memory-benchmark";
    std::filesystem::remove_all(folder);
    Engine::Start({.dataFolder = folder, .backend = "off", .seed = 1});
    Driver driver;
    PuzzleDriver puzzle(driver);
    for (auto _ : state) {
        for (int played = 1; played <= kLevels; ++played) {
            try {
                if (played == 1) {
                    puzzle.EnterLevel(played, played);
                } else {
                    // Each level that is left unfinished costs a life. Straight from one board to the next, as a
                    // replay goes, without the trips home.
                    App::User().RefillEnergy();
                    App::User().DebugSetLevel(played, false, true);
                    puzzle.Enter(PuzzleManager::Instance().GetPuzzleForCurrentLevel(), played);
                }
                puzzle.PlayBot(kMovesPerLevel);
            } catch (const DriverError& error) {
                state.SkipWithError(Concat("level ", played, ": ", error.what()).c_str());
                break;
            }
            if (std::ranges::find(kMeasuredAfter, played) != std::end(kMeasuredAfter)) {
                state.counters[Concat("rssAfter", played, "Mb")] = ResidentMegabytes();
            }
        }
    }
    if (state.error_occurred()) {
        Engine::Shutdown();
        return;
    }
    state.counters["growthMb"] =
        state.counters[Concat("rssAfter", kLevels, "Mb")] - state.counters[Concat("rssAfter", kWarmLevels, "Mb")];
    Engine::Shutdown();
    std::filesystem::remove_all(folder);
}

BENCHMARK(MemoryOver200Levels)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

} // namespace
} // namespace velmora

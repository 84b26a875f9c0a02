#include "MemoryParts.h"
#include "driver/Monkey.h"
#include "driver/ScratchFolder.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Package.h"
#include "engine/graphics/Graphics.h"
#include "platform/Desktop.h"

#include <benchmark/benchmark.h>

namespace velmora {
namespace {

/// The soak's veteran who plays every feature, with its seed and length as the soak's figures were first given.
constexpr uint64_t kSeed = 9712;
constexpr int kWindowActions = 1500;
constexpr int kSoakActions = 3000;
constexpr int64_t kNow = 1790000000;
/// Inside the events' schedules in the content, as the soak's own default.
constexpr int64_t kEventsTime = 1798502400;
/// One frame in so many is drawn: twice a second of game time, as the soak draws with `--draw`.
constexpr int kDrawEvery = 30;

double Megabytes(int64_t kilobytes) {
    return static_cast<double>(kilobytes) / 1024;
}

/// The highest resident memory of a veteran's day that plays every feature, drawn as a window shows it, and what the
/// process held at the highest drawn frame: the heap, anonymous memory (the rasteriser's copies of the pictures), the
/// package's pages and the code. `/0` is a window's day: from launch, with the check of the content that the game
/// makes before its window opens, against a backend that answers. `/1` is the soak's run of the same veteran,
/// `velmora-soak --seed 9712 --actions 3000 --kills 0 --features all --draw`, against a backend that misbehaves.
void VeteransDayWithEveryFeature(benchmark::State& state) {
    const bool window = state.range(0) == 0;
    for (auto _ : state) {
        const Files::Path scratch = ScratchFolder("velmora-veteran-benchmark-");
        Monkey::Options options{.seed = kSeed,
                                .actions = window ? kWindowActions : kSoakActions,
                                .kills = 0,
                                .eventsTime = kEventsTime,
                                .launch = {.now = kNow, .locale = "en_US"}};
        options.launch.dataFolder = scratch;
        if (!window) {
            options.launch.settings.emplace("NET_FAULTS", Monkey::kFaults);
            options.launch.settings.emplace("NET_FAULTS_SEED", std::to_string(kSeed));
        }
        options.everyFeature = true;
        int frames = 0;
        int64_t highest = 0;
        MemoryParts atHighest;
        options.afterEachFrame = [&](double) {
            if (++frames % kDrawEvery != 0) {
                return;
            }
            benchmark::DoNotOptimize(Graphics::CaptureScreen());
            // The parts are read only when the whole rises: reading them takes a few milliseconds.
            if (const int64_t resident = Desktop::ResidentMemoryKilobytes(); resident > highest) {
                highest = resident;
                atHighest = MemoryParts::Now();
            }
        };
        if (!Desktop::ResetPeakResidentMemory()) {
            state.SkipWithError("the system keeps the peak of resident memory from being reset");
            return;
        }
        Engine::Start(options.launch);
        if (window) {
            if (!Assets::Resources() || !Assets::Resources()->FindDamage().empty()) {
                state.SkipWithError("the content is not built, or damaged");
                return;
            }
        }
        const Monkey::Report report = Monkey(options).Run();
        state.counters["highestMb"] = Megabytes(Desktop::PeakResidentMemoryKilobytes());
        state.counters["highestDrawnMb"] = Megabytes(highest);
        atHighest.Report(state, "atHighest");
        state.counters["screensSeen"] = static_cast<double>(report.screens.size());
        state.counters["findings"] = static_cast<double>(report.findings.size());
        Engine::Shutdown();
        std::error_code ignored;
        std::filesystem::remove_all(scratch, ignored);
    }
}

BENCHMARK(VeteransDayWithEveryFeature)->Arg(0)->Arg(1)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

} // namespace
} // namespace velmora

#include "driver/HomeDriver.h"
#include "engine/app/Engine.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

namespace velmora {

namespace {

/// The clock is stepped, so the prescribed waits cost only their frames' work. Nothing is drawn.
void LaunchToHome(benchmark::State& state) {
    const LaunchOptions outer = Engine::Options();
    const Files::Path folder = std::filesystem::temp_directory_path() / Concat("velmora-launch-", getpid());
    Engine::Shutdown();
    for (auto _ : state) {
        Engine::Start({.dataFolder = folder, .seed = 1, .now = 1790000000, .locale = "en_US"});
        Driver driver;
        GoHome(driver);
        state.PauseTiming();
        Engine::Shutdown();
        std::filesystem::remove_all(folder);
        state.ResumeTiming();
    }
    if (!outer.dataFolder.empty()) {
        Engine::Start(outer);
    }
}
BENCHMARK(LaunchToHome)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

} // namespace velmora

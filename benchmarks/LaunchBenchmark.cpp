#include "driver/Driver.h"
#include "driver/HomeDriver.h"
#include "engine/app/Engine.h"
#include "engine/core/Time.h"
#include "home/HomeController.h"
#include "home/cells/CellBehaviour.h"
#include "home/cells/CellCTABehaviour.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

namespace velmora {

namespace {

constexpr int kReturningPlayer = 1;

bool CanTap(std::string_view name) {
    const Ref<GameObject> object = Driver::Find(name);
    return object && Driver::CanBeTapped(*object);
}

/// Whether the room shows the icon of a cell to tap: what a player who has no finished cell yet, and so no play button,
/// presses first.
bool ShowsACellsIcon() {
    const Ref<HomeController> home = HomeController::Instance();
    return home && home->Loaded() && std::ranges::any_of(home->Cells(), [](const Ref<CellBehaviour>& cell) {
               return cell && cell->CTAShowing() && cell->CTA() && Driver::CanBeTapped(*cell->CTA()->GetGameObject());
           });
}

/// The home takes presses: the title and the loading screen are gone, and the level can be started, a cell's icon
/// tapped, or, for a new player, whose home opens on the first room's story, the story read on or skipped.
bool IsHomeInteractive() {
    return !Driver::Find("PreGame") && !Driver::Find("LoadingFullScreenDialog") &&
           (CanTap("PlayLevel") || ShowsACellsIcon() || CanTap("QuestConversationDialog/Chrome/Safe/Skip"));
}

/// Plays from launch to the home as a player would, and tells how long the game made them wait: from launch until the
/// title's button takes a tap, and from the last tap on the title until the home takes presses.
void WaitForHome(Driver& driver, benchmark::State& state) {
    driver.Launch();
    const double launched = Time::PreciseRealTime();
    driver.WaitUntil([] { return CanTap("PreGame/Start"); }, "the title's button");
    state.counters["titleButtonS"] = Time::PreciseRealTime() - launched;
    driver.Tap("PreGame/Start");
    driver.Step();
    if (Driver::Find("PreGame/Next")) {
        driver.Tap("PreGame/Next");
        driver.Tap("PreGame/Begin");
    }
    const double tapped = Time::PreciseRealTime();
    driver.WaitUntil(IsHomeInteractive, "the home to take presses");
    state.counters["homeAfterTapS"] = Time::PreciseRealTime() - tapped;
}

/// A new player, or with 1 one who has been home before. The clock is stepped, so the prescribed waits cost only their
/// frames' work; the time is that work, and the counters the waits, in game time. Nothing is drawn.
void LaunchToHome(benchmark::State& state) {
    const LaunchOptions outer = Engine::Options();
    const Files::Path folder = std::filesystem::temp_directory_path() / Concat("velmora-launch-", getpid());
    const LaunchOptions launch{.dataFolder = folder, .seed = 1, .now = 1790000000, .locale = "en_US"};
    Engine::Shutdown();
    for (auto _ : state) {
        state.PauseTiming();
        if (state.range(0) == kReturningPlayer) {
            Engine::Start(launch);
            GoHome(*std::make_unique<Driver>());
            Engine::Shutdown();
        }
        state.ResumeTiming();
        Engine::Start(launch);
        Driver driver;
        WaitForHome(driver, state);
        state.PauseTiming();
        Engine::Shutdown();
        std::filesystem::remove_all(folder);
        state.ResumeTiming();
    }
    if (!outer.dataFolder.empty()) {
        Engine::Start(outer);
    }
}
BENCHMARK(LaunchToHome)->Arg(0)->Arg(kReturningPlayer)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

} // namespace velmora

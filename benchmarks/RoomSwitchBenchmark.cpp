#include "app/App.h"
#include "driver/HomeDriver.h"
#include "engine/app/Engine.h"
#include "engine/graphics/Graphics.h"
#include "home/HomeController.h"
#include "messages/app/AppStateMessage.h"
#include "messages/user/UserStateMessage.h"
#include "platform/Desktop.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace velmora {
namespace {

constexpr int64_t kRooms[] = {462, 463};
constexpr int kSwitches = 20;
constexpr int kMeasuredAfter[] = {2, 10, kSwitches};

double ResidentMegabytes() {
    return static_cast<double>(Desktop::ResidentMemoryKilobytes()) / 1024;
}

/// A player at home who holds both rooms.
Ref<HomeController> StartAtHome(Driver& driver, const char* folderName) {
    const Files::Path folder = std::filesystem::temp_directory_path() / folderName;
    std::filesystem::remove_all(folder);
    Engine::Start({.dataFolder = folder, .backend = "off", .seed = 1});
    GoHome(driver);
    for (const int64_t id : kRooms) {
        if (!App::State()->user->expansions.contains(id)) {
            const auto held = App::State()->user->expansions[id] = New<UserExpansionMessage>();
            held->id = id;
        }
    }
    const Ref<HomeController> home = HomeController::Instance();
    driver.WaitUntil([&] { return home->Loaded() && !home->Loading(); }, "the first room");
    return home;
}

/// Seconds of real time from asking for another room to its first drawn frame, the frames before it stepped as fast as
/// they go.
double SwitchTo(Driver& driver, HomeController& home, int64_t room) {
    const auto start = std::chrono::steady_clock::now();
    home.SwitchToExpansion(room, false, nullptr, false, {}, true);
    driver.WaitUntil([&] { return home.Loaded() && home.ActiveExpansionID() == room; }, "the room");
    benchmark::DoNotOptimize(Graphics::CaptureScreen());
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    driver.WaitUntil([&] { return !home.Loading(); }, "the build to settle");
    return took.count();
}

/// How long a room takes to build, from its bundle to its cells and camera, switching between the two rooms.
void RoomLoad(benchmark::State& state) {
    Driver driver;
    const Ref<HomeController> home = StartAtHome(driver, "velmora-room-switch-benchmark");
    int index = 1;
    for (auto _ : state) {
        state.SetIterationTime(SwitchTo(driver, *home, kRooms[index++ % std::size(kRooms)]));
    }
    Engine::Shutdown();
}

/// The resident memory after 2, 10 and 20 switches between the rooms: each switch unloads the last room, so the
/// figure should stay flat after the first two.
void MemoryOverTwentyRoomSwitches(benchmark::State& state) {
    for (auto _ : state) {
        Driver driver;
        const Ref<HomeController> home = StartAtHome(driver, "velmora-room-memory-benchmark");
        for (int switched = 1; switched <= kSwitches; ++switched) {
            SwitchTo(driver, *home, kRooms[switched % std::size(kRooms)]);
            if (std::ranges::find(kMeasuredAfter, switched) != std::end(kMeasuredAfter)) {
                state.counters[Concat("rssAfter", switched, "Mb")] = ResidentMegabytes();
            }
        }
        state.counters["growthMb"] =
            state.counters[Concat("rssAfter", kSwitches, "Mb")] - state.counters[Concat("rssAfter", 2, "Mb")];
        state.counters["liveObjects"] = GameObject::LiveCount();
        Engine::Shutdown();
    }
}

BENCHMARK(RoomLoad)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(MemoryOverTwentyRoomSwitches)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace velmora

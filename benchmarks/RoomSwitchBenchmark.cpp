#include "HomeRooms.h"
#include "driver/HomeDriver.h"
#include "engine/app/Engine.h"
#include "engine/graphics/Graphics.h"
#include "home/HomeController.h"
#include "platform/Desktop.h"

#include <benchmark/benchmark.h>

namespace velmora {
namespace {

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
    return HoldSwitchedRooms(driver);
}

/// How long a room takes to build, from its bundle to its cells and camera, switching between the two rooms.
void RoomLoad(benchmark::State& state) {
    Driver driver;
    const Ref<HomeController> home = StartAtHome(driver, "velmora-room-switch-benchmark");
    int index = 1;
    for (auto _ : state) {
        state.SetIterationTime(SwitchRoom(driver, *home, kSwitchedRooms[index++ % std::size(kSwitchedRooms)], true));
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
            SwitchRoom(driver, *home, kSwitchedRooms[switched % std::size(kSwitchedRooms)], true);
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

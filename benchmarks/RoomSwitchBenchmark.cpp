#include "HomeRooms.h"
#include "MemoryParts.h"
#include "driver/HomeDriver.h"
#include "driver/ScratchFolder.h"
#include "engine/app/Engine.h"
#include "engine/core/Task.h"
#include "engine/graphics/Graphics.h"
#include "home/HomeController.h"
#include "platform/Desktop.h"

#include <algorithm>
#include <benchmark/benchmark.h>

namespace velmora {
namespace {

constexpr int kSwitches = 40;
constexpr int kMeasuredAfter[] = {2, 10, 20, kSwitches};
/// The first switches load for the first time what both rooms share; the growth is from the readings of the first
/// half of the switches after them to those of the second.
constexpr int kWarmSwitches = 2;
/// Wall-clock seconds that the work on other threads may take to end before a reading.
constexpr double kSettleLimit = 10;

double ResidentMegabytes() {
    return static_cast<double>(Desktop::ResidentMemoryKilobytes()) / 1024;
}

/// A player at home who holds both rooms.
Ref<HomeController> StartAtHome(Driver& driver, const OwnScratchFolder& folder) {
    Engine::Start({.dataFolder = folder.Path(), .backend = "off", .seed = 1});
    GoHome(driver);
    return HoldSwitchedRooms(driver);
}

/// How long a room takes to build, from its bundle to its cells and camera, switching between the two rooms.
void RoomLoad(benchmark::State& state) {
    const OwnScratchFolder folder("velmora-room-switch-benchmark-");
    Driver driver;
    const Ref<HomeController> home = StartAtHome(driver, folder);
    int index = 1;
    for (auto _ : state) {
        state.SetIterationTime(SwitchRoom(driver, *home, kSwitchedRooms[index++ % std::size(kSwitchedRooms)], true));
    }
    Engine::Shutdown();
}

/// The resident memory after 2, 10, 20 and 40 switches between the rooms, read after every switch once the work on
/// other threads has ended. Each switch unloads the last room, so the figure should stay flat after the first two. A
/// reading moves by whole blocks of 5.6 MB, the rasteriser's copies of atlas pages of 1,024 pixels with their
/// mipmaps: about one is uploaded again at each switch's first drawing, and from 0 to 3 more than the steady ones
/// are held at a reading, without a trend over 40 switches. Two single readings differ by one or two blocks as often as
/// not. The growth is that of the lowest reading, from the first half of the switches after the first two to the
/// second, which a leak would raise with every other.
void MemoryOverFortyRoomSwitches(benchmark::State& state) {
    for (auto _ : state) {
        const OwnScratchFolder folder("velmora-room-memory-benchmark-");
        Driver driver;
        const Ref<HomeController> home = StartAtHome(driver, folder);
        std::vector<double> readings;
        for (int switched = 1; switched <= kSwitches; ++switched) {
            SwitchRoom(driver, *home, kSwitchedRooms[switched % std::size(kSwitchedRooms)], true);
            // What stays, not what is in flight: the picture of the room that went is packed on a thread of its own.
            if (!PendingWork::WaitForAll(kSettleLimit)) {
                state.SkipWithError("the work on other threads did not end");
                return;
            }
            const double resident = ResidentMegabytes();
            if (switched > kWarmSwitches) {
                readings.push_back(resident);
            }
            if (std::ranges::find(kMeasuredAfter, switched) != std::end(kMeasuredAfter)) {
                state.counters[Concat("rssAfter", switched, "Mb")] = resident;
                MemoryParts::Now().Report(state, Concat("after", switched));
            }
        }
        const auto half = readings.begin() + static_cast<std::ptrdiff_t>(readings.size() / 2);
        state.counters["growthMb"] =
            *std::min_element(half, readings.end()) - *std::min_element(readings.begin(), half);
        state.counters["liveObjects"] = GameObject::LiveCount();
        Engine::Shutdown();
    }
}

BENCHMARK(RoomLoad)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(MemoryOverFortyRoomSwitches)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace velmora

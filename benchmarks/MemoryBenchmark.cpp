#include "HomeRooms.h"
#include "app/control/ApplicationController.h"
#include "config/player/PlayerLives.h"
#include "config/player/PlayerTutorials.h"
#include "config/player/Tutorials.h"
#include "driver/HomeDriver.h"
#include "driver/PuzzleDriver.h"
#include "driver/ScratchFolder.h"
#include "engine/app/Engine.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Package.h"
#include "engine/core/Task.h"
#include "engine/graphics/Graphics.h"
#include "game/levels/PuzzleManager.h"
#include "home/HomeController.h"
#include "platform/Desktop.h"
#include "puzzle/control/GameFlow.h"
#include "tools/debug/DebugLevels.h"

#include <benchmark/benchmark.h>

namespace velmora {
namespace {

constexpr int kLevels = 200;
constexpr int kMovesPerLevel = 3;
constexpr int kWarmLevels = 10;
/// Every tenth level the player goes home and moves to the other room: twenty switches over the 200 levels.
constexpr int kLevelsBetweenRoomSwitches = 10;
constexpr int kMeasuredAfter[] = {kWarmLevels, 50, 100, kLevels};

double ResidentMegabytes() {
    return static_cast<double>(Desktop::ResidentMemoryKilobytes()) / 1024;
}

/// Wall-clock seconds that the work on other threads may take to end before a reading at rest.
constexpr double kSettleLimit = 10;

/// The reading once the loading screen that led home has gone, the clean-up that its going asks for has run and the
/// work on other threads has ended: what a player resting at home holds. The reading taken straight after the switch
/// also counts what is in flight at that moment, the loading screen's pictures and the work under way on other
/// threads, which moves it by several megabytes from one run to the next. Until the reading, every frame is drawn, as
/// a window draws them: drawn only at the end, the home's pictures would have gone with the clean-up, undrawn since
/// the switch, and be unpacked again for the reading, with the package's pages that unpacking reads in.
double ResidentMegabytesAtRest(Driver& driver, const std::function<void()>& draw) {
    driver.AfterEachFrame([&draw](double) { draw(); });
    driver.WaitGone("LoadingFullScreenDialog");
    driver.Step();
    driver.AfterEachFrame({});
    if (!PendingWork::WaitForAll(kSettleLimit)) {
        throw DriverError("The work on other threads did not end");
    }
    draw();
    return ResidentMegabytes();
}

/// Seconds that the win dialog takes to count its rewards before it takes presses.
constexpr double kWinDialogCounts = 2.5;

/// Ends a level that the bot has won as a player does, through the win dialog, which leads home.
void LeaveWonLevel(Driver& driver) {
    driver.WaitFor("LevelWinDialogLandscape");
    driver.Advance(kWinDialogCounts);
    driver.Tap("LevelWinDialogLandscape/Next");
    driver.WaitFor("PlayLevel");
}

/// Goes home from wherever the last level left the player, and moves to the other of the two rooms.
void SwitchRoomAtHome(Driver& driver, int switched, bool draws) {
    if (ApplicationController::Instance().State() != ApplicationControllerState::Home) {
        ApplicationController::Instance().TransitionToHome();
    }
    GoHome(driver);
    const Ref<HomeController> home = HoldSwitchedRooms(driver);
    SwitchRoom(driver, *home, kSwitchedRooms[switched % std::size(kSwitchedRooms)], draws);
}

/// Plays 200 levels in one process, a few of the bot's moves each, and after every tenth goes home and switches
/// between two rooms; reports the resident memory after 10, 50, 100 and 200 levels, straight after the switch and at
/// rest. What is loaded once (art, sounds, templates, the rooms) is loaded in the first ten; after them the figure
/// should stay flat. With `draws`, the screen is drawn as a window would show it, on entering each level and after the
/// bot's moves, so that the figure counts what drawing holds: the textures and the driver's copies of them.
void PlayLevels(benchmark::State& state, bool draws) {
    const OwnScratchFolder folder("velmora-memory-benchmark-");
    Engine::Start({.dataFolder = folder.Path(), .backend = "off", .seed = 1});
    if (draws) {
        // As the game does at launch, which leaves the file's pages to the entries that are read.
        benchmark::DoNotOptimize(Assets::Resources()->FindDamage());
    }
    Driver driver;
    PuzzleDriver puzzle(driver);
    const auto draw = [draws] {
        if (draws) {
            benchmark::DoNotOptimize(Graphics::CaptureScreen());
        }
    };
    puzzle.WaitForApplication();
    // A player who has long known the super rainbow: past level 100 the home would first introduce it, over the
    // play button.
    UserTutorials().Complete(Tutorials::SuperRainbow);
    int switches = 0;
    for (auto _ : state) {
        bool atHome = true;
        for (int played = 1; played <= kLevels; ++played) {
            try {
                if (atHome) {
                    puzzle.EnterLevel(played, played);
                } else {
                    // Each level that is left unfinished costs a life. Straight from one board to the next, as a
                    // replay goes, without the trips home.
                    UserLives().RefillEnergy();
                    DebugLevels::SetLevel(played, false, true);
                    puzzle.Enter(PuzzleManager::Instance().GetPuzzleForCurrentLevel(), played);
                }
                draw();
                puzzle.PlayBot(kMovesPerLevel);
                draw();
                // A level can end within the bot's few moves; the game goes on from a finished level only home.
                atHome = GameFlow::OfLevel().IsWon();
                if (atHome) {
                    LeaveWonLevel(driver);
                }
                if (played % kLevelsBetweenRoomSwitches == 0) {
                    SwitchRoomAtHome(driver, ++switches, draws);
                    atHome = true;
                }
            } catch (const DriverError& error) {
                state.SkipWithError(Concat("level ", played, ": ", error.what()).c_str());
                break;
            }
            if (std::ranges::find(kMeasuredAfter, played) != std::end(kMeasuredAfter)) {
                state.counters[Concat("rssAfter", played, "Mb")] = ResidentMegabytes();
                try {
                    state.counters[Concat("restingAfter", played, "Mb")] = ResidentMegabytesAtRest(driver, draw);
                } catch (const DriverError& error) {
                    state.SkipWithError(Concat("at rest after level ", played, ": ", error.what()).c_str());
                    break;
                }
            }
        }
    }
    if (state.error_occurred()) {
        Engine::Shutdown();
        return;
    }
    state.counters["growthMb"] =
        state.counters[Concat("rssAfter", kLevels, "Mb")] - state.counters[Concat("rssAfter", kWarmLevels, "Mb")];
    state.counters["restingGrowthMb"] = state.counters[Concat("restingAfter", kLevels, "Mb")] -
                                        state.counters[Concat("restingAfter", kWarmLevels, "Mb")];
    state.counters["roomSwitches"] = switches;
    Engine::Shutdown();
}

void MemoryOver200Levels(benchmark::State& state) {
    PlayLevels(state, false);
}

void MemoryOver200DrawnLevels(benchmark::State& state) {
    PlayLevels(state, true);
    state.SetLabel(Graphics::DeviceName());
}

BENCHMARK(MemoryOver200Levels)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);
BENCHMARK(MemoryOver200DrawnLevels)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

} // namespace
} // namespace velmora

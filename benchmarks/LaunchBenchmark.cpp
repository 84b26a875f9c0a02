#include "app/App.h"
#include "config/player/AppUser.h"
#include "driver/Driver.h"
#include "driver/HomeDriver.h"
#include "driver/ScratchFolder.h"
#include "engine/app/Engine.h"
#include "engine/core/Time.h"
#include "engine/video/VideoPlayer.h"
#include "home/HomeCells.h"
#include "home/HomeController.h"
#include "home/cells/CellBehaviour.h"
#include "home/cells/CellCTABehaviour.h"
#include "messages/user/UserStateMessage.h"

#include <benchmark/benchmark.h>
#include <sstream>
#include <unistd.h>

namespace velmora {

namespace {

constexpr int kReturningPlayer = 1;
constexpr int kPlayerWithACell = 2;
constexpr int kVeteran = 3;
/// Noon on a day when the matches, a tournament, the pass and a limited-time room all run.
constexpr int64_t kEveryFeatureDay = 1'798'718'400;
constexpr int kVeteransLevel = 250;

bool CanTap(std::string_view name) {
    const Ref<GameObject> object = Driver::Find(name);
    return object && Driver::CanBeTapped(*object);
}

/// Whether the room shows the icon of a cell to tap: what a player who has no finished cell yet, and so no play button,
/// presses first.
bool ShowsACellsIcon() {
    const Ref<HomeController> home = HomeController::Instance();
    return home && home->Loaded() && std::ranges::any_of(home->RoomCells().Cells(), [](const Ref<CellBehaviour>& cell) {
               return cell && cell->CTAShowing() && cell->CTA() && Driver::CanBeTapped(*cell->CTA()->GetGameObject());
           });
}

/// Whether the intro film that opens a new player's first story plays: what such a player watches first, whose close
/// button comes only after its minimum watch time.
bool PlaysTheIntroFilm() {
    const Ref<GameObject> picture = Driver::Find("IntroCinematicDialog/Film/Picture");
    const Ref<VideoPlayer> player = picture ? picture->GetComponent<VideoPlayer>() : nullptr;
    return player && player->IsPlaying();
}

/// What the player taps first at home shows and can be tapped: the title and the loading screen are gone, and the
/// level can be started, a cell's icon tapped, or, for a new player, whose home opens on the first room's story, the
/// story read on or skipped, or the film that opens it plays.
bool ShowsSomethingToTap() {
    return !Driver::Find("PreGame") && !Driver::Find("LoadingFullScreenDialog") &&
           (CanTap("PlayLevel") || ShowsACellsIcon() || CanTap("QuestConversationDialog/Chrome/Safe/Skip") ||
            PlaysTheIntroFilm());
}

/// The home takes presses: its build holds nothing back any more, and what the player would tap has stayed tappable
/// for this long, so that a button that shows for a frame of an entrance, or while the build still holds the HUD
/// and the icons, does not count.
constexpr double kStaysTappableSeconds = 0.1;

bool BuildHoldsNothing() {
    const Ref<HomeController> home = HomeController::Instance();
    return home && home->Loaded() && !home->Loading();
}

/// Plays until the home takes presses; the game time when it first did, of the stretch that then held.
double WaitForInteractiveHome(Driver& driver) {
    double since = -1;
    driver.WaitUntil(
        [&] {
            if (!BuildHoldsNothing() || !ShowsSomethingToTap()) {
                since = -1;
                return false;
            }
            if (since < 0) {
                since = Time::PreciseRealTime();
            }
            return Time::PreciseRealTime() - since >= kStaysTappableSeconds;
        },
        "the home to take presses");
    return since;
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
    state.counters["homeAfterTapS"] = WaitForInteractiveHome(driver) - tapped;
}

/// Makes the player one who holds every feature of the day: past each feature's introductions, in a team of their own,
/// with the day's match, the pass's season, VIP tickets and a piggy bank with gems in it, all sent to the backend.
void BecomeVeteran(Driver& driver) {
    SkipHomeIntroductions(driver);
    AppUser& user = App::User();
    user.User()->level = kVeteransLevel;
    CompleteVeteransIntroductions();
    for (const char* line :
         {"team create Veterans", "pass start", "match request", "match wait", "vip 5", "piggy 120", "sync"}) {
        driver.Run(line);
    }
}

/// A new player, whose home opens on the first room's story; with 1 one who has been home before and has the first
/// cell's icon to tap; with 2 one who has finished a cell and so has the play button; with 3 a veteran who holds every
/// feature, with the game's own backend. The clock is stepped, so the
/// prescribed waits cost only their frames' work; the time is that work, and the counters the waits, in game time.
/// Nothing is drawn.
void LaunchToHome(benchmark::State& state) {
    const LaunchOptions outer = Engine::Options();
    const Files::Path folder = ScratchFolder("velmora-launch-");
    const LaunchOptions launch =
        state.range(0) == kVeteran
            ? LaunchOptions{.dataFolder = folder,
                            .backend = "local",
                            .seed = 1,
                            .now = kEveryFeatureDay,
                            .locale = "en_US"}
            : LaunchOptions{.dataFolder = folder, .seed = 1, .now = 1790000000, .locale = "en_US"};
    Engine::Shutdown();
    for (auto _ : state) {
        state.PauseTiming();
        if (state.range(0) != 0) {
            Engine::Start(launch);
            std::ostringstream printed;
            const auto before = std::make_unique<Driver>(printed);
            GoHome(*before);
            if (state.range(0) == kPlayerWithACell) {
                SkipHomeIntroductions(*before);
            } else if (state.range(0) == kVeteran) {
                BecomeVeteran(*before);
            }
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
BENCHMARK(LaunchToHome)
    ->Arg(0)
    ->Arg(kReturningPlayer)
    ->Arg(kPlayerWithACell)
    ->Arg(kVeteran)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace

} // namespace velmora

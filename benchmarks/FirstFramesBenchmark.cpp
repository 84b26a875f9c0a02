#include "app/control/ApplicationController.h"
#include "config/player/PlayerLives.h"
#include "config/player/PlayerTutorials.h"
#include "config/player/Tutorials.h"
#include "driver/HomeDriver.h"
#include "driver/PuzzleDriver.h"
#include "driver/ScratchFolder.h"
#include "engine/app/Engine.h"
#include "engine/graphics/Graphics.h"
#include "engine/scene/GameObject.h"
#include "game/levels/PuzzleManager.h"
#include "puzzle/control/BoardLevelState.h"
#include "puzzle/control/RunningLevel.h"
#include "store/CurrencyShopViewController.h"
#include "tools/debug/DebugLevels.h"

#include <array>
#include <benchmark/benchmark.h>
#include <chrono>

namespace velmora {
namespace {

constexpr int kLevels = 12;
constexpr int kMovesPerLevel = 3;
/// What a player sees of a screen as it comes: the frames of its first second.
constexpr double kFirstSecond = 1;
/// A window's frame at 60 frames a second.
constexpr double kFrameBudgetMs = 1000.0 / 60;
/// Each frame is drawn at a quarter of the screen's size: what a picture costs to rasterise and upload does not depend
/// on the scale, and the smaller read-back leaves a frame's own cost within the budget, so that a hitch stands out.
constexpr float kDrawScale = 0.25f;
struct Dialog {
    const char* name;
    const char* templatePath;
};
/// Dialogs of many pictures, opened at home once and again after each of these levels.
constexpr Dialog kDialogs[] = {{"shop", CurrencyShopViewController::kDialogPath},
                               {"dailyBonus", "app/Dialogs/DailyBonusDialog"}};
constexpr int kDialogsAfter[] = {2, 6, 10};

/// The frames of one kind of moment: the first time it comes, and every time after.
struct Moments {
    std::vector<double> first;
    std::vector<double> again;
    bool seen = false;

    void Add(std::vector<double> frames) {
        std::vector<double>& into = seen ? again : first;
        into.insert(into.end(), frames.begin(), frames.end());
        seen = true;
    }
};

/// Every frame stepped is drawn, as a window draws it; the frames of a moment are gathered while `gathering` is set.
class DrawnFrames {
public:
    explicit DrawnFrames(Driver& driver) {
        driver.AfterEachFrame([this](double stepMs) {
            const auto start = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize(Graphics::CaptureScreen(kDrawScale));
            const std::chrono::duration<double, std::milli> drawn = std::chrono::steady_clock::now() - start;
            if (_gathering) {
                _frames.push_back(stepMs + drawn.count());
            }
        });
    }

    void Begin() {
        _frames.clear();
        _gathering = true;
    }
    std::vector<double> End() {
        _gathering = false;
        return std::exchange(_frames, {});
    }

private:
    bool _gathering = false;
    std::vector<double> _frames;
};

void Report(benchmark::State& state, const std::string& name, const Moments& moments) {
    const auto worst = [](const std::vector<double>& frames) { return frames.empty() ? 0 : std::ranges::max(frames); };
    const auto over = [](const std::vector<double>& frames) {
        return static_cast<double>(std::ranges::count_if(frames, [](double ms) { return ms > kFrameBudgetMs; }));
    };
    state.counters[name + "FirstWorstMs"] = worst(moments.first);
    state.counters[name + "WorstMs"] = worst(moments.again);
    state.counters[name + "SlowFrames"] = over(moments.again);
}

/// Plays levels entered from home, a few of the bot's moves each, drawing every frame; reports the slowest frame of
/// the first second of a level (from the press on play until a second after the board has come in), of the home once
/// a level is left (until a second after it shows), and of a dialog of many pictures opened at home, apart for the
/// first time each comes, when its pictures are loaded, and the times after, when they come back.
void FirstFramesOfScreens(benchmark::State& state) {
    const OwnScratchFolder folder("velmora-first-frames-benchmark-");
    Engine::Start({.dataFolder = folder.Path(), .backend = "off", .seed = 1});
    Driver driver;
    PuzzleDriver puzzle(driver);
    DrawnFrames drawn(driver);
    puzzle.WaitForApplication();
    UserTutorials().Complete(Tutorials::SuperRainbow);
    Moments levels;
    Moments homes;
    std::array<Moments, std::size(kDialogs)> dialogs;
    for (auto _ : state) {
        for (int played = 1; played <= kLevels; ++played) {
            try {
                GoHome(driver);
                UserLives().RefillEnergy();
                DebugLevels::SetLevel(played, false, true);
                PassHomePopups(driver);
                SkipHomeIntroductions(driver);
                const Ptr<BoardLevelState> lastLevel = &LevelState();
                drawn.Begin();
                PressPlay(driver);
                PressStartDialogPlay(driver);
                driver.WaitUntil([&] { return lastLevel != &LevelState(); }, "the board");
                driver.Advance(kFirstSecond);
                levels.Add(drawn.End());
                driver.WaitGone("GameStartSlider");
                puzzle.PlayBot(kMovesPerLevel);
                drawn.Begin();
                ApplicationController::Instance().TransitionToHome();
                GoHome(driver);
                driver.Advance(kFirstSecond);
                homes.Add(drawn.End());
                if (std::ranges::find(kDialogsAfter, played) == std::end(kDialogsAfter)) {
                    continue;
                }
                for (size_t dialog = 0; dialog < std::size(kDialogs); ++dialog) {
                    drawn.Begin();
                    const Ref<GameObject> shown = driver.Show(kDialogs[dialog].templatePath);
                    driver.Advance(kFirstSecond);
                    dialogs[dialog].Add(drawn.End());
                    Destroy(shown);
                    driver.Step();
                }
            } catch (const DriverError& error) {
                state.SkipWithError(Concat("level ", played, ": ", error.what()).c_str());
                break;
            }
        }
    }
    if (!state.error_occurred()) {
        Report(state, "level", levels);
        Report(state, "home", homes);
        for (size_t dialog = 0; dialog < std::size(kDialogs); ++dialog) {
            Report(state, kDialogs[dialog].name, dialogs[dialog]);
        }
    }
    Engine::Shutdown();
}

BENCHMARK(FirstFramesOfScreens)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

} // namespace
} // namespace velmora

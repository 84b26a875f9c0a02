#include "driver/Monkey.h"
#include "driver/ScratchFolder.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Package.h"
#include "engine/core/CrashHandler.h"
#include "engine/core/Math.h"
#include "engine/core/Strings.h"
#include "engine/core/Task.h"
#include "engine/graphics/Graphics.h"
#include "engine/scene/FrameLoop.h"
#include "platform/DataFolderLock.h"
#include "platform/Desktop.h"

#include <CLI/CLI.hpp>
#include <csignal>
#include <iostream>
#include <mutex>
#include <unistd.h>

using namespace velmora;

namespace {

/// Set by SIGTERM or SIGINT: the run ends after the action under way and still prints its summary.
volatile std::sig_atomic_t gStopAsked = 0;

void AskToStop(int) {
    gStopAsked = 1;
}

constexpr int kBadOption = 2;
constexpr int kFindings = 1;
constexpr int64_t kDefaultNow = 1790000000;
/// Inside the events' schedules in the content.
constexpr int64_t kDefaultEventsTime = 1798502400;
/// With --draw, one frame in so many is drawn: twice a second of game time, enough for every screen to be drawn and
/// its pictures uploaded, as a window would.
constexpr int kDrawEvery = 30;
/// Wall-clock seconds that the work on other threads may take to end before the reading at rest.
constexpr double kSettleLimit = 10;
/// Game seconds that the last screen is left alone, drawn as before, before the reading at rest: the home lets go of
/// what its screen no longer draws once it has stayed still for a second and a few pictures, as it would in a window.
constexpr double kSecondsAtRest = 10;

std::mutex exceptionMutex;
std::vector<std::string> exceptions;

void NoteException(LogLevel level, const std::string& text) {
    if (level == LogLevel::Exception) {
        std::lock_guard lock(exceptionMutex);
        exceptions.push_back(text);
    }
}

std::vector<std::string> TakeExceptions() {
    std::lock_guard lock(exceptionMutex);
    return std::exchange(exceptions, {});
}

} // namespace

int main(int argc, char** argv) {
    // A crash names the seed and the action, so that it replays like any other finding.
    CrashHandler::Install();
    Monkey::Options options{.eventsTime = kDefaultEventsTime, .launch = {.now = kDefaultNow, .locale = "en_US"}};
    std::string faults = Monkey::kFaults;
    CLI::App commandLine("Soaks Velmora: random real inputs, kills and clock jumps against a misbehaving backend.",
                         "velmora-soak");
    options.launch.AddTo(commandLine);
    commandLine.add_option("--seed", options.seed, "Draws every action, kill and fault (default 1)");
    commandLine.add_option("--actions", options.actions, "How many actions to take (default 300)");
    commandLine.add_option("--kills", options.kills, "How many of them kill and relaunch the game (default 2)");
    commandLine.add_option("--faults", faults, Concat("The backend's misbehaviour (default ", faults, ")"));
    commandLine.add_option("--events-time", options.eventsTime,
                           "Two lives in three start at this Unix time or up to twenty days after it (default inside "
                           "the events' schedules)");
    bool sameDevice = false;
    commandLine.add_flag("--same-device", sameDevice, "Keeps --device and the locale en_US in every launch");
    std::string features;
    commandLine
        .add_option("--features", features,
                    "\"all\": a veteran who also plays every feature, with kill points inside their claims; without "
                    "it, a run draws what it always drew")
        ->check(CLI::IsMember({"", "all"}));
    bool draw = false;
    commandLine.add_flag("--draw", draw,
                         "Draws the screen twice a second of game time, as a window would, and prints the resident "
                         "memory at the end, at rest after it and at its highest");
    std::string screenshot;
    commandLine.add_option("--stop-after", options.stopAfter, "Stops after that action, as drawn for --actions");
    commandLine.add_option("--screenshot", screenshot, "Takes a picture at the end, and prints what is on screen");
    commandLine.add_option("--trace-from", options.traceFrom,
                           "From that action on, prints each action and where it left the game; the run is the same");
    commandLine.footer("Without --data-dir the player is new, and is thrown away at the end. A finding names its "
                       "action; the same seed and counts replay it.");
    try {
        commandLine.parse(argc, argv);
    } catch (const CLI::Success& help) {
        return commandLine.exit(help);
    } catch (const CLI::ParseError& error) {
        std::cerr << "velmora-soak: " << error.what() << " (see --help)\n";
        return kBadOption;
    }

    const Files::Path scratch = ScratchFolder("velmora-soak-");
    if (options.launch.dataFolder.empty()) {
        options.launch.dataFolder = scratch;
    }
    options.launch.settings.emplace("NET_FAULTS", faults);
    options.launch.settings.emplace("NET_FAULTS_SEED", std::to_string(options.seed));
    options.varyDevice = !sameDevice;
    options.everyFeature = features == "all";
    options.everyPayoutDue = options.everyFeature;
    int frames = 0;
    if (draw) {
        options.afterEachFrame = [&frames](double) {
            if (++frames % kDrawEvery == 0) {
                (void)Graphics::CaptureScreen();
            }
        };
    }
    options.takeExceptions = &TakeExceptions;
    options.progress = &std::cerr;
    options.stopAsked = &gStopAsked;
    std::signal(SIGTERM, AskToStop);
    std::signal(SIGINT, AskToStop);
    Log::SetObserver(&NoteException);

    int status = EXIT_SUCCESS;
    Engine::Start(options.launch);
    try {
        const DataFolderLock lock(options.launch.dataFolder);
        if (!Assets::Resources()) {
            throw std::runtime_error("the content is not built");
        }
        const Monkey::Report report = Monkey(options).Run();
        std::cout << Format("seed {0}: {1} actions\n", options.seed, options.actions);
        for (const auto& [name, count] : report.counts) {
            std::cout << Format("  {0}: {1}\n", name, count);
        }
        std::cout << Format("  screens seen: {0}\n",
                            Join(std::vector<std::string>(report.screens.begin(), report.screens.end()), ", "));
        std::cout << Format("  findings: {0}\n", report.findings.size());
        for (const std::string& finding : report.findings) {
            std::cout << "    " << finding << '\n';
        }
        if (draw) {
            const int64_t atTheEnd = Desktop::ResidentMemoryKilobytes();
            // The last action may have come in the middle of a change of screen, with the last screen's pictures
            // still held: at rest is once the screen has been left alone for a few seconds, the clean-up that a
            // change of screen asks for has run, the work on other threads has ended and the screen is drawn again.
            for (int frame = 0; frame < RoundToInt(kSecondsAtRest / Driver::kFrame); ++frame) {
                (void)PendingWork::WaitForAll(kSettleLimit);
                FrameLoop::Step(Driver::kFrame);
                options.afterEachFrame(0);
            }
            Assets::UnloadUnused();
            (void)PendingWork::WaitForAll(kSettleLimit);
            (void)Graphics::CaptureScreen();
            std::cout << Format(
                "  resident memory: {0} MB at the end, {1} MB at rest after it, {2} MB at its highest\n",
                atTheEnd / 1024, Desktop::ResidentMemoryKilobytes() / 1024,
                Desktop::PeakResidentMemoryKilobytes() / 1024);
        }
        if (!screenshot.empty()) {
            if (!Graphics::Screenshot(screenshot)) {
                std::cerr << "velmora-soak: " << screenshot << " cannot be written\n";
            }
            std::cout << Driver::Tree();
        }
        status = report.findings.empty() ? EXIT_SUCCESS : kFindings;
        Engine::Shutdown();
    } catch (const std::exception& error) {
        std::cerr << "velmora-soak: " << error.what() << '\n';
        status = EXIT_FAILURE;
    }
    std::error_code ignored;
    std::filesystem::remove_all(scratch, ignored);
    std::cout.flush();
    _exit(status);
}

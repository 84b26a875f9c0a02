/*
 * Plays a script of commands against the engine without a window and turns the outcome into an
 * exit status. The options decide the data folder, the engine starts on it, and Play runs the
 * script while a log observer keeps the first exception logged. That exception becomes a
 * DriverError when FailOnException runs, which RunScript is handed as a callback and main calls
 * once more after the shutdown.
 */
#include "driver/Driver.h"
#include "driver/HomeDriver.h"
#include "driver/ScratchFolder.h"

#include "engine/app/Engine.h"
#include "engine/assets/Package.h"
#include "engine/graphics/Graphics.h"
#include "platform/DataFolderLock.h"

#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>
#include <unistd.h>

using namespace velmora;

namespace {

constexpr int kBadOption = 2;
constexpr int64_t kDefaultNow = 1790000000;

std::mutex exceptionMutex;
std::optional<std::string> firstException;

void NoteException(LogLevel level, const std::string& text) {
    std::lock_guard lock(exceptionMutex);
    if (level == LogLevel::Exception && !firstException) {
        firstException = text;
    }
}

void FailOnException() {
    std::lock_guard lock(exceptionMutex);
    if (firstException) {
        throw DriverError("an exception was logged: " + *firstException);
    }
}

void AddOptions(CLI::App& commandLine, LaunchOptions& options, std::string& script) {
    options.AddTo(commandLine);
    commandLine.add_option("--seed", options.seed, "Seeds every random source (default 1)");
    commandLine.add_option("--now", options.now,
                           "The Unix time at the start (by default a fixed one, months before the events, seasons and "
                           "matches that the content schedules; `--now $(date +%s)` plays among them)");
    commandLine.add_option("--time-zone", options.timeZone, "The device's time zone, such as Asia/Tokyo (default UTC)");
    commandLine.add_option("--locale", options.locale, "The device's locale (default en_US)");
    commandLine.add_option("SCRIPT", script, "A file of commands, or - for standard input")->required();
    commandLine.footer(Driver::Usage() + "\n\nWithout --data-dir the player is new, and is thrown away at the end.");
}

/// Answers whether the script killed the game.
bool Play(const std::string& script) {
    std::ifstream file(script);
    // The stream is opened for "-" as well, but its failure does not matter then, because
    // RunScript reads std::cin instead.
    if (script != "-" && !file) {
        throw DriverError(Concat(script, " cannot be read"));
    }
    if (!Assets::Resources()) {
        throw DriverError("the content is not built");
    }
    Driver driver;
    // Whoever drives the game by hand reads its stories with `story`, `next`, `choose` and `skip`.
    readsStoriesOnTheWayHome = true;
    watchesTheIntroFilm = true;
    driver.RunScript(script == "-" ? std::cin : file, FailOnException);
    return driver.WasKilled();
}

} // namespace

int main(int argc, char** argv) {
    LaunchOptions options{.seed = 1, .now = kDefaultNow, .locale = "en_US"};
    std::string script;
    CLI::App commandLine("Plays Velmora from a script, without a window.", "velmora-driver");
    AddOptions(commandLine, options, script);
    try {
        commandLine.parse(argc, argv);
    } catch (const CLI::Success& help) {
        // CLI11 reports --help by throwing Success, which derives from ParseError, so this handler
        // has to stand before the next one.
        return commandLine.exit(help);
    } catch (const CLI::ParseError& error) {
        std::cerr << "velmora-driver: " << error.what() << " (see --help)\n";
        return kBadOption;
    }

    Files::Path scratch = ScratchFolder("velmora-driver-");
    if (options.dataFolder.empty()) {
        options.dataFolder = scratch;
    }
    // Set before the engine starts, so that an exception logged during the start is kept too.
    Log::SetObserver(&NoteException);
    Engine::Start(options);
    // As in a window, the game draws into its textures from the start, such as the pictures of rooms that results
    // show, and not only once a screenshot has been taken. A machine that cannot draw plays on without pictures.
    (void)Graphics::OpenOffscreen();
    int status = EXIT_SUCCESS;
    // Becomes false only when Play returns without a kill. A script that throws therefore leaves
    // through _exit as a killed game does, with no Engine::Shutdown.
    bool endAtOnce = true;
    try {
        const DataFolderLock lock(options.dataFolder);
        endAtOnce = Play(script);
        if (!endAtOnce) {
            Engine::Shutdown();
            // The shutdown can log exceptions of its own, after the script's last check.
            FailOnException();
        }
    } catch (const std::exception& error) {
        std::cerr << "velmora-driver: " << error.what() << '\n';
        status = EXIT_FAILURE;
    }
    std::error_code ignored;
    // Only the scratch folder goes, never one named by --data-dir. The error code keeps a failed
    // removal from throwing outside the try block.
    std::filesystem::remove_all(scratch, ignored);
    if (endAtOnce) {
        // _exit runs no destructors and flushes no streams, so buffered output would be lost
        // without this.
        std::cout.flush();
        _exit(status);
    }
    return status;
}

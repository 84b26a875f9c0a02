/*
 * Turns the command line and one environment variable into the backend's options, then runs the
 * server until a stop signal comes. The options start from their own defaults, the parser writes
 * over them, and the values that need converting are put in afterwards. Only then are the stop
 * signals blocked and the server constructed, while the main thread does nothing but wait. Leaving
 * the try block destroys the server before the process ends.
 */
#include "backend/Backend.h"
#include "engine/core/Time.h"

#include <CLI/CLI.hpp>

#include <csignal>
#include <iostream>
#include <optional>

namespace {

constexpr uint16_t kDefaultPort = 8001;

/// Threads inherit the mask, so this must come before the server starts.
sigset_t BlockStopSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return signals;
}

} // namespace

int main(int argc, char** argv) {
    velmora::backend::Backend::Options options{.port = kDefaultPort};
    CLI::App commandLine("Velmora's backend, for several copies of the game to share");
    commandLine.add_option("--db", options.databaseFile, "The database, made if it is missing")->required();
    commandLine.add_option("--port", options.port, "The port; 0 takes any free one")->capture_default_str();
    commandLine.add_option("--address", options.address, "The address to listen on")->capture_default_str();
    commandLine.add_option("--content", options.contentFolder, "The folder of downloadable content");
    commandLine.add_option("--public-url", options.publicAddress, "How players reach it, when behind a proxy");
    commandLine.add_option("--storage-key-id", options.storageKeys.accessKeyId,
                           "The access key of signed uploads; its secret comes from VELMORA_STORAGE_SECRET");
    commandLine.add_option("--storage-region", options.storageKeys.region, "The region that uploads are signed for")
        ->capture_default_str();
    commandLine
        .add_option("--connections-per-address", options.connectionLimits.connectionsPerAddress,
                    "Connections that one client address may hold open at once; behind a proxy, give room for all")
        ->capture_default_str()
        ->check(CLI::PositiveNumber);
    // The parser needs a plain number, so the default deadline is turned into seconds here, where
    // the help can show it, and back into milliseconds after parsing: 2.5 becomes 2500.
    double headerSeconds = std::chrono::duration<double>(options.connectionLimits.headerDeadline).count();
    commandLine
        .add_option("--header-seconds", headerSeconds,
                    "How long a connection may take to send a request's header, or wait for its next request")
        ->capture_default_str()
        ->check(CLI::PositiveNumber);
    std::optional<int64_t> now;
    commandLine.add_option("--now", now, "Starts the clock at this Unix time, as for a test of a given day");
    CLI11_PARSE(commandLine, argc, argv);
    // An optional tells an absent option from a given 0, which is a valid Unix time. The clock is
    // set before the backend is constructed, so the server never sees the machine's time first.
    if (now) {
        velmora::Clock::SetFromMachine(*now);
    }
    options.connectionLimits.headerDeadline =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::duration<double>(headerSeconds));
    if (const char* secret = std::getenv("VELMORA_STORAGE_SECRET")) {
        options.storageKeys.secretAccessKey = secret;
    }

    const sigset_t stopSignals = BlockStopSignals();
    try {
        const velmora::backend::Backend backend(options);
        // The port is asked of the backend, since with --port 0 the options still hold 0 and not
        // the port that was taken.
        std::cout << "Listening on http://" << options.address << ':' << backend.Port() << std::endl;
        int received = 0;
        // A signal that came while the server was starting is still pending, as it was blocked,
        // and ends this wait at once.
        sigwait(&stopSignals, &received);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << "velmora-backend: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}

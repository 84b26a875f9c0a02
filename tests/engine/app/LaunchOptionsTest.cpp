/*
 * Tests the launch options in two ways: by parsing arguments through the same AddTo that a real
 * command line uses, and by restarting the engine with a set clock and reading the time zone it
 * ended up with.
 */
#include "engine/app/Engine.h"
#include "engine/core/Time.h"
#include "support/TestEngine.h"

#include <CLI/CLI.hpp>

namespace velmora {
namespace {

bool Accepts(std::vector<std::string> arguments) {
    LaunchOptions options;
    CLI::App commandLine;
    options.AddTo(commandLine);
    // CLI11 takes a vector of arguments in reverse, with the first one at the back.
    std::ranges::reverse(arguments);
    try {
        commandLine.parse(arguments);
        return true;
    } catch (const CLI::ParseError&) {
        return false;
    }
}

TEST(LaunchOptions, RefusesBackendsAndFoldersThatCanNeverWork) {
    // Ports must lie within 1 to 65535, and a bracketed IPv6 host needs its closing bracket.
    const std::pair<std::vector<std::string>, bool> cases[] = {
        {{"--backend", "local"}, true},
        {{"--backend", "off"}, true},
        {{"--backend", "http://127.0.0.1:8001"}, true},
        {{"--backend", "https://example.com/game"}, true},
        {{"--backend", "http://[::1]:8001"}, true},
        {{"--backend", "http://"}, false},
        {{"--backend", "http://[::1"}, false},
        {{"--backend", "http://127.0.0.1:99999"}, false},
        {{"--backend", "http://127.0.0.1:0"}, false},
        {{"--backend", "ftp://example.com"}, false},
        {{"--backend", "example.com"}, false},
        {{"--data-dir", "/tmp/first"}, true},
        {{"--data-dir", ""}, false},
    };
    for (const auto& [arguments, accepted] : cases) {
        EXPECT_EQ(Accepts(arguments), accepted) << arguments[0] << " '" << arguments[1] << "'";
    }
}

TEST(LaunchOptions, ASetClockKeepsUTCUnlessAZoneIsNamed) {
    constexpr int64_t kNoon = 1'798'891'200; // noon of 2 January 2027, UTC
    // January is winter in Los Angeles, hence 8 hours behind UTC and not 7.
    const std::pair<std::string, int> cases[] = {{"", 0}, {"Asia/Tokyo", 9 * 3600}, {"America/Los_Angeles", -8 * 3600}};
    for (const auto& [zone, offset] : cases) {
        LaunchOptions options = test::DefaultOptions();
        options.now = kNoon;
        options.timeZone = zone;
        test::Restart(options);
        EXPECT_EQ(Clock::UtcOffsetSeconds(kNoon), offset) << zone;
    }
    // Puts the default options back, so that the last zone does not leak into later tests.
    test::Restart();
}

} // namespace
} // namespace velmora

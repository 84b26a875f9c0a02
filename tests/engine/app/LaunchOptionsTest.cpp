#include "engine/app/Engine.h"

#include <CLI/CLI.hpp>

namespace velmora {
namespace {

bool Accepts(std::vector<std::string> arguments) {
    LaunchOptions options;
    CLI::App commandLine;
    options.AddTo(commandLine);
    std::ranges::reverse(arguments);
    try {
        commandLine.parse(arguments);
        return true;
    } catch (const CLI::ParseError&) {
        return false;
    }
}

TEST(LaunchOptions, RefusesBackendsAndFoldersThatCanNeverWork) {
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

} // namespace
} // namespace velmora

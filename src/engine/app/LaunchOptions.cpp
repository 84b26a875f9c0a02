/*
 * Binds the launch options to a program's command line: each option writes straight into the
 * `LaunchOptions` object, and a value that breaks its rule is refused during parsing.
 */
#include "engine/app/Engine.h"
#include "engine/net/Url.h"

#include <CLI/CLI.hpp>

namespace velmora {

namespace {

/// A backend's address must name a host, and a port if any that a socket can have.
std::string CheckBackend(const std::string& value) {
    // An empty answer accepts the value; other text refuses it and becomes the error.
    if (value == "local" || value == "off") {
        return "";
    }
    const std::optional<Url> url = Url::Parse(value);
    if (!url || (url->scheme != "http" && url->scheme != "https") || url->port == "0") {
        return "must be local, off or an http(s) URL with a host, such as http://127.0.0.1:8001";
    }
    return "";
}

} // namespace

void LaunchOptions::AddTo(CLI::App& commandLine) {
    // The membership check runs before this callback, so the dereference meets only the two listed
    // names. The callbacks hold `this`, so the options must outlive the parsing.
    auto setDevice = [this](const std::string& name) { device = *ParseEnum<DeviceShape>(name); };
    commandLine.add_option_function<std::string>("--device", setDevice, "phone (9:16, the default) or tablet (4:3)")
        ->check(CLI::IsMember({"phone", "tablet"}));
    commandLine.add_option("--data-dir", dataFolder, "Where the saved game is kept")
        ->type_name("DIR")
        ->check([](const std::string& value) { return value.empty() ? "must name a folder" : ""; });
    commandLine.add_option("--backend", backend, "local (the default), off, or a backend's URL")->check(CheckBackend);
    auto addSettings = [this](const std::vector<std::string>& values) {
        for (const std::string& setting : values) {
            // Only the first equals sign splits: "a=b=c" sets "a" to "b=c". A repeated name keeps
            // its last value.
            const size_t equals = setting.find('=');
            if (equals == std::string::npos) {
                throw CLI::ValidationError("--set takes NAME=VALUE");
            }
            settings[setting.substr(0, equals)] = setting.substr(equals + 1);
        }
    };
    // One value per --set, so an argument after it is not swallowed.
    commandLine.add_option_function<std::vector<std::string>>("--set", addSettings, "A developer setting, NAME=VALUE")
        ->allow_extra_args(false);
}

} // namespace velmora

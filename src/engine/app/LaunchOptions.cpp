#include "engine/app/Engine.h"

#include <CLI/CLI.hpp>

namespace velmora {

void LaunchOptions::AddTo(CLI::App& commandLine) {
    auto setDevice = [this](const std::string& name) { device = *ParseEnum<DeviceShape>(name); };
    commandLine.add_option_function<std::string>("--device", setDevice, "phone (9:16, the default) or tablet (4:3)")
        ->check(CLI::IsMember({"phone", "tablet"}));
    commandLine.add_option("--data-dir", dataFolder, "Where the saved game is kept")->type_name("DIR");
    commandLine.add_option("--backend", backend, "local (the default), off, or a backend's URL")
        ->check([](const std::string& value) {
            bool known =
                value == "local" || value == "off" || value.starts_with("http://") || value.starts_with("https://");
            return known ? "" : "must be local, off or an http(s) URL";
        });
}

} // namespace velmora

#include "engine/app/Engine.h"
#include "engine/app/Screen.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Package.h"
#include "engine/graphics/Texture.h"
#include "engine/scene/Scene.h"
#include "engine/window/Window.h"
#include "platform/DataFolderLock.h"

#include <CLI/CLI.hpp>
#include <iostream>

using namespace velmora;

namespace {

constexpr const char* kFirstScene = "LoginScene";
constexpr int kBadOption = 2;
/// The picture that the desktop's menus show for the game, which the window shows as well.
constexpr const char* kIcon = "app/icon";
constexpr const char* kControls = R"(Controls:
  Click or tap          press a button, pick a piece
  Drag                  swap a piece with its neighbour; scroll a list
  Mouse wheel           scroll a list
  Escape                go back, or close the dialog on top
  F11                   fill the screen, or return to the window
  Closing the window    saves and quits)";

void Play() {
    const Ptr<Package> resources = Assets::Resources();
    const Files::Path file = Engine::Options().contentFolder / Package::kResourcesFile;
    if (!resources && Files::Exists(file)) {
        throw std::runtime_error(
            Concat("the game's content in ", file.string(), " is damaged; install the game again"));
    }
    if (!resources) {
        throw std::runtime_error(Concat("there is no game content in ", Engine::Options().contentFolder.string()));
    }
    if (const std::string damage = resources->FindDamage(); !damage.empty()) {
        throw std::runtime_error(Concat("the game's content in ", resources->File().string(), " is damaged (at ",
                                        damage, "); install the game again"));
    }
    Window window("Velmora", Screen::Size());
    if (const Ptr<Texture> icon = Assets::Load<Texture>(kIcon)) {
        window.SetIcon(icon->Pixels());
    }
    Scenes::Load(kFirstScene);
    window.RunFrames();
}

std::string Help() {
    return Concat("Your game is saved as you play, in ", Engine::DefaultDataFolder().string(),
                  " unless --data-dir names another folder.\n\n", kControls);
}

} // namespace

int main(int argc, char** argv) {
    LaunchOptions options;
    CLI::App commandLine("Velmora: match pieces and decorate rooms.", "velmora");
    options.AddTo(commandLine);
    commandLine.set_version_flag("--version", Concat("velmora ", VELMORA_VERSION));
    commandLine.footer(Help);
    try {
        commandLine.parse(argc, argv);
    } catch (const CLI::Success& help) {
        return commandLine.exit(help);
    } catch (const CLI::ParseError& error) {
        std::cerr << "velmora: " << error.what() << " (see --help)\n";
        return kBadOption;
    }

    int status = EXIT_SUCCESS;
    Engine::Start(options);
    if (const std::error_code problem = Engine::DataFolderProblem()) {
        std::cerr << "velmora: the data folder " << Engine::Options().dataFolder.string() << " cannot be made ("
                  << problem.message() << "); progress will not be saved\n";
    }
    std::optional<DataFolderLock> lock;
    try {
        lock.emplace(Engine::Options().dataFolder);
        Play();
    } catch (const std::exception& error) {
        std::cerr << "velmora: " << error.what() << '\n';
        status = EXIT_FAILURE;
    }
    if (lock) {
        Engine::Shutdown();
    } else {
        Engine::Abandon();
    }
    return status;
}

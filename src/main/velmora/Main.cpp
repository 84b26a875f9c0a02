/*
 * Launches the game: it reads the command line, starts the engine, takes the lock on the data
 * folder, then checks the content, opens the window and runs the frames. When the lock cannot be
 * taken, a launch that was given a link tries to hand it to the running copy and leaves. Failures
 * after the engine's start travel as exceptions to main, which prints them and sets the exit
 * status. Whether the lock was taken decides how the engine is ended.
 */
#include "engine/app/Application.h"
#include "engine/app/Engine.h"
#include "engine/app/Screen.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Package.h"
#include "engine/core/Task.h"
#include "engine/graphics/Texture.h"
#include "engine/scene/Scene.h"
#include "engine/window/Window.h"
#include "platform/DataFolderLock.h"
#include "platform/DeepLinks.h"
#include "platform/Desktop.h"
#include "platform/PlatformFaults.h"

#include <SDL.h>

#include <CLI/CLI.hpp>
#include <iostream>
#include <optional>

using namespace velmora;

namespace {

constexpr const char* kFirstScene = "LoginScene";
// The exit status for an option or link that cannot be used, apart from the EXIT_FAILURE of a game
// that could not run.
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

/// The game's content is missing or damaged, so none of its screens can be shown.
class ContentProblem : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The content's strings lie in the content that cannot be read, so this one message carries its own translations.
constexpr std::pair<std::string_view, std::string_view> kContentProblemTexts[] = {
    {"de", "Einige Spieldateien fehlen oder sind beschädigt. Bitte installiere Velmora neu. Dein Fortschritt ist "
           "sicher."},
    {"es", "Faltan archivos del juego o están dañados. Vuelve a instalar Velmora. Tu progreso está a salvo."},
    {"fr", "Certains fichiers du jeu sont manquants ou endommagés. Veuillez réinstaller Velmora. Votre progression "
           "est en sécurité."},
    {"it", "Alcuni file del gioco mancano o sono danneggiati. Reinstalla Velmora. I tuoi progressi sono al sicuro."},
    {"ja", "ゲームのファイルが見つからないか破損しています。Velmoraを再インストールしてください。進行状況は安全です。"},
    {"ko", "게임 파일 일부가 없거나 손상되었어요. Velmora를 다시 설치해 주세요. 진행 상황은 안전해요."},
    {"pt", "Alguns arquivos do jogo estão faltando ou danificados. Instale Velmora novamente. Seu progresso está "
           "seguro."},
    {"zh_TW", "部分遊戲檔案遺失或損毀。請重新安裝 Velmora。你的進度是安全的。"},
    {"zh_HK", "部分遊戲檔案遺失或損毀。請重新安裝 Velmora。你的進度是安全的。"},
    {"zh", "部分游戏文件缺失或损坏。请重新安装 Velmora。你的进度是安全的。"},
};
// The text for a locale that no prefix in the table matches.
constexpr std::string_view kContentProblemText =
    "Some of the game's files are missing or damaged. Please install Velmora again. Your progress is safe.";

/// In a window of the system's own, as the game's cannot be drawn; on standard error too.
void ShowContentProblem(const ContentProblem& problem) {
    const std::string locale = Desktop::Locale();
    std::string_view text = kContentProblemText;
    // The first match wins, so a longer prefix must stand before a shorter one: "zh_TW" finds its
    // own text, while "zh_CN" passes the two entries above and takes "zh".
    for (const auto& [prefix, translation] : kContentProblemTexts) {
        if (locale.starts_with(prefix)) {
            text = translation;
            break;
        }
    }
    const std::string message = Concat(text, "\n\n(", problem.what(), ")");
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Velmora", message.c_str(), nullptr);
}

// Expects the engine to be started and the data folder's lock to be held. It returns once the
// window's frames have ended, and throws ContentProblem for content that is missing or damaged,
// which main tells the player in a dialog.
void Play() {
    const Ptr<Package> resources = Assets::Resources();
    const Files::Path file = Engine::Options().contentFolder / Package::kResourcesFile;
    // A package that is on the disk and still gave no resources could not be read, which is told
    // apart from one that is not there at all.
    if (!resources && Files::Exists(file)) {
        throw ContentProblem(Concat("the game's content in ", file.string(), " is damaged; install the game again"));
    }
    if (!resources) {
        throw ContentProblem(Concat("there is no game content in ", Engine::Options().contentFolder.string()));
    }
    // The content is checked while the window opens, which takes as long or longer; the window shows only once the
    // content is known to be whole, so that a damaged one is told of in the system's own window alone.
    const Ptr<Task<std::string>> check = RunTask([resources] { return resources->FindDamage(); });
    // An empty result means that the content is whole. This is called on both ways out of the
    // window's opening, so that neither goes on without the check's answer.
    const auto stopIfDamaged = [&] {
        if (const std::string damage = check->Result(); !damage.empty()) {
            throw ContentProblem(Concat("the game's content in ", resources->File().string(), " is damaged (at ",
                                        damage, "); install the game again"));
        }
    };
    // An optional lets the window be constructed inside the try block and still live until the end
    // of the function.
    std::optional<Window> opened;
    try {
        opened.emplace("Velmora", Screen::Size(), false);
    } catch (const std::exception&) {
        // Damaged content is what to mend first, whatever else keeps the game from starting.
        stopIfDamaged();
        // Reached only with whole content; the window's own error then goes on to main.
        throw;
    }
    stopIfDamaged();
    Window& window = *opened;
    window.Show();
    // A missing icon does not stop the game.
    if (const Ptr<Texture> icon = Assets::Load<Texture>(kIcon)) {
        window.SetIcon(icon->Pixels());
    }
    Scenes::Load(kFirstScene);
    window.RunFrames();
}

// Given to the parser as a function, so the text is put together only when the help is printed. It
// names the default folder, as the engine has not been given the options by then.
std::string Help() {
    return Concat("Your game is saved as you play, in ", Engine::DefaultDataFolder().string(),
                  " unless --data-dir names another folder.\n\n", kControls);
}

} // namespace

int main(int argc, char** argv) {
    LaunchOptions options;
    CLI::App commandLine("Velmora: match pieces and decorate rooms.", "velmora");
    options.AddTo(commandLine);
    std::string linkGiven;
    commandLine.add_option("link", linkGiven,
                           "A velmora:// link to open the game with; a copy that is already running on the data folder "
                           "is handed it");
    commandLine.set_version_flag("--version", Concat("velmora ", VELMORA_VERSION));
    commandLine.footer(Help);
    try {
        commandLine.parse(argc, argv);
    } catch (const CLI::Success& help) {
        // Requests for the help or the version arrive as exceptions too. Success derives from
        // ParseError, so it must be caught first, or asking for help would end as a bad option.
        return commandLine.exit(help);
    } catch (const CLI::ParseError& error) {
        std::cerr << "velmora: " << error.what() << " (see --help)\n";
        return kBadOption;
    }

    // Parsed before the engine starts, so that a malformed link ends the launch before any data
    // folder is touched.
    const std::optional<std::string> link = linkGiven.empty() ? std::nullopt : DeepLinks::Parse(linkGiven);
    if (!linkGiven.empty() && !link) {
        std::cerr << "velmora: the link is not one of the game's (velmora://...)\n";
        return kBadOption;
    }

    int status = EXIT_SUCCESS;
    Engine::Start(options);
    // This is only a warning, and the launch goes on.
    if (const std::error_code problem = Engine::DataFolderProblem()) {
        std::cerr << "velmora: the data folder " << Engine::Options().dataFolder.string() << " cannot be made ("
                  << problem.message() << "); progress will not be saved\n";
    }
    // Declared outside the try block, so that the lock is still held while the engine shuts down
    // below, and so that its presence can be tested there.
    std::optional<DataFolderLock> lock;
    try {
        try {
            lock.emplace(Engine::Options().dataFolder);
        } catch (const PlatformError&) {
            // With no link there is nothing to hand over, so the lock's own error goes on to the
            // outer handlers.
            if (!link) {
                throw;
            }
            if (!DeepLinks::HandTo(Engine::Options().dataFolder, *link)) {
                throw PlatformError("the link could not be handed to the copy of the game that is running");
            }
            std::cout << "velmora: the link is handed to the copy of the game that is running\n";
            // This return skips the ending at the bottom of main, so the engine must be ended
            // here.
            Engine::Abandon();
            return EXIT_SUCCESS;
        }
        if (link) {
            Application::ActivateDeepLink(*link);
        }
        Play();
    } catch (const ContentProblem& problem) {
        // This handler must stand before the one for std::exception, from which ContentProblem
        // derives, or the dialog would never be shown.
        std::cerr << "velmora: " << problem.what() << '\n';
        ShowContentProblem(problem);
        status = EXIT_FAILURE;
    } catch (const std::exception& error) {
        std::cerr << "velmora: " << error.what() << '\n';
        status = EXIT_FAILURE;
    }
    // Without the lock, another copy may be using the data folder, so only a launch that holds it
    // goes through the full shutdown.
    if (lock) {
        Engine::Shutdown();
    } else {
        Engine::Abandon();
    }
    return status;
}

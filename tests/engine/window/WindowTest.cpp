#include "engine/assets/Package.h"
#include "engine/core/Strings.h"
#include "engine/graphics/Texture.h"
#include "support/TestEngine.h"

#include <X11/XWDFile.h>
#include <arpa/inet.h>
#include <csignal>
#include <gtest/gtest.h>
#include <iostream>
#include <optional>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

// These run the real program, on a small content folder of their own, under a virtual display.

namespace velmora {
namespace {

using namespace std::chrono_literals;

constexpr Color kGreen = Color::FromBytes(0x3f, 0xae, 0x49);
constexpr Color kGold = Color::FromBytes(0xff, 0xc9, 0x3c);
constexpr Color kCoral = Color::FromBytes(0xf2, 0x66, 0x5c);
constexpr Color kTeal = Color::FromBytes(0x14, 0x60, 0x6b);

/// A shell command that runs beside the test, and is ended with it.
class Process {
public:
    explicit Process(const std::string& command) : _output(popen(("echo $$; exec " + command).c_str(), "r")) {
        _id = ParseInt(ReadLine()).value();
    }
    ~Process() {
        if (_output) {
            Stop();
        }
    }

    std::string ReadLine() {
        char line[256] = {};
        return std::fgets(line, sizeof line, _output) ? Trim(line) : "";
    }
    /// Everything it writes until it ends.
    std::string ReadAll() {
        std::string text;
        char buffer[4096];
        for (size_t read = 0; (read = std::fread(buffer, 1, sizeof buffer, _output)) > 0;) {
            text.append(buffer, read);
        }
        return text;
    }
    int Wait() {
        const int status = pclose(std::exchange(_output, nullptr));
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    int Stop() {
        kill(_id, SIGTERM);
        return Wait();
    }

private:
    FILE* _output;
    int _id = 0;
};

/// The virtual display keeps its picture in a file: a header, a palette, then rows of BGRX from the top.
Bitmap ReadDisplay(const Files::Path& folder) {
    const Bytes file = Files::Read(folder / "Xvfb_screen0").value();
    XWDFileHeader header;
    std::memcpy(&header, file.data(), sizeof header);
    Bitmap picture(ntohl(header.pixmap_width), ntohl(header.pixmap_height));
    const uint8_t* source = file.data() + ntohl(header.header_size) + ntohl(header.ncolors) * sizeof(XWDColor);
    for (uint8_t *target = picture.At(0, 0), *end = picture.At(0, picture.Height()); target != end; target += 4) {
        target[0] = source[2];
        target[1] = source[1];
        target[2] = source[0];
        target[3] = UINT8_MAX;
        source += 4;
    }
    picture.FlipVertically();
    return picture;
}

class RealWindow : public testing::Test {
protected:
    void SetUp() override {
        // The program looks for its content beside itself. A link, not a copy: the sanitizer's build of the program
        // is over half a gigabyte, and the suite starts these tests side by side.
        std::filesystem::create_directories(program);
        std::error_code linked;
        std::filesystem::create_hard_link(Files::ProgramFolder() / "velmora", program / "velmora", linked);
        if (linked) {
            std::filesystem::copy_file(Files::ProgramFolder() / "velmora", program / "velmora");
        }
        Process content(
            Format("'{0}/velmora-content' --project '{0}/window-test' --output '{1}/content' --cache '{2}/cache'",
                   Files::ProgramFolder().string(), program.string(), folder.string()));
        ASSERT_EQ(content.Wait(), 0);
    }

    void TearDown() override {
        if (HasFailure()) {
            const std::optional<Bytes> log = Files::Read(folder / "game.log");
            std::cerr << "What the game wrote:\n" << (log ? std::string(log->begin(), log->end()) : "nothing") << "\n";
        }
        std::filesystem::remove_all(program);
    }

    /// The game's own messages go to a file that a failed test prints, unless `options` sends them elsewhere.
    std::string Game(std::string_view environment, std::string_view options) const {
        return Format(
            "env -u WAYLAND_DISPLAY {0} SDL_AUDIODRIVER=dummy '{1}/velmora' --data-dir '{2}/data' --backend off "
            "{3}{4}",
            environment, program.string(), folder.string(),
            ContainsText(options, "2>") ? "" : Format("2>>'{0}/game.log' ", folder.string()), options);
    }

    /// `x` and `y` count from the display's top left.
    bool ComesToShow(Color color, int x, int y) const {
        for (auto giveUp = std::chrono::steady_clock::now() + 60s; std::chrono::steady_clock::now() < giveUp;) {
            Texture display(ReadDisplay(folder));
            if (display.GetPixel(x, display.Height() - 1 - y) == color) {
                return true;
            }
            std::this_thread::sleep_for(50ms);
        }
        return false;
    }

    /// Starts a virtual display of 1000 by 1000, whose picture `ComesToShow` reads; false when it did not start.
    bool OpenDisplay() {
        server.emplace(Format("Xvfb -displayfd 1 -screen 0 1000x1000x24 -nocursor -fbdir '{0}'", folder.string()));
        display = "DISPLAY=:" + server->ReadLine();
        return display != "DISPLAY=:";
    }

    /// Moves, clicks and types on the display as `xdotool` is told.
    bool Perform(std::string_view actions) const {
        return Process(Format("env {0} xdotool {1}", display, actions)).Wait() == 0;
    }

    const Files::Path folder = Engine::Options().dataFolder;
    /// Beside the program under test, so that it can be linked there.
    const Files::Path program = Files::ProgramFolder() / Concat("window-run-", getpid());
    std::optional<Process> server;
    std::string display;
};

TEST_F(RealWindow, ShowsItsIconTakesClicksBeforeAndAfterAResizeAndQuitsCleanly) {
    ASSERT_TRUE(OpenDisplay()) << "Xvfb did not start";
    Process game(Game(display, ""));
    ASSERT_TRUE(ComesToShow(kGreen, 500, 500));
    Process icon(Format("env {0} xprop -name Velmora _NET_WM_ICON", display));
    const std::string answer = icon.ReadAll();
    EXPECT_TRUE(ContainsText(answer, "Icon (")) << "the window shows the game's icon: " << answer;
    icon.Wait();

    ASSERT_TRUE(Perform("mousemove 500 700 click 5 mousemove 500 500 click 1"));
    ASSERT_TRUE(ComesToShow(kGold, 500, 500));
    EXPECT_TRUE(
        Files::WriteUnflushed(Files::ProgramFolder() / "window-test/screenshot.png", ReadDisplay(folder).EncodePng()));

    // In a window of 400 by 900 the picture is 711 tall, between black bars.
    ASSERT_TRUE(Perform("search --name Velmora windowsize %1 400 900 windowmove %1 0 0"));
    ASSERT_TRUE(ComesToShow(kGold, 200, 450));
    EXPECT_TRUE(ComesToShow(kTeal, 200, 100));
    EXPECT_TRUE(ComesToShow(Color::Black(), 200, 90));
    ASSERT_TRUE(Perform("mousemove 205 450 click 1"));
    EXPECT_TRUE(ComesToShow(kCoral, 200, 450));

    // Dragged wider than tall, the window is the device turned on its side: the screen, free to turn, turns, and the
    // window takes its new shape within the display.
    ASSERT_TRUE(Perform("search --name Velmora windowsize %1 900 400"));
    EXPECT_TRUE(ComesToShow(kCoral, 500, 500));
    EXPECT_TRUE(ComesToShow(kTeal, 60, 500)) << "the picture reaches across the window on its side";

    EXPECT_EQ(game.Stop(), 0);
}

// With no window manager to fill the screen, F11 left the window as it was while the game drew for the whole display:
// the picture showed in a strip, and F11 again did not bring it back.
TEST_F(RealWindow, F11WithNoWindowManagerFitsTheWholePictureToTheScreenAndBringsTheWindowBack) {
    ASSERT_TRUE(OpenDisplay()) << "Xvfb did not start";
    Process game(Game(display, ""));
    // The window is 506 by 900, at 247 across and 50 down.
    ASSERT_TRUE(ComesToShow(kGreen, 500, 500));
    ASSERT_TRUE(ComesToShow(kTeal, 500, 60));
    ASSERT_TRUE(ComesToShow(Color::Black(), 500, 10));

    // The picture is 563 by 1000, between black bars, and takes clicks where it shows.
    ASSERT_TRUE(Perform("mousemove 500 500 key F11"));
    EXPECT_TRUE(ComesToShow(kTeal, 500, 10));
    EXPECT_TRUE(ComesToShow(kTeal, 230, 500));
    EXPECT_TRUE(ComesToShow(Color::Black(), 210, 500));
    EXPECT_TRUE(ComesToShow(Color::Black(), 790, 500));
    EXPECT_TRUE(
        Files::WriteUnflushed(Files::ProgramFolder() / "window-test/full-screen.png", ReadDisplay(folder).EncodePng()));
    ASSERT_TRUE(Perform("mousemove 495 500 click 1"));
    EXPECT_TRUE(ComesToShow(kGold, 500, 500));

    ASSERT_TRUE(Perform("key F11"));
    EXPECT_TRUE(ComesToShow(Color::Black(), 500, 10));
    EXPECT_TRUE(ComesToShow(Color::Black(), 230, 500));
    EXPECT_TRUE(ComesToShow(kTeal, 500, 60));
    EXPECT_TRUE(ComesToShow(kGold, 500, 500));

    EXPECT_EQ(game.Stop(), 0);
}

TEST_F(RealWindow, TellsItsVersionWhereItSavesAndHowItIsPlayed) {
    Process version(Game("-u DISPLAY", "--version"));
    EXPECT_EQ(version.ReadLine(), Concat("velmora ", VELMORA_VERSION));
    EXPECT_EQ(version.Wait(), 0);

    Process help(Game(Format("-u DISPLAY XDG_DATA_HOME='{0}/home'", folder.string()), "--help"));
    std::string text;
    for (int line = 0; line < 100 && !ContainsText(text, "saves and quits"); ++line)
        text += help.ReadLine() + "\n";
    EXPECT_TRUE(ContainsText(text, Concat(folder.string(), "/home/velmora"))) << text;
    for (const char* control : {"Drag", "Escape", "F11"})
        EXPECT_TRUE(ContainsText(text, control)) << control;
    EXPECT_EQ(help.Wait(), 0);
}

TEST(TheDesktop, ThePlayScriptAnswersAsTheGameDoesAndTheMenuEntryIsValid) {
    const Files::Path project = VELMORA_PROJECT_DIR;
    if (!Files::Exists(project / "build/release/velmora")) {
        GTEST_SKIP() << "./play answers from the release build, which is not built";
    }
    for (const char* ask : {"--version", "--help"}) {
        Process game(Format("env -u DISPLAY '{0}/build/release/velmora' {1}", project.string(), ask));
        Process play(Format("env -u DISPLAY -u WAYLAND_DISPLAY '{0}/play' {1}", project.string(), ask));
        const std::string answer = game.ReadAll();
        EXPECT_FALSE(answer.empty()) << ask;
        EXPECT_EQ(play.ReadAll(), answer) << ask;
        EXPECT_EQ(play.Wait(), 0) << ask;
        game.Wait();
    }
    Process validate(Format("desktop-file-validate '{0}/desktop/velmora.desktop' 2>&1", project.string()));
    EXPECT_EQ(validate.ReadLine(), "") << "desktop-file-validate finds nothing to say";
    EXPECT_EQ(validate.Wait(), 0);
}

// The desktop opens a link of the game's with the program: a second start, which hands it to the game that runs.
TEST_F(RealWindow, ASecondStartHandsItsLinkToTheRunningGameAndAnyOtherLinkIsRefused) {
    ASSERT_TRUE(OpenDisplay()) << "Xvfb did not start";
    Process game(Game(display, "velmora://webstore/start"));
    ASSERT_TRUE(ComesToShow(kGreen, 500, 500));

    Process second(Game(display, "'velmora://webstore/complete?basket=7' 2>&1"));
    EXPECT_EQ(second.ReadLine(), "velmora: the link is handed to the copy of the game that is running");
    EXPECT_EQ(second.Wait(), 0);
    const auto heard = [this] {
        return ContainsText(Files::ReadText(folder / "data/platform.log").value_or(""),
                            "opened velmora://webstore/complete?basket=7");
    };
    for (auto giveUp = std::chrono::steady_clock::now() + 30s; !heard() && std::chrono::steady_clock::now() < giveUp;)
        std::this_thread::sleep_for(50ms);
    EXPECT_TRUE(heard()) << "the running game takes the link";

    Process other(Game(display, "'https://example.com/' 2>&1"));
    EXPECT_TRUE(ContainsText(other.ReadLine(), "not one of the game's"));
    EXPECT_EQ(other.Wait(), 2);
    EXPECT_EQ(game.Stop(), 0);
}

TEST_F(RealWindow, ExplainsInOneLineWhyItCannotStart) {
    for (auto [options, reason] : {std::pair{"", "no display"}, {"--device watch", "--device"}}) {
        Process game(Game("-u DISPLAY", Concat(options, " 2>&1")));
        const std::string line = game.ReadLine();
        EXPECT_TRUE(ContainsText(line, reason)) << line;
        EXPECT_EQ(game.ReadLine(), "");
        EXPECT_GT(game.Wait(), 0);
    }
}

TEST_F(RealWindow, DoesNotStartOnDamagedContentAndNamesThePackage) {
    const Files::Path file = program / "content" / Package::kResourcesFile;
    Bytes bytes = Files::Read(file).value();
    const Ptr<Package> package = Package::Open(file);
    const std::string scene = package->Paths("scene").at(0);
    const ByteView entry = package->Find("scene", scene)->bytes;
    *(std::ranges::search(bytes, entry).begin() + std::ssize(entry) / 2) ^= 1;
    ASSERT_TRUE(Files::Write(file, bytes));

    Process game(Game("-u DISPLAY", "2>&1"));
    EXPECT_EQ(game.ReadLine(), Concat("velmora: the game's content in ", file.string(), " is damaged (at scene:", scene,
                                      "); install the game again"));
    EXPECT_EQ(game.ReadLine(), "");
    EXPECT_EQ(game.Wait(), 1);
}

} // namespace
} // namespace velmora

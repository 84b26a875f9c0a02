/*
 * Turns lines of text into calls on the Driver. Each DRIVER_COMMAND is a static object whose
 * constructor puts its usage and function into one shared map while the program starts, so
 * commands from other source files join the same list. RunScript reads the lines and hands them to
 * Run, which looks up the first word, checks the count of the others against the usage, launches
 * the game if needed and calls the function. The usage text is thus both the help and the rule for
 * arguments.
 */
#include "driver/Driver.h"

#include "engine/app/Application.h"
#include "engine/app/Screen.h"
#include "engine/canvas/events/EventSystem.h"
#include "engine/core/Strings.h"
#include "engine/net/Network.h"

#include <istream>

namespace velmora {

namespace {

using Words = Driver::Words;

struct KnownCommand {
    std::string usage;
    Driver::Command run;

    // A bracket may hold several words ("[tickets N]"): every word inside one is optional.
    bool Accepts(size_t arguments) const {
        // "drag X1 Y1 X2 Y2" takes exactly 4 arguments, "economy [LEVELS] [MOVESLEFT]" takes 0 to
        // 2, and "wait NAME..." takes 1 or more. The command's own name is not counted.
        const Words words = SplitWords(usage);
        const size_t written = words.size() - 1;
        size_t optional = 0;
        bool inside = false;
        for (size_t index = 1; index < words.size(); ++index) {
            // The bracket opens before the word is counted and closes after it, so the words that
            // carry the brackets count as optional too.
            inside = inside || words[index].starts_with('[');
            optional += inside ? 1 : 0;
            inside = inside && !words[index].ends_with(']');
        }
        return arguments >= written - optional && (arguments <= written || usage.ends_with("..."));
    }
};

std::map<std::string, KnownCommand>& Commands() {
    // Made at the first call, so that it exists for whichever registration runs first; the order
    // of static objects across source files is not fixed.
    static std::map<std::string, KnownCommand> commands;
    return commands;
}

void DragCommand(Driver& driver, const Words& words) {
    driver.Drag({Driver::Number(words[0]), Driver::Number(words[1])},
                {Driver::Number(words[2]), Driver::Number(words[3])});
}

/// "network off" cuts the device off, its socket with it, as a phone that loses its signal; "network on" gives it back.
void NetworkCommand(Driver& driver, const Words& words) {
    if (words[0] != "on" && words[0] != "off") {
        throw DriverError("network takes on or off");
    }
    // "on" does not force the network to be reachable: it drops the override.
    Network::OverrideReachability(words[0] == "off" ? std::optional(false) : std::nullopt);
    driver.Step(2);
}

// The words are joined again with spaces, so a name of several words needs no quotes.
DRIVER_COMMAND("wait NAME...", [](Driver& driver, const Words& words) { driver.WaitFor(Join(words, " ")); });
DRIVER_COMMAND("gone NAME...", [](Driver& driver, const Words& words) { driver.WaitGone(Join(words, " ")); });
DRIVER_COMMAND("tap NAME...", [](Driver& driver, const Words& words) { driver.Tap(Join(words, " ")); });
DRIVER_COMMAND("drag X1 Y1 X2 Y2", DragCommand);
DRIVER_COMMAND("type TEXT...", [](Driver& driver, const Words& words) { driver.Type(Join(words, " ")); });
DRIVER_COMMAND("back", [](Driver& driver, const Words&) { driver.Back(); });
// The player turns the device, as a window does whose shape turns from upright to wide or back.
DRIVER_COMMAND("turn upright|side", [](Driver& driver, const Words& words) {
    if (words[0] != "upright" && words[0] != "side") {
        throw DriverError("turn takes upright or side");
    }
    Screen::SetDeviceOrientation(words[0] == "side" ? ScreenOrientation::LandscapeLeft : ScreenOrientation::Portrait);
    // Lets 120 frames pass, so that the next command meets the screen after the turn.
    driver.Advance(2);
});
DRIVER_COMMAND("advance SECONDS", [](Driver& driver, const Words& words) { driver.Advance(Driver::Number(words[0])); });
DRIVER_COMMAND("screenshot FILE.png", [](Driver& driver, const Words& words) { driver.Screenshot(words[0]); });
DRIVER_COMMAND("tree", [](Driver& driver, const Words&) { driver.Out() << Driver::Tree(); });
DRIVER_COMMAND("show TEMPLATE...", [](Driver& driver, const Words& words) { driver.Show(Join(words, " ")); });
// What a tap at the middle of NAME would reach, from the scene's root down: whatever covers it shows here.
DRIVER_COMMAND("hit NAME...", [](Driver& driver, const Words& words) {
    const Ref<GameObject> target = driver.WaitFor(Join(words, " "));
    std::string path;
    for (Ref<GameObject> hit = EventSystem::Current().RaycastFirst(Driver::ScreenCentre(*target)).gameObject; hit;
         hit = hit->ParentObject()) {
        // Each parent goes in front of what is there: a hit on Label under Button under Home
        // prints "Home/Button/Label".
        path = path.empty() ? hit->Name() : Concat(hit->Name(), "/", path);
    }
    driver.Out() << (path.empty() ? "nothing" : path) << '\n';
});
DRIVER_COMMAND("kill", [](Driver& driver, const Words&) { driver.Kill(); });
DRIVER_COMMAND("network on|off", NetworkCommand);
// A script that feeds the driver line by line knows by this where a command's output ends.
DRIVER_COMMAND("echo TEXT...", [](Driver& driver, const Words& words) { driver.Out() << Join(words, " ") << '\n'; });
DRIVER_COMMAND("quit", [](Driver& driver, const Words&) { driver.Quit(); });

} // namespace

Driver::Registration::Registration(const char* usage, Command command) {
    // The first word of the usage is the key, and a second registration under the same word
    // replaces the first.
    Commands()[SplitWords(usage)[0]] = {usage, command};
}

std::string Driver::Usage() {
    std::string usage = "Commands, one a line (# begins a comment line; pixels count from the lower left):";
    for (const auto& [name, command] : Commands()) {
        usage += "\n  " + ReplaceAll(command.usage, "...", "");
    }
    return usage;
}

void Driver::Run(std::string_view line) {
    Words words = SplitWords(line);
    // Blank lines and comments return before Launch, so they do not start the game.
    if (words.empty() || words[0].starts_with('#')) {
        return;
    }
    auto command = Commands().find(words[0]);
    if (command == Commands().end()) {
        throw DriverError(Concat("unknown command \"", words[0], "\""));
    }
    words.erase(words.begin());
    if (!command->second.Accepts(words.size())) {
        throw DriverError(Concat("usage: ", ReplaceAll(command->second.usage, "...", "")));
    }
    // Launching first would put the game where "show" wants an empty stage. If the game already
    // runs, the template goes onto its canvas.
    if (command->first != "show") {
        Launch();
    }
    command->second.run(*this, words);
}

void Driver::RunScript(std::istream& script, const std::function<void()>& afterEachLine) {
    std::string line;
    // The stop conditions are tested before getline, so the line after "kill" or "quit" stays
    // unread. Blank and comment lines count in the number too.
    for (int number = 1; !_killed && !Application::IsQuitting() && std::getline(script, line); ++number) {
        try {
            Run(line);
            // Whoever feeds the script line by line sees a command's output before sending the
            // next one.
            _out.flush();
            if (afterEachLine) {
                afterEachLine();
            }
        } catch (const std::exception& error) {
            throw DriverError(Concat("line ", number, " (", Trim(line), "): ", error.what()));
        }
    }
}

} // namespace velmora

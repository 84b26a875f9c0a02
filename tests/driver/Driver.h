#pragma once

#include "engine/core/Files.h"
#include "engine/scene/GameObject.h"

#include <iosfwd>
#include <utility>

/// Adds a command to the driver's scripts: `function(Driver&, const Driver::Words&)` gets the words after its name.
/// In `usage`, such as "bot [MOVES]", each word is one argument, those in brackets optional; "..." allows any more.
#define DRIVER_COMMAND(usage, function)                                                                                \
    static const ::velmora::Driver::Registration VELMORA_JOIN(driverCommand, __COUNTER__)(usage, function)

namespace velmora {

class DriverError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Thrown by the step after the frames that `InterruptAfter` allowed: the process dies there, in the middle of
/// whatever the script was doing.
class DriverInterrupted : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Plays the real game in a started engine, without a window, on a stepped clock. What fails throws a DriverError.
///
/// A name finds an active object called so, ignoring a "(Clone)" at the end and a template's folders at the start.
/// "A/B" is a B anywhere under an A. Of several, the last in the hierarchy is taken, which is the one on top.
class Driver {
public:
    using Words = std::vector<std::string>;
    using Command = void (*)(Driver&, const Words&);

    struct Registration {
        Registration(const char* usage, Command command);
    };

    static constexpr double kFrame = 1.0 / 60;
    static constexpr double kPatience = 30;

    /// Commands print to `out`.
    explicit Driver(std::ostream& out);
    Driver();

    /// Starts the game from its first scene, once. Every command but `show` does so by itself.
    void Launch();
    void Run(std::string_view line);
    /// Stops at the end, or at `quit` or `kill`. An error names its line.
    void RunScript(std::istream& script, const std::function<void()>& afterEachLine = {});
    static std::string Usage();

    /// A frame begins only when no task or request is outstanding.
    void Step(int frames = 1);
    /// After that many more frames, the next step throws DriverInterrupted; without a count, steps go on.
    void InterruptAfter(std::optional<int> frames) { _framesBeforeInterrupt = frames; }
    /// Called after each frame that a step runs, with the milliseconds of real time that the frame took; where the
    /// screen is to be drawn as a window would draw it. Answers the function that it replaces, for a caller that only
    /// looks on for a while to call in turn and put back.
    std::function<void(double milliseconds)> AfterEachFrame(std::function<void(double milliseconds)> afterEachFrame) {
        return std::exchange(_afterEachFrame, std::move(afterEachFrame));
    }
    void Advance(double seconds);
    /// False when the condition still does not hold after that much time.
    [[nodiscard]] bool TryWaitUntil(const std::function<bool()>& condition, double limitSeconds);
    void WaitUntil(const std::function<bool()>& condition, std::string_view what, double limitSeconds = kPatience);

    static Ref<GameObject> Find(std::string_view name);
    /// Whether the object answers to the name as `Find` reads it.
    static bool Matches(const GameObject& object, std::string_view name);
    /// Whether an object of that name is shown: `Find` finds only those.
    static bool Shown(std::string_view name) { return static_cast<bool>(Find(name)); }
    /// The texts at and under the object that are shown and not empty, in order, joined by " | "; "-" without the
    /// object.
    static std::string Texts(std::string_view name);
    /// The shown texts under the object, joined by " | ".
    static std::string Texts(const GameObject& object);
    /// The sprites that the shown images at and under the object draw, each once, in order, joined by ", ".
    static std::string Pictures(const GameObject& object);
    Ref<GameObject> WaitFor(std::string_view name);
    void WaitGone(std::string_view name);
    /// In pixels from the lower left.
    static Vec2 ScreenCentre(const GameObject& object);
    /// Whether a press on its centre would reach it and be accepted.
    static bool CanBeTapped(const GameObject& object);

    /// Waits for the object, and a little for it to accept presses; then presses its centre, whatever lies there.
    void Tap(std::string_view name);
    void TapAt(Vec2 point);
    void Drag(Vec2 from, Vec2 to, int frames = 10);
    void Type(std::string_view text);
    void Back();

    void Screenshot(const Files::Path& file);
    /// The active objects, indented, with their texts and screen rectangles.
    static std::string Tree();
    /// Takes an empty screen with a main canvas in place of the game, unless that is running.
    void UseStage();
    /// Puts a template on the game's main canvas, or on a stage of its own when the game is not running.
    Ref<GameObject> Show(std::string_view templatePath);

    /// Asks the game to quit, as closing its window does, and waits until it agrees.
    void Quit();
    /// Stops the script; the program then ends without a shutdown.
    void Kill() { _killed = true; }
    bool WasKilled() const { return _killed; }

    std::ostream& Out() { return _out; }
    static float Number(const std::string& word);
    /// A whole number such as a room's or a cell's id, which a float cannot hold exactly past seven digits.
    static int64_t Id(const std::string& word);

private:
    std::ostream& _out;
    bool _launched = false;
    bool _killed = false;
    std::optional<int> _framesBeforeInterrupt;
    std::function<void(double milliseconds)> _afterEachFrame;
};

} // namespace velmora

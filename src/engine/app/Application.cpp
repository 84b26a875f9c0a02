/*
 * Holds the application's run state in one global record and passes its changes on to awoken
 * components and signal handlers. Quitting has two stages: Quit asks the guards and raises a flag,
 * while NotifyQuit tells everyone without asking. Settings are looked up separately, in the
 * engine's options first and then in the environment.
 */
#include "engine/app/Application.h"

#include "engine/app/Engine.h"
#include "engine/app/Preferences.h"
#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/scene/GameObject.h"

namespace velmora {

namespace {

std::optional<std::string> EnvironmentVariable(const char* name) {
    // A variable that is set but empty gives an empty string, not nullopt, so callers can tell it
    // from an absent one.
    const char* value = std::getenv(name);
    return value ? std::optional<std::string>(value) : std::nullopt;
}

struct State {
    int targetFrameRate = 60;
    bool paused = false;
    bool playing = true;
    bool focused = true;
    bool quitting = false;
    bool cursorVisible = true;
    std::vector<Delegate<bool()>> quitGuards;
    Signal<> quit;
    Signal<> lowMemory;
    std::string absoluteUrl;
    Signal<std::string> deepLinkActivated;
};

Global<State> state;

template <class... Args>
void Broadcast(void (Component::*callback)(Args...), Args... args) {
    for (const Ref<Component>& component : FindObjectsOfType<Component>()) {
        // A callback may destroy components later in the list, so each is checked just before its
        // turn.
        if (component && component->HasAwoken()) {
            Guarded([&] { (component.Get()->*callback)(args...); }, component->GetType().Name());
        }
    }
}

} // namespace

const Files::Path& Application::DataPath() {
    return Engine::Options().dataFolder;
}

const Files::Path& Application::ContentPath() {
    return Engine::Options().contentFolder;
}

int Application::TargetFrameRate() {
    return state->targetFrameRate;
}

void Application::SetTargetFrameRate(int framesPerSecond) {
    state->targetFrameRate = framesPerSecond;
}

bool Application::IsCursorVisible() {
    return state->cursorVisible;
}

void Application::SetCursorVisible(bool visible) {
    state->cursorVisible = visible;
}

bool Application::IsPaused() {
    return state->paused;
}

bool Application::IsFocused() {
    return state->focused;
}

void Application::SetPaused(bool paused) {
    // The new value is stored before the broadcast, so callbacks already see it, and setting the
    // same value again does nothing. Saving comes last, which includes preferences the callbacks
    // change, on pausing and resuming alike.
    if (std::exchange(state->paused, paused) != paused) {
        Broadcast(&Component::OnApplicationPause, paused);
        Preferences::Save();
    }
}

void Application::SetFocused(bool focused) {
    if (std::exchange(state->focused, focused) != focused) {
        Broadcast(&Component::OnApplicationFocus, focused);
    }
}

void Application::Quit() {
    bool allowed = true;
    // Iterates over a copy because a guard may add another one.
    for (const Delegate<bool()>& mayQuit : std::vector(state->quitGuards)) {
        // `&=` does not short-circuit: after a refusal the remaining guards are still asked. A
        // guard whose target is gone counts as consent.
        Guarded([&] { allowed &= !mayQuit.IsAlive() || mayQuit(); }, "a quit guard");
    }
    // A refusal does not take back a quit that was allowed earlier.
    state->quitting |= allowed;
}

void Application::AddQuitGuard(Delegate<bool()> mayQuit) {
    state->quitGuards.push_back(std::move(mayQuit));
}

bool Application::IsQuitting() {
    return state->quitting;
}

bool Application::IsPlaying() {
    return state->playing;
}

void Application::SetPlaying(bool playing) {
    state->playing = playing;
}

void Application::NotifyQuit() {
    // Set first, so that handlers find IsQuitting true even if Quit was never called.
    state->quitting = true;
    Broadcast(&Component::OnApplicationQuit);
    Guarded([] { state->quit.Invoke(); }, "a quit handler");
}

Signal<>& Application::OnQuitting() {
    return state->quit;
}

Signal<>& Application::OnLowMemory() {
    return state->lowMemory;
}

const std::string& Application::AbsoluteURL() {
    return state->absoluteUrl;
}

void Application::ActivateDeepLink(const std::string& url) {
    // Stored before the handlers run, so code that subscribes later can still read the link.
    state->absoluteUrl = url;
    Guarded([&url] { state->deepLinkActivated.Invoke(url); }, "a deep link's handler");
}

Signal<std::string>& Application::OnDeepLinkActivated() {
    return state->deepLinkActivated;
}

std::optional<std::string> Settings::Find(std::string_view name) {
    const auto& given = Engine::Options().settings;
    if (!given.empty()) {
        if (auto found = given.find(std::string(name)); found != given.end()) {
            return found->second;
        }
    }
    // Some settings are read every frame: a usual name is spelt on the stack.
    constexpr std::string_view kPrefix = "VELMORA_";
    std::array<char, 64> variableName{};
    // The prefix takes 8 characters and the terminator 1, so names of up to 55 fit the array. Its
    // zero filling ends the string.
    if (kPrefix.size() + name.size() >= variableName.size()) {
        return EnvironmentVariable(Concat(kPrefix, name).c_str());
    }
    std::ranges::copy(name, std::ranges::copy(kPrefix, variableName.begin()).out);
    return EnvironmentVariable(variableName.data());
}

std::string Settings::Text(std::string_view name, std::string_view fallback) {
    return Find(name).value_or(std::string(fallback));
}

int64_t Settings::Number(std::string_view name, int64_t fallback) {
    // Text that is not a number gives the fallback silently.
    return ParseInt64(Text(name)).value_or(fallback);
}

bool Settings::Flag(std::string_view name, bool fallback) {
    std::optional<std::string> text = Find(name);
    // The fallback counts only when the setting is absent: "yes" or an empty text is false even
    // with a fallback of true.
    return text ? *text == "1" || EqualsIgnoreCase(*text, "true") : fallback;
}

} // namespace velmora

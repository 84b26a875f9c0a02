#pragma once

#include "engine/core/Files.h"
#include "engine/core/Signal.h"

/// The running program as the game sees it.
namespace velmora::Application {

/// The folder for the player's files.
const Files::Path& DataPath();
/// The folder of the packaged, read-only files.
const Files::Path& ContentPath();

int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

/// Whether a window shows the mouse's pointer over itself.
bool IsCursorVisible();
void SetCursorVisible(bool visible);

bool IsPaused();
bool IsFocused();
/// Each tells the components when the state changes. Pausing saves the preferences.
void SetPaused(bool paused);
void SetFocused(bool focused);

/// Asks to quit after this frame. Any guard that answers false refuses it.
void Quit();
void AddQuitGuard(Delegate<bool()> mayQuit);
bool IsQuitting();
/// For the engine's shutdown.
void NotifyQuit();

/// False while the content build runs a scene's components to bake what they make; true in the game.
bool IsPlaying();
void SetPlaying(bool playing);

/// Raised at shutdown, after the components have been told.
Signal<>& OnQuitting();
Signal<>& OnLowMemory();

/// The link that opened the game, or the last one handed to it since; empty when none was.
const std::string& AbsoluteURL();
/// A link was opened with the game, as the platform reports it: it becomes `AbsoluteURL`, and the game hears it.
void ActivateDeepLink(const std::string& url);
Signal<std::string>& OnDeepLinkActivated();

} // namespace velmora::Application

/// Named values that can be changed from outside: by the launch options, else by the environment variable VELMORA_ plus
/// the name.
namespace velmora::Settings {

std::optional<std::string> Find(std::string_view name);
std::string Text(std::string_view name, std::string_view fallback = {});
int64_t Number(std::string_view name, int64_t fallback = 0);
bool Flag(std::string_view name, bool fallback = false);

} // namespace velmora::Settings

#pragma once

struct SDL_Window;

namespace velmora::WindowManager {

/// Whether the desktop fills the screen with a window when asked to, as SDL's desktop full screen asks it. On X a
/// window manager does it, and a bare X server, with none, changes nothing but SDL's own idea of the window's size;
/// elsewhere the desktop always does.
bool FillsScreen(SDL_Window* window);

} // namespace velmora::WindowManager

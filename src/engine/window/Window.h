#pragma once

#include "engine/app/Screen.h"
#include "engine/core/Math.h"
#include "engine/graphics/ScreenSources.h"

#include <chrono>
#include <functional>
#include <string>

struct SDL_Window;
union SDL_Event;

namespace velmora {

class Bitmap;

/// The desktop window that stands in for the device's screen. The screen keeps its own size in pixels: its picture is
/// scaled to the largest rectangle of its shape that fits, and the window turns when the screen does.
class Window {
public:
    /// Throws, with a line for the player, when there is no display or no OpenGL ES 3. A window that does not show at
    /// once can be drawn into, and shows when it is told to.
    Window(const std::string& title, Vec2 screenSize, bool showsAtOnce = true);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    void Show();
    /// The picture by which the desktop shows the window in its task bar and switcher. An empty one changes nothing.
    void SetIcon(const Bitmap& picture);

    /// Runs frames at the application's target rate until it quits, or until the watcher of the frames says to stop.
    void RunFrames();
    /// Told after each frame that `RunFrames` runs, with the seconds from its first event to its picture shown (what
    /// the player waited for that frame, the wait for the next one left out), and answering whether the loop goes on:
    /// a tool or a test watches the loop so. Empty, nobody is told.
    void OnEachFrame(std::function<bool(double seconds)> told) { _frameEnded = std::move(told); }

private:
    void Open(const std::string& title, bool showsAtOnce);
    void Close();
    void FollowScreen();
    /// Sizes the window to the screen's shape within the desktop, and centres it.
    void FitToDesktop();
    void Present();

    void Handle(const SDL_Event& event);
    void HandleWindowChange(int change);
    /// The window's shape, wide or upright, is how the device is held.
    void FollowWindowShape();
    /// F11 fills the screen with the game's picture, and brings the window back.
    void ToggleFullScreen();
    /// Where no window manager fills the screen, the window is laid over the display by hand, without its frame.
    void FillDisplay();
    void LeaveDisplay();
    /// Neither full screen nor maximised, so that its size is the game's to choose.
    bool IsWindowed() const;
    /// Where the picture lies within a window of a size.
    Rect PictureArea(Vec2 windowSize) const;
    /// From window coordinates, whose origin is at the top left.
    Vec2 ToScreenPoint(int x, int y) const;

    std::function<bool(double seconds)> _frameEnded;
    SDL_Window* _window = nullptr;
    void* _context = nullptr;
    Vec2 _screenSize;
    /// The drawable size of the last picture drawn; none yet while zero.
    glm::ivec2 _presentedSize{0};
    std::chrono::steady_clock::time_point _presentedAt;
    /// What the picture on the screen was drawn from, while the frames are held.
    Graphics::ScreenSources _presentedSource;
    /// The desktop lost the window's picture, as when it was shown again: a held one is drawn anew at once.
    bool _pictureLost = true;
    /// The window keeps its picture in its back buffer and shows the part of it drawn again (`BufferCopy`), rather than
    /// swapping its buffers after every picture drawn whole.
    bool _showsChanges = false;
    /// The back buffer no longer holds the last picture drawn into it.
    bool _bufferStale = true;
    bool _minimised = false;
    /// The window lies over its display by hand; where it lay before, and the screen's size then.
    bool _fillsDisplay = false;
    glm::ivec4 _windowedBounds{0};
    Vec2 _screenSizeWhenFilled;
    ScreenOrientation _heldWhenFilled = ScreenOrientation::Unknown;
};

} // namespace velmora

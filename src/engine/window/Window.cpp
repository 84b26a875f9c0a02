#include "engine/window/Window.h"

#include "engine/app/Application.h"
#include "engine/app/Screen.h"
#include "engine/audio/Mixer.h"
#include "engine/graphics/Bitmap.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/gl/GpuContext.h"
#include "engine/input/Input.h"
#include "engine/scene/FrameLoop.h"
#include "engine/window/BufferCopy.h"
#include "engine/window/WindowManager.h"

#include <SDL.h>
#include <chrono>
#include <thread>

namespace velmora {
namespace {

using Seconds = std::chrono::duration<double>;

// Leaves room for the title bar.
constexpr float kShareOfDesktop = 0.9f;
constexpr int kSmallestSide = 200;
constexpr int kDefaultFrameRate = 60;
/// While the frames are held, what moves only with the time is drawn again at most this often.
constexpr double kHeldPictureSeconds = 1;
constexpr int kDepthBits = 24;
constexpr int kStencilBits = 8;

struct KeyBinding {
    SDL_Keycode code;
    Key key;
    bool withControl = false;
};

constexpr KeyBinding kKeyBindings[] = {
    {SDLK_ESCAPE, Key::Escape},     {SDLK_RETURN, Key::Enter},        {SDLK_KP_ENTER, Key::Enter},
    {SDLK_TAB, Key::Tab},           {SDLK_BACKSPACE, Key::Backspace}, {SDLK_DELETE, Key::Delete},
    {SDLK_LEFT, Key::Left},         {SDLK_RIGHT, Key::Right},         {SDLK_UP, Key::Up},
    {SDLK_DOWN, Key::Down},         {SDLK_HOME, Key::Home},           {SDLK_END, Key::End},
    {SDLK_a, Key::SelectAll, true}, {SDLK_c, Key::Copy, true},        {SDLK_x, Key::Cut, true},
    {SDLK_v, Key::Paste, true},
};

void HandleKey(const SDL_KeyboardEvent& event) {
    const bool control = (event.keysym.mod & KMOD_CTRL) != 0;
    for (const KeyBinding& binding : kKeyBindings) {
        // A held back key would close one dialog after another.
        const bool ignored = (event.repeat && binding.key == Key::Escape) || (binding.withControl && !control);
        if (binding.code == event.keysym.sym && !ignored) {
            Input::InjectKey(binding.key);
        }
    }
}

[[noreturn]] void Fail(std::string_view what) {
    throw std::runtime_error(Format("{0} ({1})", what, SDL_GetError()));
}

float ScaleToFit(Vec2 size, Vec2 room) {
    return std::min(room.x / size.x, room.y / size.y);
}

glm::ivec2 FitDesktop(Vec2 screenSize, int display) {
    SDL_Rect desktop{};
    if (SDL_GetDisplayUsableBounds(display, &desktop) != 0) {
        return screenSize;
    }
    return glm::round(screenSize * ScaleToFit(screenSize, Vec2(desktop.w, desktop.h) * kShareOfDesktop));
}

bool StartVideo() {
    // Left to search, SDL prints its own complaints, and then falls back on a driver that shows nothing.
    const bool named = std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY") || std::getenv("SDL_VIDEODRIVER");
    if (!named || SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        return false;
    }
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return driver != "offscreen" && driver != "dummy";
}

} // namespace

Window::Window(const std::string& title, Vec2 screenSize, bool showsAtOnce) : _screenSize(screenSize) {
    try {
        Open(title, showsAtOnce);
    } catch (...) {
        Close();
        throw;
    }
}

Window::~Window() {
    Close();
}

void Window::Open(const std::string& title, bool showsAtOnce) {
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (!StartVideo()) {
        throw std::runtime_error("there is no display to open a window on");
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, kDepthBits);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, kStencilBits);

    const glm::ivec2 size = FitDesktop(_screenSize, 0);
    _window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                               SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                                   (showsAtOnce ? SDL_WINDOW_SHOWN : SDL_WINDOW_HIDDEN));
    _context = _window ? SDL_GL_CreateContext(_window) : nullptr;
    if (!_context) {
        Fail("cannot open a window with OpenGL ES 3");
    }
    SDL_SetWindowMinimumSize(_window, kSmallestSide, kSmallestSide);
    SDL_GL_SetSwapInterval(1);
    GpuContext::Adopt();
    _showsChanges = BufferCopy::Offered(_window);
    Mixer::Instance().OpenDevice();
}

void Window::Show() {
    SDL_ShowWindow(_window);
}

void Window::SetIcon(const Bitmap& picture) {
    if (!_window || picture.IsEmpty() || picture.GetFormat() != PixelFormat::Rgba) {
        return;
    }
    // A bitmap's rows run from the bottom up, a surface's from the top down.
    Bitmap rows = picture;
    rows.FlipVertically();
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(rows.At(0, 0), rows.Width(), rows.Height(), 32,
                                                              rows.Width() * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        return;
    }
    SDL_SetWindowIcon(_window, surface);
    SDL_FreeSurface(surface);
}

void Window::Close() {
    if (_context) {
        GpuContext::Forget();
        SDL_GL_DeleteContext(_context);
    }
    if (_window) {
        SDL_DestroyWindow(_window);
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::RunFrames() {
    auto lastFrame = std::chrono::steady_clock::now();
    while (!Application::IsQuitting()) {
        SDL_Event event;
        if (_minimised && SDL_WaitEvent(&event)) {
            Handle(event);
            lastFrame = std::chrono::steady_clock::now();
            continue;
        }
        const auto begun = std::chrono::steady_clock::now();
        while (SDL_PollEvent(&event)) {
            Handle(event);
        }
        const auto now = std::chrono::steady_clock::now();
        FrameLoop::Step(Seconds(now - std::exchange(lastFrame, now)).count());
        FollowScreen();
        SDL_ShowCursor(Application::IsCursorVisible() ? SDL_ENABLE : SDL_DISABLE);
        Present();
        if (_frameEnded && !_frameEnded(Seconds(std::chrono::steady_clock::now() - begun).count())) {
            return;
        }

        const int rate = Application::TargetFrameRate() > 0 ? Application::TargetFrameRate() : kDefaultFrameRate;
        std::this_thread::sleep_until(now + Seconds(1.0 / rate));
    }
}

void Window::FollowScreen() {
    if (std::exchange(_screenSize, Screen::Size()) == Screen::Size() || !IsWindowed()) {
        return;
    }
    FitToDesktop();
}

bool Window::IsWindowed() const {
    return !_fillsDisplay && !(SDL_GetWindowFlags(_window) & (SDL_WINDOW_MAXIMIZED | SDL_WINDOW_FULLSCREEN));
}

void Window::FitToDesktop() {
    const int display = std::max(SDL_GetWindowDisplayIndex(_window), 0);
    const glm::ivec2 size = FitDesktop(_screenSize, display);
    SDL_SetWindowSize(_window, size.x, size.y);
    SDL_SetWindowPosition(_window, SDL_WINDOWPOS_CENTERED_DISPLAY(display), SDL_WINDOWPOS_CENTERED_DISPLAY(display));
}

void Window::Present() {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(_window, &size.x, &size.y);
    // While the frames are held, the picture on the screen stays until what it shows changes: a line that arrives or
    // a popup that opens is drawn at once, and what moves only with the time, a shader's shimmer, once a second. The
    // window draws at once too when it changes its size or the desktop loses the picture.
    const auto now = std::chrono::steady_clock::now();
    const bool resized = std::exchange(_presentedSize, size) != size;
    const bool lost = std::exchange(_pictureLost, false);
    const bool timeDue = Seconds(now - _presentedAt).count() >= kHeldPictureSeconds;
    if (!Graphics::ScreenChanged(_presentedSource, timeDue) && !resized && !lost) {
        return;
    }
    _presentedAt = now;
    // Drawn whole after a swap, which leaves in the back buffer what the system likes, after a change of size, and
    // when the desktop lost the window's picture.
    if (std::exchange(_bufferStale, false) || resized || lost) {
        Graphics::ForgetWindowPicture();
    }
    Rect drawn = Rect::FromMinMax({}, size);
    Guarded([&] { drawn = Graphics::DrawToWindow(size, PictureArea(size), _showsChanges); }, "Present");
    // A swap lets the system take up the buffers' new size.
    if (_showsChanges && !resized) {
        BufferCopy::Show(drawn);
        return;
    }
    SDL_GL_SwapWindow(_window);
    _bufferStale = _showsChanges;
}

Rect Window::PictureArea(Vec2 windowSize) const {
    const Vec2 size = glm::round(_screenSize * ScaleToFit(_screenSize, windowSize));
    const Vec2 min = glm::floor((windowSize - size) / 2.f);
    return Rect::FromMinMax(min, min + size);
}

Vec2 Window::ToScreenPoint(int x, int y) const {
    glm::ivec2 size;
    SDL_GetWindowSize(_window, &size.x, &size.y);
    const Rect area = PictureArea(size);
    const Vec2 pixelCenter = Vec2(x, size.y - 1 - y) + 0.5f;
    return (pixelCenter - area.Min()) / area.Size() * _screenSize;
}

void Window::Handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN: {
        const Vec2 point = ToScreenPoint(event.button.x, event.button.y);
        if (event.button.button == SDL_BUTTON_LEFT && Rect::FromMinMax({}, _screenSize).Contains(point)) {
            Input::InjectPointerDown(point);
        }
        break;
    }
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT) {
            Input::InjectPointerUp(ToScreenPoint(event.button.x, event.button.y));
        }
        break;
    case SDL_MOUSEMOTION: Input::InjectPointerMove(ToScreenPoint(event.motion.x, event.motion.y)); break;
    case SDL_MOUSEWHEEL: Input::InjectWheel({event.wheel.preciseX, event.wheel.preciseY}); break;
    case SDL_KEYDOWN:
        if (event.key.keysym.sym == SDLK_F11 && !event.key.repeat) {
            ToggleFullScreen();
        }
        HandleKey(event.key);
        break;
    case SDL_TEXTINPUT: Input::InjectText(event.text.text); break;
    case SDL_WINDOWEVENT: HandleWindowChange(event.window.event); break;
    case SDL_QUIT:
        // The game may want frames to finish its work before it agrees.
        HandleWindowChange(SDL_WINDOWEVENT_RESTORED);
        Application::Quit();
        break;
    default: break;
    }
}

void Window::ToggleFullScreen() {
    if (_fillsDisplay) {
        return LeaveDisplay();
    }
    const bool full = (SDL_GetWindowFlags(_window) & SDL_WINDOW_FULLSCREEN) != 0;
    // Asked of a bare X server, SDL's full screen leaves the window as it was while the game draws for the display's
    // size: the picture showed cropped, in a strip.
    if (!full && !WindowManager::FillsScreen(_window)) {
        return FillDisplay();
    }
    if (SDL_SetWindowFullscreen(_window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
        Log::Warning("Cannot change to or from full screen: {0}", SDL_GetError());
    }
}

void Window::FillDisplay() {
    SDL_Rect display{};
    if (SDL_GetDisplayBounds(std::max(SDL_GetWindowDisplayIndex(_window), 0), &display) != 0) {
        Log::Warning("Cannot fill the screen: {0}", SDL_GetError());
        return;
    }
    SDL_GetWindowPosition(_window, &_windowedBounds.x, &_windowedBounds.y);
    SDL_GetWindowSize(_window, &_windowedBounds.z, &_windowedBounds.w);
    _screenSizeWhenFilled = _screenSize;
    _heldWhenFilled = Screen::DeviceOrientation();
    _fillsDisplay = true;
    SDL_SetWindowBordered(_window, SDL_FALSE);
    SDL_SetWindowPosition(_window, display.x, display.y);
    SDL_SetWindowSize(_window, display.w, display.h);
}

void Window::LeaveDisplay() {
    _fillsDisplay = false;
    SDL_SetWindowBordered(_window, SDL_TRUE);
    // The screen may have turned meanwhile, and the window takes its new shape; unless it turned only as the display's
    // shape turned the device, which the window's old shape turns back.
    if (_screenSize != _screenSizeWhenFilled && Screen::DeviceOrientation() == _heldWhenFilled) {
        return FitToDesktop();
    }
    SDL_SetWindowSize(_window, _windowedBounds.z, _windowedBounds.w);
    SDL_SetWindowPosition(_window, _windowedBounds.x, _windowedBounds.y);
}

// A window that the player drags wide, that a window manager maximises or that F11 lays over a wide display is a
// device turned on its side, and one made upright again is turned back: the game follows as it would follow a phone.
// The window's own turns, as the screen turns, agree with the screen and change nothing.
void Window::FollowWindowShape() {
    glm::ivec2 size{0};
    SDL_GetWindowSize(_window, &size.x, &size.y);
    const ScreenOrientation held = Screen::DeviceOrientation();
    const bool heldWide = held == ScreenOrientation::LandscapeLeft || held == ScreenOrientation::LandscapeRight;
    if (size.x == size.y || (size.x > size.y) == heldWide) {
        return;
    }
    Screen::SetDeviceOrientation(size.x > size.y ? ScreenOrientation::LandscapeLeft : ScreenOrientation::Portrait);
}

void Window::HandleWindowChange(int change) {
    if (change == SDL_WINDOWEVENT_FOCUS_GAINED || change == SDL_WINDOWEVENT_FOCUS_LOST) {
        Application::SetFocused(change == SDL_WINDOWEVENT_FOCUS_GAINED);
        return;
    }
    if (change == SDL_WINDOWEVENT_SIZE_CHANGED) {
        FollowWindowShape();
    }
    if (change == SDL_WINDOWEVENT_EXPOSED || change == SDL_WINDOWEVENT_SHOWN || change == SDL_WINDOWEVENT_RESTORED) {
        _pictureLost = true;
    }
    const bool minimised = change == SDL_WINDOWEVENT_MINIMIZED;
    const bool shown = change == SDL_WINDOWEVENT_RESTORED || change == SDL_WINDOWEVENT_MAXIMIZED;
    if ((minimised || shown) && std::exchange(_minimised, minimised) != minimised) {
        Application::SetPaused(minimised);
        Mixer::Instance().SetPaused(minimised);
    }
}

} // namespace velmora

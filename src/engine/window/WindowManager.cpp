#include "engine/window/WindowManager.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xatom.h>

namespace velmora::WindowManager {
namespace {

/// The atoms of an atom or window list that `owner` holds under `name`; none when it holds no such list.
std::vector<unsigned long> ListProperty(Display* display, ::Window owner, const char* name, Atom type) {
    Atom actualType = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long left = 0;
    unsigned char* data = nullptr;
    const Atom property = XInternAtom(display, name, False);
    constexpr long kMostItems = 4096;
    if (XGetWindowProperty(display, owner, property, 0, kMostItems, False, type, &actualType, &format, &count, &left,
                           &data) != Success ||
        !data) {
        return {};
    }
    std::vector<unsigned long> items;
    if (actualType == type && format == 32) {
        const auto* values = reinterpret_cast<const unsigned long*>(data);
        items.assign(values, values + count);
    }
    XFree(data);
    return items;
}

/// The running window manager's own window, which it names on the root and on itself; a name that a manager left
/// behind when it quit names a window that no longer says so.
std::optional<::Window> ManagerWindow(Display* display, ::Window root) {
    const std::vector<unsigned long> named = ListProperty(display, root, "_NET_SUPPORTING_WM_CHECK", XA_WINDOW);
    if (named.size() != 1) {
        return std::nullopt;
    }
    const std::vector<unsigned long> itself = ListProperty(display, named[0], "_NET_SUPPORTING_WM_CHECK", XA_WINDOW);
    return itself.size() == 1 && itself[0] == named[0] ? std::optional(named[0]) : std::nullopt;
}

} // namespace

bool FillsScreen(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) {
        return true;
    }
    Display* display = info.info.x11.display;
    const ::Window root = DefaultRootWindow(display);
    // A window whose property went away with its manager raises an error, which must not end the game.
    const auto previous = XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    const bool managed = ManagerWindow(display, root).has_value();
    const std::vector<unsigned long> supported =
        managed ? ListProperty(display, root, "_NET_SUPPORTED", XA_ATOM) : std::vector<unsigned long>();
    XSync(display, False);
    XSetErrorHandler(previous);
    const Atom fullScreen = XInternAtom(display, "_NET_WM_STATE_FULLSCREEN", False);
    return std::ranges::find(supported, fullScreen) != supported.end();
}

} // namespace velmora::WindowManager

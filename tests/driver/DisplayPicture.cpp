/*
 * Reads and pokes the game's window through a separate connection to the X server, opened for each
 * call and closed when the call ends. Both entry points take the window that ShownWindow picks:
 * one copies its pixels into a Bitmap, the other has the server send it an expose event. Without a
 * display or a viewable window, the first gives an empty bitmap and the second does nothing.
 */
#include "driver/DisplayPicture.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <memory>
#include <optional>

namespace velmora {
namespace {

struct DisplayCloser {
    void operator()(Display* display) const { XCloseDisplay(display); }
};
using OpenDisplay = std::unique_ptr<Display, DisplayCloser>;

/// The first window under the root that the display shows.
std::optional<::Window> ShownWindow(Display* display) {
    ::Window root = 0;
    ::Window parent = 0;
    ::Window* children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count)) {
        return std::nullopt;
    }
    std::optional<::Window> shown;
    for (unsigned i = 0; i < count && !shown; ++i) {
        XWindowAttributes attributes{};
        // XQueryTree lists children from the bottom of the stack up, so of several viewable
        // windows the lowest is taken.
        if (XGetWindowAttributes(display, children[i], &attributes) && attributes.map_state == IsViewable) {
            shown = children[i];
        }
    }
    XFree(children);
    return shown;
}

} // namespace

Bitmap ShownOnDisplay() {
    const OpenDisplay display(XOpenDisplay(nullptr));
    const std::optional<::Window> window = display ? ShownWindow(display.get()) : std::nullopt;
    XWindowAttributes attributes{};
    if (!window || !XGetWindowAttributes(display.get(), *window, &attributes)) {
        return {};
    }
    XImage* image = XGetImage(display.get(), *window, 0, 0, static_cast<unsigned>(attributes.width),
                              static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
    if (!image) {
        return {};
    }
    Bitmap picture(attributes.width, attributes.height);
    for (int y = 0; y < attributes.height; ++y) {
        // X counts rows from the top: at a height of 100, its row 0 goes to the bitmap's row 99.
        uint8_t* row = picture.At(0, attributes.height - 1 - y);
        for (int x = 0; x < attributes.width; ++x) {
            const unsigned long pixel = XGetPixel(image, x, y);
            // The shifts fit eight bits a channel with red highest: pixel 0x3366CC gives 0x33,
            // 0x66 and 0xCC.
            row[x * 4] = static_cast<uint8_t>((pixel & image->red_mask) >> 16);
            row[x * 4 + 1] = static_cast<uint8_t>((pixel & image->green_mask) >> 8);
            row[x * 4 + 2] = static_cast<uint8_t>(pixel & image->blue_mask);
            row[x * 4 + 3] = UINT8_MAX;
        }
    }
    XDestroyImage(image);
    return picture;
}

void ExposeOnDisplay() {
    const OpenDisplay display(XOpenDisplay(nullptr));
    if (const std::optional<::Window> window = display ? ShownWindow(display.get()) : std::nullopt) {
        // A width and height of 0 reach to the window's far edges, and True asks for the expose
        // event.
        XClearArea(display.get(), *window, 0, 0, 0, 0, True);
        XFlush(display.get());
    }
}

} // namespace velmora

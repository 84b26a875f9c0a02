/*
 * Copies part of the back buffer to the window through GLX; Show checks no support itself, so
 * Offered must have returned true first.
 */
#include "engine/window/BufferCopy.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <epoxy/glx.h>

namespace velmora::BufferCopy {

bool Offered(SDL_Window* window) {
    SDL_SysWMinfo info;
    // SDL fails the query below unless the version is filled in first.
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) {
        return false;
    }
    // None where SDL drew the window's context through EGL.
    Display* display = glXGetCurrentDisplay();
    return display && glXGetCurrentDrawable() != 0 &&
           epoxy_has_glx_extension(display, DefaultScreen(display), "GLX_MESA_copy_sub_buffer");
}

void Show(const Rect& area) {
    const glm::ivec2 min = glm::round(area.Min());
    // Rounding corners, not the size, keeps neighbouring areas meeting: 0.4 to 2.6 covers 0 to 3,
    // though its width rounds to 2.
    const glm::ivec2 size = glm::ivec2(glm::round(area.Max())) - min;
    if (size.x <= 0 || size.y <= 0) {
        return;
    }
    glXCopySubBufferMESA(glXGetCurrentDisplay(), glXGetCurrentDrawable(), min.x, min.y, size.x, size.y);
}

} // namespace velmora::BufferCopy

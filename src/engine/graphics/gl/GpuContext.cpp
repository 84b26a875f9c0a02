/*
 * Numbers the contexts that become current, so that GpuHandle can tell whether an object belongs
 * to the present one, and can open a context without a window through EGL.
 */
#include "engine/graphics/gl/GpuContext.h"

#define EGL_NO_X11
#include <epoxy/egl.h>

namespace velmora::GpuContext {
namespace {

int current = 0;
int opened = 0;

bool MakeSurfacelessContextCurrent() {
    if (!epoxy_has_egl() || !epoxy_has_egl_extension(EGL_NO_DISPLAY, "EGL_MESA_platform_surfaceless")) {
        return false;
    }
    EGLDisplay display = eglGetPlatformDisplayEXT(EGL_PLATFORM_SURFACELESS_MESA, nullptr, nullptr);
    if (display == EGL_NO_DISPLAY || !eglInitialize(display, nullptr, nullptr) || !eglBindAPI(EGL_OPENGL_ES_API)) {
        return false;
    }
    const EGLint attributes[] = {EGL_CONTEXT_CLIENT_VERSION, 3, EGL_NONE};
    EGLContext context = eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, attributes);
    // No surface is bound, so drawing needs a framebuffer object.
    return context != EGL_NO_CONTEXT && eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context);
}

} // namespace

int Id() {
    return current;
}

bool OpenOffscreen() {
    if (current == 0 && MakeSurfacelessContextCurrent()) {
        Adopt();
    }
    return current != 0;
}

void Adopt() {
    // Numbers are not reused: after 1 and a Forget, the next context is 2, so handles from 1 stay
    // empty.
    current = ++opened;
}

void Forget() {
    current = 0;
}

} // namespace velmora::GpuContext

/*
 * Creates and deletes one GL object by kind, remembering the number of the context it was made in.
 * Creating and releasing compare that number with the current one, so an object whose context has
 * gone counts as missing and is made anew on the next Create.
 */
#include "engine/graphics/gl/GpuHandle.h"

#include "engine/graphics/gl/GpuContext.h"

#include <epoxy/gl.h>

namespace velmora {

bool GpuHandle::Exists() const {
    return _context != 0 && _context == GpuContext::Id();
}

bool GpuHandle::Create() {
    if (Exists()) {
        return false;
    }
    _context = GpuContext::Id();
    if (_context == 0) {
        throw std::logic_error("There is no drawing context");
    }
    switch (_kind) {
    case Kind::Texture: glGenTextures(1, &_name); break;
    case Kind::Buffer: glGenBuffers(1, &_name); break;
    case Kind::VertexArray: glGenVertexArrays(1, &_name); break;
    case Kind::Framebuffer: glGenFramebuffers(1, &_name); break;
    case Kind::Renderbuffer: glGenRenderbuffers(1, &_name); break;
    case Kind::Program: _name = glCreateProgram(); break;
    case Kind::Sampler: glGenSamplers(1, &_name); break;
    }
    return true;
}

void GpuHandle::Release() {
    // A name from a lost context is only forgotten: in the present one the same number may belong
    // to another object.
    if (Exists()) {
        switch (_kind) {
        case Kind::Texture: glDeleteTextures(1, &_name); break;
        case Kind::Buffer: glDeleteBuffers(1, &_name); break;
        case Kind::VertexArray: glDeleteVertexArrays(1, &_name); break;
        case Kind::Framebuffer: glDeleteFramebuffers(1, &_name); break;
        case Kind::Renderbuffer: glDeleteRenderbuffers(1, &_name); break;
        case Kind::Program: glDeleteProgram(_name); break;
        case Kind::Sampler: glDeleteSamplers(1, &_name); break;
        }
    }
    _name = 0;
    _context = 0;
}

} // namespace velmora

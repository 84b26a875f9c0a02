#include "engine/graphics/RenderTexture.h"

#include "engine/assets/Node.h"

#include <epoxy/gl.h>

namespace velmora {
namespace {

void AttachRenderbuffer(GpuHandle& buffer, GLenum attachment, GLenum format, int samples, const Texture& like) {
    buffer.Create();
    glBindRenderbuffer(GL_RENDERBUFFER, buffer.Name());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, like.Width(), like.Height());
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Name());
}

void CreateAndBind(GpuHandle& framebuffer) {
    framebuffer.Create();
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Name());
}

void ClearBoundFramebuffer() {
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

} // namespace

Ptr<RenderTexture> RenderTexture::FromNode(const Node& node) {
    node.AllowOnly("width height depthBits antiAliasing");
    const int width = node.Get<int>("width");
    const int height = node.Get<int>("height");
    if (!Bitmap::IsSaneSize(width, height)) {
        node.Fail("a render texture needs a width and a height");
    }
    Ptr<RenderTexture> texture = New<RenderTexture>(width, height, node.Get("depthBits", kUsualDepthBits));
    texture->SetAntiAliasing(node.Get("antiAliasing", 1));
    return texture;
}

RenderTexture::RenderTexture(int width, int height, int depthBits, RenderTextureFormat)
    : Texture(width, height), _depthBits(depthBits) {}

void RenderTexture::SetAntiAliasing(int samples) {
    _antiAliasing = std::max(samples, 1);
    ReleaseGpuMemory();
}

void RenderTexture::SetGeneratesMipmaps(bool generate) {
    _generatesMipmaps = generate;
    SetFilter(generate ? TextureFilter::Mipmapped : TextureFilter::Smooth);
}

void RenderTexture::ReleaseGpuMemory() {
    for (GpuHandle* handle : {&_framebuffer, &_sampledFramebuffer, &_sampledColor, &_depthStencil, &_gpu}) {
        handle->Release();
    }
    _pixels = {};
}

void RenderTexture::CreateBuffers() {
    BindStorage();
    CreateAndBind(_framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _gpu.Name(), 0);

    GLint samples = 0;
    if (_antiAliasing > 1) {
        glGetIntegerv(GL_MAX_SAMPLES, &samples);
        samples = std::min(samples, _antiAliasing);
        CreateAndBind(_sampledFramebuffer);
        AttachRenderbuffer(_sampledColor, GL_COLOR_ATTACHMENT0, GL_RGBA8, samples, *this);
    }
    if (_depthBits > 0) {
        AttachRenderbuffer(_depthStencil, GL_DEPTH_STENCIL_ATTACHMENT, GL_DEPTH24_STENCIL8, samples, *this);
    }
    ClearBoundFramebuffer();
}

void RenderTexture::BeginDrawing() {
    if (!_framebuffer.Exists()) {
        CreateBuffers();
    }
    glBindFramebuffer(GL_FRAMEBUFFER, (_sampledFramebuffer.Exists() ? _sampledFramebuffer : _framebuffer).Name());
}

void RenderTexture::EndDrawing() {
    if (_sampledFramebuffer.Exists()) {
        glDisable(GL_SCISSOR_TEST);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, _sampledFramebuffer.Name());
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _framebuffer.Name());
        glBlitFramebuffer(0, 0, Width(), Height(), 0, 0, Width(), Height(), GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    BindStorage();
    UpdateMipmaps();
    _pixels = {};
}

void RenderTexture::Bind() {
    if (_framebuffer.Exists()) {
        BindStorage();
    } else {
        // Never drawn into: its clear pixels are uploaded like any texture's.
        Texture::Bind();
    }
}

const Bitmap& RenderTexture::Pixels() {
    if (!_pixels.IsEmpty()) {
        return _pixels;
    }
    _pixels = Bitmap(Width(), Height());
    if (_framebuffer.Exists()) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer.Name());
        glReadPixels(0, 0, Width(), Height(), GL_RGBA, GL_UNSIGNED_BYTE, _pixels.At(0, 0));
    }
    return _pixels;
}

void RenderTexture::ReadPixels(Bitmap& into) {
    if (into.Width() != Width() || into.Height() != Height() || into.GetFormat() != PixelFormat::Rgba) {
        into = Bitmap(Width(), Height());
    }
    if (!_framebuffer.Exists()) {
        std::memset(into.At(0, 0), 0, static_cast<size_t>(Width()) * Height() * into.BytesPerPixel());
        return;
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer.Name());
    glReadPixels(0, 0, Width(), Height(), GL_RGBA, GL_UNSIGNED_BYTE, into.At(0, 0));
}

} // namespace velmora

/*
 * Lets pictures be drawn into a texture and then sampled, copied or read back. The first
 * BeginDrawing creates the framebuffers, which last until ReleaseGpuMemory, and the other methods
 * tell a drawn texture from an untouched one by whether _framebuffer exists. Drawing goes between
 * BeginDrawing and EndDrawing: with anti-aliasing it lands in multisampled buffers, which
 * EndDrawing resolves into the texture. A process-wide pool lends out temporaries, matched by size
 * and kind, aged while idle and withheld while pinned. GL bindings change along the way, so
 * callers must not count on finding their earlier ones.
 */
#include "engine/graphics/RenderTexture.h"

#include "engine/assets/Node.h"
#include "engine/assets/XmlAsset.h"

#include <epoxy/gl.h>

namespace velmora {
namespace {

// Attaches to whichever framebuffer is bound, so CreateAndBind has to run first. With `samples` 0
// the storage is of the ordinary, single-sampled kind.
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

// glClear obeys the scissor test and the write masks, so state left by an earlier draw could keep
// parts of the buffers from being cleared. The state set here stays set afterwards.
void ClearBoundFramebuffer() {
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

/// Temporaries, free or taken; a free one is kept for this many pictures.
constexpr int kIdleDrawsKept = 30;

// While `taken` is true the entry neither ages nor is freed; `idleDraws` starts again from 0 when
// the texture is next handed out.
struct Pooled {
    Ptr<RenderTexture> texture;
    bool taken;
    int idleDraws;
};

Global<std::vector<Pooled>> pool;
Global<std::vector<Ptr<Texture>>> pinned;

} // namespace

Ptr<RenderTexture> RenderTexture::Load(const AssetSource& source) {
    Ptr<RenderTexture> texture = FromNode(*source.Tree());
    texture->SetName(source.Name());
    return texture;
}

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

// A depth texture is itself the depth attachment, so its _depthBits becomes 0 whatever was asked,
// and no separate depth and stencil buffer is made for it. Nearest filtering keeps its depths from
// being blended until SetComparesDepth turns comparing on.
RenderTexture::RenderTexture(int width, int height, int depthBits, RenderTextureFormat format)
    : Texture(width, height), _depthBits(format == RenderTextureFormat::Depth ? 0 : depthBits), _format(format) {
    if (format == RenderTextureFormat::Depth) {
        SetFilter(TextureFilter::Nearest);
    }
}

Ptr<RenderTexture> RenderTexture::GetTemporary(int width, int height, int depthBits, RenderTextureFormat format,
                                               int antiAliasing) {
    antiAliasing = std::max(antiAliasing, 1);
    // The first entry that matches in every respect is taken. It is not cleared, so it still holds
    // its last picture, and the caller must clear it or draw over all of it.
    for (Pooled& pooled : *pool) {
        const Ptr<RenderTexture>& texture = pooled.texture;
        if (!pooled.taken && std::ranges::find(*pinned, Ptr<Texture>(texture)) == pinned->end() &&
            texture->Width() == width && texture->Height() == height &&
            texture->DepthBits() == (format == RenderTextureFormat::Depth ? 0 : depthBits) &&
            texture->Format() == format && texture->AntiAliasing() == antiAliasing) {
            pooled.taken = true;
            pooled.idleDraws = 0;
            return texture;
        }
    }
    pool->push_back({New<RenderTexture>(width, height, depthBits, format), true, 0});
    if (antiAliasing > 1) {
        pool->back().texture->SetAntiAliasing(antiAliasing);
    }
    return pool->back().texture;
}

// Only marks the entry free; the texture stays in the pool with its GPU memory. The caller must
// stop drawing into it, as the next matching GetTemporary may hand it to someone else unless it is
// pinned. A texture that is not from the pool is ignored.
void RenderTexture::ReleaseTemporary(const Ptr<RenderTexture>& texture) {
    for (Pooled& pooled : *pool) {
        if (pooled.texture == texture) {
            pooled.taken = false;
        }
    }
}

void RenderTexture::AgeTemporaries() {
    // The count goes up only for free entries, since `&&` stops at a taken one. With 30 kept, a
    // texture just released survives 30 calls, and the 31st raises its count to 31 and drops it.
    std::erase_if(*pool, [](Pooled& pooled) { return !pooled.taken && ++pooled.idleDraws > kIdleDrawsKept; });
}

void RenderTexture::FreeIdleTemporaries() {
    std::erase_if(*pool, [](const Pooled& pooled) { return !pooled.taken; });
}

void RenderTexture::FreeTemporariesIdleFor(int pictures) {
    std::erase_if(*pool, [pictures](const Pooled& pooled) { return !pooled.taken && pooled.idleDraws >= pictures; });
}

void RenderTexture::PinUntilDrawn(const Ptr<Texture>& texture) {
    pinned->push_back(texture);
}

void RenderTexture::UnpinAll() {
    pinned->clear();
}

void RenderTexture::DefineStorage() {
    if (_format != RenderTextureFormat::Depth) {
        Texture::DefineStorage();
        return;
    }
    // The null pointer allocates storage without filling it; CreateBuffers clears it once it is
    // attached.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, Width(), Height(), 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT,
                 nullptr);
}

void RenderTexture::SetAntiAliasing(int samples) {
    _antiAliasing = std::max(samples, 1);
    // The sample count is fixed when the buffers are allocated, so they are dropped here and the
    // next BeginDrawing makes them with the new count.
    ReleaseGpuMemory();
}

void RenderTexture::SetComparesDepth(bool compares) {
    if (_format != RenderTextureFormat::Depth) {
        return;
    }
    _comparesDepth = compares;
    // Linear filtering is what lets the GPU blend the results of neighbouring comparisons; with
    // nearest filtering a read would give only a hard 0 or 1.
    SetFilter(compares ? TextureFilter::Smooth : TextureFilter::Nearest);
}

void RenderTexture::ApplySampling() {
    Texture::ApplySampling();
    if (_format == RenderTextureFormat::Depth) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, _comparesDepth ? GL_COMPARE_REF_TO_TEXTURE : GL_NONE);
        // A read passes where the given depth is less than or equal to the stored one: 0.4 against
        // a stored 0.5 gives 1, and 0.6 gives 0.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    }
}

void RenderTexture::SetGeneratesMipmaps(bool generate) {
    _generatesMipmaps = generate;
    SetFilter(generate ? TextureFilter::Mipmapped : TextureFilter::Smooth);
}

// Drops the texture's own storage along with the framebuffers, so HoldsPicture turns false. The
// cached pixels and the picture's source go too, since they describe a picture that no longer
// exists.
void RenderTexture::ReleaseGpuMemory() {
    for (GpuHandle* handle : {&_framebuffer, &_sampledFramebuffer, &_sampledColor, &_depthStencil, &_gpu}) {
        handle->Release();
    }
    _pixels = {};
    _pictureSource = 0;
}

void RenderTexture::CreateBuffers() {
    // The texture's storage must exist before it can be attached to the framebuffer.
    BindStorage();
    CreateAndBind(_framebuffer);
    if (_format == RenderTextureFormat::Depth) {
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, _gpu.Name(), 0);
        const GLenum none = GL_NONE;
        // Nothing is attached for colour, so colour writes and reads are turned off for this
        // framebuffer.
        glDrawBuffers(1, &none);
        glReadBuffer(GL_NONE);
        ClearBoundFramebuffer();
        return;
    }
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _gpu.Name(), 0);

    GLint samples = 0;
    if (_antiAliasing > 1) {
        glGetIntegerv(GL_MAX_SAMPLES, &samples);
        // Asking for more than the GPU supports would be a GL error: 16 samples on a GPU that
        // allows 8 become 8.
        samples = std::min(samples, _antiAliasing);
        CreateAndBind(_sampledFramebuffer);
        AttachRenderbuffer(_sampledColor, GL_COLOR_ATTACHMENT0, GL_RGBA8, samples, *this);
    }
    // Goes to the framebuffer bound last, which is the multisampled one when there is one, because
    // that is where drawing happens. It needs the same sample count as the colour buffer, or the
    // framebuffer would be incomplete; without anti-aliasing `samples` is still 0.
    if (_depthBits > 0) {
        AttachRenderbuffer(_depthStencil, GL_DEPTH_STENCIL_ATTACHMENT, GL_DEPTH24_STENCIL8, samples, *this);
    }
    ClearBoundFramebuffer();
}

size_t RenderTexture::GpuBytes() const {
    const size_t pixels = static_cast<size_t>(Width()) * Height();
    // A multisampled target draws into buffers of its own, a colour and a depth and stencil value a sample, and
    // resolves into the texture.
    const size_t samples = _sampledColor.Exists() ? static_cast<size_t>(_antiAliasing) : 1;
    size_t bytes = Texture::GpuBytes();
    if (_sampledColor.Exists()) {
        // Both buffer formats take 4 bytes a sample. At 100 by 100 pixels with 4 samples, each
        // buffer adds 160,000 bytes to the texture's own.
        bytes += pixels * samples * 4;
    }
    if (_depthStencil.Exists()) {
        bytes += pixels * samples * 4;
    }
    return bytes;
}

void RenderTexture::BeginDrawing() {
    // Whatever is drawn next is no longer the picture that the old source described, so a camera
    // must set the source again after drawing.
    _pictureSource = 0;
    if (!_framebuffer.Exists()) {
        CreateBuffers();
    }
    glBindFramebuffer(GL_FRAMEBUFFER, (_sampledFramebuffer.Exists() ? _sampledFramebuffer : _framebuffer).Name());
}

void RenderTexture::EndDrawing() {
    if (_sampledFramebuffer.Exists()) {
        // The scissor test would also cut the blit, leaving the pixels outside it unresolved.
        glDisable(GL_SCISSOR_TEST);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, _sampledFramebuffer.Name());
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _framebuffer.Name());
        glBlitFramebuffer(0, 0, Width(), Height(), 0, 0, Width(), Height(), GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    BindStorage();
    // Must follow the resolve, since only then does the texture hold the new picture.
    UpdateMipmaps();
    // Makes the next call of Pixels read the new picture instead of returning the old copy.
    _pixels = {};
    MarkRevised();
}

void RenderTexture::CopyOnto(glm::ivec2 corner) const {
    if (!HoldsPicture()) {
        return;
    }
    GLint drawn = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &drawn);
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer.Name());
    glBlitFramebuffer(0, 0, Width(), Height(), corner.x, corner.y, corner.x + Width(), corner.y + Height(),
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
    // Binds the target for reading as well, so that later reads come from it and not from this
    // texture; the scissor test stays off.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(drawn));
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
    // The copy is kept until EndDrawing or ReleaseGpuMemory empties it, so repeated calls cost one
    // read from the GPU.
    if (!_pixels.IsEmpty()) {
        return _pixels;
    }
    _pixels = Bitmap(Width(), Height());
    if (_framebuffer.Exists() && _format != RenderTextureFormat::Depth) {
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
        // A reused bitmap may still hold an earlier picture, so it is zeroed here.
        std::memset(into.At(0, 0), 0, static_cast<size_t>(Width()) * Height() * into.BytesPerPixel());
        return;
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer.Name());
    glReadPixels(0, 0, Width(), Height(), GL_RGBA, GL_UNSIGNED_BYTE, into.At(0, 0));
}

void RenderTexture::ReadPixels(Bitmap& into, const Rect& area) {
    // A part can only be laid over a bitmap of matching size and format; otherwise, or when
    // nothing was drawn, the whole bitmap is filled.
    if (into.Width() != Width() || into.Height() != Height() || into.GetFormat() != PixelFormat::Rgba ||
        !_framebuffer.Exists()) {
        return ReadPixels(into);
    }
    // Edges are rounded and then kept inside the picture: from 2.6 to 9.4 becomes 3 to 9, six
    // pixels. An area wholly outside leaves `into` untouched.
    const glm::ivec2 min = glm::max(glm::ivec2(glm::round(area.Min())), glm::ivec2(0));
    const glm::ivec2 max = glm::min(glm::ivec2(glm::round(area.Max())), glm::ivec2(Width(), Height()));
    if (max.x <= min.x || max.y <= min.y) {
        return;
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer.Name());
    // Makes each row land a full bitmap row after the last. For a 20 pixel wide area of a 100
    // pixel wide picture, GL writes 20 pixels and skips 80. It is set back to 0 because the
    // setting would skew every later read.
    glPixelStorei(GL_PACK_ROW_LENGTH, Width());
    glReadPixels(min.x, min.y, max.x - min.x, max.y - min.y, GL_RGBA, GL_UNSIGNED_BYTE, into.At(min.x, min.y));
    glPixelStorei(GL_PACK_ROW_LENGTH, 0);
}

XML_ASSET(RenderTexture, "RenderTexture");

} // namespace velmora

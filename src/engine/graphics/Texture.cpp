#include "engine/graphics/Texture.h"

#include "engine/assets/Package.h"
#include "engine/graphics/PackedPicture.h"

#include <epoxy/gl.h>

namespace velmora {
namespace {

constexpr float kByteScale = 255;
// Deeper levels would blend an atlas's neighbours together.
constexpr int kDeepestMipmap = 2;

struct BuiltInTextures {
    BuiltInTextures() { white->Fill(Color::White()); }

    Ptr<Texture> white = New<Texture>(1, 1);
};

Global<BuiltInTextures> builtIn;

uint8_t ToByte(float value) {
    return static_cast<uint8_t>(Clamp01(value) * kByteScale + 0.5f);
}

std::array<uint8_t, 4> ToPixel(Color color, PixelFormat format) {
    if (format == PixelFormat::SingleChannel) {
        return {ToByte(color.a)};
    }
    return {ToByte(color.r * color.a), ToByte(color.g * color.a), ToByte(color.b * color.a), ToByte(color.a)};
}

} // namespace

Ptr<Texture> Texture::Load(const AssetSource& source) {
    // The pixels are packed once, with the sprite of the same path.
    const Package::Entry* entry = source.package->Find(Sprite::kKind, source.path);
    if (!entry) {
        return nullptr;
    }
    const PackedPicture picture = PackedPicture::Read(entry->bytes);
    Ptr<Texture> texture = New<Texture>(picture.width, picture.height);
    texture->SetName(source.Name());
    texture->SetFilter(TextureFilter::Mipmapped);
    texture->SetWrap(picture.wrap);
    texture->PasteLater(0, 0, picture.Producer(source.package));
    return texture;
}

Texture::Texture(int width, int height, PixelFormat format)
    : _width(std::max(width, 1)), _height(std::max(height, 1)), _format(format) {}

Texture::Texture(Bitmap pixels) : Texture(pixels.Width(), pixels.Height(), pixels.GetFormat()) {
    _pixels = std::move(pixels);
}

Ptr<Texture> Texture::White() {
    return builtIn->white;
}

Ptr<Texture> Texture::Decode(ByteView file) {
    std::optional<Bitmap> pixels = Bitmap::Decode(file);
    return pixels ? New<Texture>(std::move(*pixels)) : nullptr;
}

void Texture::SetFilter(TextureFilter filter) {
    _filter = filter;
    _samplingChanged = true;
    MarkChanged(0, 0, _width, _height);
}

void Texture::SetWrap(TextureWrap wrap) {
    _wrap = wrap;
    _samplingChanged = true;
}

const Bitmap& Texture::Pixels() {
    ResolvePixels();
    return _pixels;
}

void Texture::ResolvePixels() {
    if (_pixels.IsEmpty()) {
        _pixels = Bitmap(_width, _height, _format);
    }
    for (const Patch& patch : std::exchange(_patches, {})) {
        Paste(patch.x, patch.y, patch.produce());
    }
}

Color Texture::GetPixel(int x, int y) {
    const uint8_t* pixel = Pixels().At(std::clamp(x, 0, _width - 1), std::clamp(y, 0, _height - 1));
    if (_format == PixelFormat::SingleChannel) {
        return Color::White().WithAlpha(pixel[0] / kByteScale);
    }
    const float alpha = pixel[3];
    return alpha == 0 ? Color::Clear()
                      : Color{pixel[0] / alpha, pixel[1] / alpha, pixel[2] / alpha, alpha / kByteScale};
}

void Texture::SetPixel(int x, int y, Color color) {
    if (x < 0 || y < 0 || x >= _width || y >= _height) {
        return;
    }
    ResolvePixels();
    std::copy_n(ToPixel(color, _format).begin(), _pixels.BytesPerPixel(), _pixels.At(x, y));
    MarkChanged(x, y, 1, 1);
}

void Texture::Fill(Color color) {
    Bitmap row(_width, 1, _format);
    const std::array<uint8_t, 4> pixel = ToPixel(color, _format);
    for (int x = 0; x < _width; ++x) {
        std::copy_n(pixel.begin(), row.BytesPerPixel(), row.At(x, 0));
    }
    for (int y = 0; y < _height; ++y) {
        Paste(0, y, row);
    }
}

void Texture::Paste(int x, int y, const Bitmap& pixels) {
    ResolvePixels();
    _pixels.Paste(x, y, pixels);
    MarkChanged(x, y, pixels.Width(), pixels.Height());
}

void Texture::PasteLater(int x, int y, std::function<Bitmap()> produce) {
    _patches.push_back({x, y, std::move(produce)});
}

void Texture::MarkChanged(int x, int y, int width, int height) {
    const Rect area = Rect::FromMinMax(Vec2(x, y), Vec2(x + width, y + height));
    const Rect before = _changed.value_or(area);
    _changed = Rect::FromMinMax(glm::min(before.Min(), area.Min()), glm::max(before.Max(), area.Max()));
}

bool Texture::BindStorage() {
    const bool isNew = _gpu.Create();
    glBindTexture(GL_TEXTURE_2D, _gpu.Name());
    if (isNew) {
        const bool colored = _format == PixelFormat::Rgba;
        glTexImage2D(GL_TEXTURE_2D, 0, colored ? GL_RGBA8 : GL_R8, _width, _height, 0, colored ? GL_RGBA : GL_RED,
                     GL_UNSIGNED_BYTE, nullptr);
    }
    if (std::exchange(_samplingChanged, false) || isNew) {
        const GLint magnify = _filter == TextureFilter::Nearest ? GL_NEAREST : GL_LINEAR;
        const GLint minify = _filter == TextureFilter::Mipmapped ? GL_LINEAR_MIPMAP_NEAREST : magnify;
        const GLint wrap = _wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magnify);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minify);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, kDeepestMipmap);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    }
    return isNew;
}

void Texture::UpdateMipmaps() {
    if (_filter == TextureFilter::Mipmapped) {
        glGenerateMipmap(GL_TEXTURE_2D);
    }
}

void Texture::Bind() {
    ResolvePixels();
    if (BindStorage()) {
        MarkChanged(0, 0, _width, _height);
    }
    if (_changed) {
        Upload();
    }
}

void Texture::Upload() {
    const glm::ivec2 corner = _changed->Min();
    const glm::ivec2 size = _changed->Size();
    _changed.reset();
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, _width);
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, size.x, size.y,
                    _format == PixelFormat::Rgba ? GL_RGBA : GL_RED, GL_UNSIGNED_BYTE, _pixels.At(corner.x, corner.y));
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    UpdateMipmaps();
}

} // namespace velmora

/*
 * Converts between image files, which start at the top row and keep colour apart from alpha, and
 * pixels in memory, which start at the bottom row with colour already multiplied by alpha. Decode
 * makes this change and InFileLayout undoes it for the encoders. Compress and Expand store the
 * pixels as they lie in memory, and the remaining methods copy or measure them there.
 */
#include "engine/graphics/Bitmap.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>
#include <zlib.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <memory>
#include <stdexcept>

namespace velmora {
namespace {

constexpr int kMaxSide = 8192;
constexpr int kOpaque = 255;
constexpr int kAlpha = 3;

// The encoder may hand over a file in several pieces, so each is added to the end.
void AppendToFile(void* context, void* data, int size) {
    auto& file = *static_cast<Bytes*>(context);
    const auto* bytes = static_cast<const uint8_t*>(data);
    file.insert(file.end(), bytes, bytes + size);
}

// Expects four bytes a pixel. Opaque pixels are skipped because multiplying or dividing by full
// alpha changes nothing, and alpha itself is never altered.
template <typename Convert>
void ConvertTranslucentPixels(Bytes& bytes, Convert convert) {
    for (uint8_t *pixel = bytes.data(), *end = pixel + bytes.size(); pixel != end; pixel += 4) {
        if (pixel[kAlpha] == kOpaque) {
            continue;
        }
        for (int channel = 0; channel < kAlpha; ++channel) {
            pixel[channel] = static_cast<uint8_t>(convert(pixel[channel], pixel[kAlpha]));
        }
    }
}

} // namespace

Bitmap::Bitmap(int width, int height, PixelFormat format) : _width(width), _height(height), _format(format) {
    if (width < 0 || height < 0) {
        throw std::invalid_argument("A bitmap cannot have a negative size");
    }
    _bytes.resize(Offset(0, height));
}

// At most 8192 * 8192 pixels, which take 256 MiB at four bytes each.
bool Bitmap::IsSaneSize(int width, int height) {
    return width > 0 && height > 0 && width <= kMaxSide && height <= kMaxSide;
}

std::optional<Bitmap> Bitmap::Decode(ByteView file) {
    const int size = static_cast<int>(std::min<size_t>(file.size(), INT_MAX));
    int width = 0;
    int height = 0;
    // Reads only the header, so that an oversized picture is refused before memory is spent on its
    // pixels.
    if (!stbi_info_from_memory(file.data(), size, &width, &height, nullptr) || !IsSaneSize(width, height)) {
        return std::nullopt;
    }
    const std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
        stbi_load_from_memory(file.data(), size, &width, &height, nullptr, STBI_rgb_alpha), stbi_image_free);
    if (!pixels) {
        return std::nullopt;
    }

    Bitmap bitmap(width, height);
    std::memcpy(bitmap._bytes.data(), pixels.get(), bitmap._bytes.size());
    // Half the divisor is added to round to the nearest: 200 at alpha 128 becomes (25600 + 127) /
    // 255 = 100.
    ConvertTranslucentPixels(bitmap._bytes,
                             [](int value, int alpha) { return (value * alpha + kOpaque / 2) / kOpaque; });
    bitmap.FlipVertically();
    return bitmap;
}

Bitmap Bitmap::InFileLayout() const {
    Bitmap copy = *this;
    copy.FlipVertically();
    if (_format == PixelFormat::Rgba) {
        // Reverses the multiplication as far as 8 bits allow: 100 at alpha 128 becomes (25500 +
        // 64) / 128 = 199, where the file may have had 200. Alpha 0 has no colour to recover and
        // would divide by zero; a colour brighter than its alpha is held at 255.
        ConvertTranslucentPixels(copy._bytes, [](int value, int alpha) {
            return alpha == 0 ? 0 : std::min(kOpaque, (value * kOpaque + alpha / 2) / alpha);
        });
    }
    return copy;
}

Bytes Bitmap::EncodePng() const {
    Bytes file;
    if (!IsEmpty()) {
        // The temporary copy lives until the call returns, so the pointer into it stays valid. The
        // last 0 tells stb that the rows are tightly packed.
        stbi_write_png_to_func(AppendToFile, &file, _width, _height, BytesPerPixel(), InFileLayout().At(0, 0), 0);
    }
    return file;
}

Bytes Bitmap::EncodePngRgb() const {
    if (IsEmpty() || _format != PixelFormat::Rgba) {
        return EncodePng();
    }
    // The colours are divided by alpha before alpha is dropped, so translucent pixels come out at
    // full strength and not darkened.
    const Bitmap layout = InFileLayout();
    std::vector<uint8_t> rgb;
    rgb.reserve(static_cast<size_t>(_width) * _height * 3);
    for (int y = 0; y < _height; ++y) {
        for (int x = 0; x < _width; ++x) {
            const uint8_t* pixel = layout.At(x, y);
            rgb.insert(rgb.end(), pixel, pixel + 3);
        }
    }
    Bytes file;
    stbi_write_png_to_func(AppendToFile, &file, _width, _height, 3, rgb.data(), 0);
    return file;
}

Bytes Bitmap::EncodeJpeg(int quality) const {
    Bytes file;
    if (!IsEmpty()) {
        stbi_write_jpg_to_func(AppendToFile, &file, _width, _height, BytesPerPixel(), InFileLayout().At(0, 0), quality);
    }
    return file;
}

// Neither width nor height is stored with the bytes: Expand must be given the same ones.
Bytes Bitmap::Compress() const {
    uLongf size = compressBound(_bytes.size());
    Bytes compressed(size);
    if (compress2(compressed.data(), &size, _bytes.data(), _bytes.size(), Z_BEST_SPEED) != Z_OK) {
        throw std::runtime_error("Could not compress a bitmap");
    }
    compressed.resize(size);
    return compressed;
}

std::optional<Bitmap> Bitmap::Expand(int width, int height, ByteView compressed) {
    if (!IsSaneSize(width, height)) {
        return std::nullopt;
    }
    Bitmap bitmap(width, height);
    uLongf size = bitmap._bytes.size();
    const int status = uncompress(bitmap._bytes.data(), &size, compressed.data(), compressed.size());
    // Data for a larger bitmap fails for want of room, and data for a smaller one leaves the size
    // short.
    if (status != Z_OK || size != bitmap._bytes.size()) {
        return std::nullopt;
    }
    return bitmap;
}

void Bitmap::Paste(int x, int y, const Bitmap& source) {
    // Subtracting from this bitmap's size, rather than adding to x or y, keeps a huge offset from
    // overflowing.
    if (source._format != _format || x < 0 || y < 0 || source._width > _width - x || source._height > _height - y) {
        throw std::out_of_range("The pasted bitmap does not fit");
    }
    if (source.IsEmpty()) {
        return;
    }
    for (int row = 0; row < source._height; ++row) {
        std::memcpy(At(x, y + row), source.At(0, row), source.Offset(0, 1));
    }
}

Rect Bitmap::VisibleBounds(uint8_t minAlpha) const {
    if (IsEmpty() || _format != PixelFormat::Rgba) {
        return {};
    }
    int left = _width;
    int right = -1;
    int bottom = _height;
    int top = -1;
    for (int y = 0; y < _height; ++y) {
        const uint8_t* row = At(0, y);
        for (int x = 0; x < _width; ++x) {
            if (row[x * 4 + kAlpha] >= minAlpha) {
                left = std::min(left, x);
                right = std::max(right, x);
                bottom = std::min(bottom, y);
                top = std::max(top, y);
            }
        }
    }
    // No pixel reached the threshold, so the right edge still has its starting value.
    if (right < 0) {
        return {};
    }
    // The far edges lie one past the last visible pixel: a single one at (3, 5) gives (3, 5) to
    // (4, 6).
    return Rect::FromMinMax({float(left), float(bottom)}, {float(right + 1), float(top + 1)});
}

// Surrounds the picture with copies of its edge pixels, so that filtering near the border picks up
// the same colours.
Bitmap Bitmap::Extruded(int margin) const {
    Bitmap result(_width + 2 * margin, _height + 2 * margin, _format);
    if (IsEmpty()) {
        return result;
    }
    for (int y = 0; y < result._height; ++y) {
        // Rows in the margin repeat the nearest real one: with a margin of 4 and a height of 10,
        // rows 0 to 3 copy row 0 and rows 14 to 17 copy row 9. The corners thereby get the corner
        // pixels.
        const int row = std::clamp(y - margin, 0, _height - 1);
        std::memcpy(result.At(margin, y), At(0, row), Offset(0, 1));
        for (int x = 0; x < margin; ++x) {
            std::memcpy(result.At(x, y), At(0, row), BytesPerPixel());
            std::memcpy(result.At(margin + _width + x, y), At(_width - 1, row), BytesPerPixel());
        }
    }
    return result;
}

void Bitmap::FlipVertically() {
    if (IsEmpty()) {
        return;
    }
    Bytes spare(Offset(0, 1));
    // Swaps rows from both ends inwards; the middle row of an odd height stays where it is.
    for (int low = 0, high = _height - 1; low < high; ++low, --high) {
        std::memcpy(spare.data(), At(0, low), spare.size());
        std::memcpy(At(0, low), At(0, high), spare.size());
        std::memcpy(At(0, high), spare.data(), spare.size());
    }
}

} // namespace velmora

#pragma once

#include "engine/core/Bytes.h"
#include "engine/core/Math.h"

#include <optional>

namespace velmora {

enum class PixelFormat {
    /// Four bytes a pixel, the colour premultiplied by alpha.
    Rgba,
    /// One byte a pixel, such as a glyph's distance field.
    SingleChannel,
};

/// Pixels in main memory. Row 0 is the bottom row, as in texture coordinates and on the screen.
class Bitmap {
public:
    Bitmap() = default;
    /// A bitmap of zeroes: clear, for colour pixels.
    Bitmap(int width, int height, PixelFormat format = PixelFormat::Rgba);

    static bool IsSaneSize(int width, int height);

    /// Reads a PNG or JPEG file; nothing when it is damaged or absurdly large.
    static std::optional<Bitmap> Decode(ByteView file);
    Bytes EncodePng() const;
    /// Without the alpha channel: 24-bit pixels.
    Bytes EncodePngRgb() const;
    Bytes EncodeJpeg(int quality = 75) const;

    /// The form in which built content keeps colour pixels: quick to read, and needing no conversion.
    Bytes Compress() const;
    static std::optional<Bitmap> Expand(int width, int height, ByteView compressed);

    int Width() const { return _width; }
    int Height() const { return _height; }
    PixelFormat GetFormat() const { return _format; }
    int BytesPerPixel() const { return _format == PixelFormat::Rgba ? 4 : 1; }
    bool IsEmpty() const { return _bytes.empty(); }

    /// The first byte of a pixel inside the bitmap; the rest of its row follows it.
    uint8_t* At(int x, int y) { return _bytes.data() + Offset(x, y); }
    const uint8_t* At(int x, int y) const { return _bytes.data() + Offset(x, y); }

    /// Copies a bitmap of the same format in, its bottom left corner at (x, y). Throws unless it fits.
    void Paste(int x, int y, const Bitmap& source);
    /// The smallest rectangle that holds every pixel at least `minAlpha` opaque, in pixels from the lower left; empty
    /// when none is. Colour pixels only.
    Rect VisibleBounds(uint8_t minAlpha = 1) const;
    /// A copy whose edge pixels are repeated outwards, so that filtering at the edge finds no foreign colour.
    Bitmap Extruded(int margin) const;
    void FlipVertically();

private:
    size_t Offset(int x, int y) const { return (static_cast<size_t>(y) * _width + x) * BytesPerPixel(); }
    Bitmap InFileLayout() const;

    int _width = 0;
    int _height = 0;
    PixelFormat _format = PixelFormat::Rgba;
    Bytes _bytes;
};

} // namespace velmora

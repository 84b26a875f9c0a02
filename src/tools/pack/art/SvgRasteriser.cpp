/*
 * Draws an SVG with librsvg on a Cairo image surface and copies the result into a Bitmap. Failures
 * of librsvg leave as std::runtime_error, and the smart pointers release the handle, surface and
 * canvas on that path too.
 */
#include "tools/pack/art/SvgRasteriser.h"

#include <librsvg/rsvg.h>

namespace velmora {
namespace {

// Takes over the error: the message is copied first, because clearing the error frees it. A null
// error gets a general message.
[[noreturn]] void Throw(GError* error) {
    const std::string reason = error ? error->message : "The picture cannot be drawn";
    g_clear_error(&error);
    throw std::runtime_error(reason);
}

/// Cairo keeps a pixel as one number, 0xAARRGGBB, and starts with the top row.
Bitmap ToBitmap(cairo_surface_t* surface) {
    // Cairo may still hold back drawing; the flush completes it before the pixels are read
    // directly.
    cairo_surface_flush(surface);
    const int width = cairo_image_surface_get_width(surface);
    const int height = cairo_image_surface_get_height(surface);
    const uint8_t* data = cairo_image_surface_get_data(surface);
    // The stride is in bytes and may be more than four times the width, so rows are found by it.
    const ptrdiff_t stride = cairo_image_surface_get_stride(surface);

    Bitmap bitmap(width, height);
    for (int y = 0; y < height; ++y) {
        const auto* source = reinterpret_cast<const uint32_t*>(data + y * stride);
        // The bitmap's rows run the other way: of four rows, Cairo's row 0 goes to row 3.
        uint8_t* target = bitmap.At(0, height - 1 - y);
        for (int x = 0; x < width; ++x) {
            // Writes red, green, blue, alpha: 0x80402010 becomes the bytes 40 20 10 80. The
            // colours stay multiplied by alpha, as Cairo keeps them.
            for (int shift : {16, 8, 0, 24}) {
                *target++ = static_cast<uint8_t>(source[x] >> shift);
            }
        }
    }
    return bitmap;
}

} // namespace

Bitmap RasteriseSvg(std::string_view document, int width, int height) {
    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> svg(
        rsvg_handle_new_from_data(AsBytes(document).data(), document.size(), &error), g_object_unref);
    if (!svg) {
        Throw(error);
    }
    const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy);
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> canvas(cairo_create(surface.get()), cairo_destroy);
    const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
    if (!rsvg_handle_render_document(svg.get(), canvas.get(), &viewport, &error)) {
        Throw(error);
    }
    return ToBitmap(surface.get());
}

} // namespace velmora

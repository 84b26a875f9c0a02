/*
 * Renders a camera into a temporary target and turns the pixels read back into a texture. Capture
 * remembers the camera's target and clear mode, takes the opaque or the transparent path, then
 * puts both back. Each path shoots over a plain background, works on straight float colours and
 * hands them to TextureOf, which multiplies them by alpha again. The transparent path compares two
 * shots pixel by pixel, so the scene must not change between them.
 */
#include "render/pipeline/ScreenCaptureUtils.h"

#include "engine/core/ParallelFor.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/Texture.h"

namespace velmora::ScreenCaptureUtils {

namespace {

constexpr int kDepthBits = 24;
constexpr float kFull = 255;

/// Draws the camera over a plain background and reads the picture back, as straight colours from the bottom row up.
std::vector<Color> Shoot(Camera& camera, const Ptr<RenderTexture>& target, Color background) {
    camera.clear = CameraClear::Color;
    camera.backgroundColor = background;
    camera.targetTexture = target;
    camera.Render();
    Bitmap pixels;
    target->ReadPixels(pixels);
    std::vector<Color> colors;
    colors.reserve(static_cast<size_t>(pixels.Width() * pixels.Height()));
    for (int y = 0; y < pixels.Height(); ++y) {
        for (int x = 0; x < pixels.Width(); ++x) {
            const uint8_t* p = pixels.At(x, y);
            const float alpha = static_cast<float>(p[3]) / kFull;
            // The bitmap's colours are multiplied by alpha, so dividing makes them straight: a
            // byte of 64 at alpha 128 gives 0.251 / 0.502 = 0.5. Alpha 0 gives black instead of a
            // division by zero.
            const float unmultiply = alpha > 0 ? 1 / alpha : 0;
            colors.emplace_back(static_cast<float>(p[0]) / kFull * unmultiply,
                                static_cast<float>(p[1]) / kFull * unmultiply,
                                static_cast<float>(p[2]) / kFull * unmultiply, alpha);
        }
    }
    return colors;
}

Ptr<Texture> TextureOf(const std::vector<Color>& colors, int width, int height, bool hasMapMaps) {
    Bitmap pixels(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Rows are in the order Shoot wrote them: at width 4, pixel (1, 2) is entry 9. A list
            // shorter than the picture makes `at` throw.
            const Color& color = colors.at(static_cast<size_t>(y * width + x));
            uint8_t* p = pixels.At(x, y);
            // The bitmap keeps its colours multiplied by their coverage.
            p[0] = static_cast<uint8_t>(std::lround(std::clamp(color.r * color.a, 0.f, 1.f) * kFull));
            p[1] = static_cast<uint8_t>(std::lround(std::clamp(color.g * color.a, 0.f, 1.f) * kFull));
            p[2] = static_cast<uint8_t>(std::lround(std::clamp(color.b * color.a, 0.f, 1.f) * kFull));
            p[3] = static_cast<uint8_t>(std::lround(std::clamp(color.a, 0.f, 1.f) * kFull));
        }
    }
    Ptr<Texture> texture = New<Texture>(std::move(pixels));
    if (hasMapMaps) {
        texture->SetFilter(TextureFilter::Mipmapped);
    }
    return texture;
}

} // namespace

std::vector<Color> RecoverCoverage(const std::vector<Color>& black, const std::vector<Color>& white, int width,
                                   int height) {
    std::vector<Color> result(static_cast<size_t>(width) * static_cast<size_t>(height));
    // Each task writes only its own row of a result that already has its full size, so no lock is
    // needed.
    ParallelFor(static_cast<size_t>(height), [&](size_t y) {
        for (size_t x = 0; x < static_cast<size_t>(width); ++x) {
            const size_t at = y * static_cast<size_t>(width) + x;
            // Colour c at coverage a gives c * a over black and c * a + 1 - a over white, so black
            // minus white plus 1 is a. Red 0.3 over black and 0.8 over white give alpha 0.5 and
            // straight red 0.6.
            const float alpha = black[at].r - white[at].r + 1;
            result[at] = alpha != 0 ? Color(black[at].r / alpha, black[at].g / alpha, black[at].b / alpha, alpha)
                                    : Color(0, 0, 0, alpha);
        }
    });
    return result;
}

Ptr<Texture> InternalCaptureOpaque(Camera& camera, int width, int height, bool hasMapMaps) {
    const Ptr<RenderTexture> target = RenderTexture::GetTemporary(width, height, kDepthBits);
    std::vector<Color> colors = Shoot(camera, target, Color(0, 0, 0, 1));
    RenderTexture::ReleaseTemporary(target);
    // With alpha 1, the multiplication in TextureOf leaves the colours as they are and each pixel
    // comes out opaque.
    for (Color& color : colors) {
        color.a = 1;
    }
    return TextureOf(colors, width, height, hasMapMaps);
}

Ptr<Texture> InternalCaptureTransparent(Camera& camera, int width, int height, bool hasMapMaps) {
    const Ptr<RenderTexture> target = RenderTexture::GetTemporary(width, height, kDepthBits);
    const std::vector<Color> black = Shoot(camera, target, Color(0, 0, 0, 1));
    // The first picture is already copied out, so the second can be drawn into the same target.
    const std::vector<Color> white = Shoot(camera, target, Color(1, 1, 1, 1));
    RenderTexture::ReleaseTemporary(target);
    // RecoverCoverage indexes both lists by width and height without a check, so a read-back of
    // another size ends here, in a texture of default colours.
    if (black.size() != static_cast<size_t>(width * height) || white.size() != black.size()) {
        return TextureOf(std::vector<Color>(static_cast<size_t>(width * height)), width, height, hasMapMaps);
    }
    return TextureOf(RecoverCoverage(black, white, width, height), width, height, hasMapMaps);
}

Ptr<Texture> Capture(Camera& camera, int width, int height, bool isTransparent, bool hasMapMaps) {
    const Ptr<RenderTexture> target = camera.targetTexture;
    const CameraClear clear = camera.clear;
    Ptr<Texture> texture = isTransparent ? InternalCaptureTransparent(camera, width, height, hasMapMaps)
                                         : InternalCaptureOpaque(camera, width, height, hasMapMaps);
    camera.targetTexture = target;
    camera.clear = clear;
    return texture;
}

} // namespace velmora::ScreenCaptureUtils

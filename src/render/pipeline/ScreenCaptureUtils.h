#pragma once

#include "engine/graphics/Bitmap.h"

namespace velmora {

class Camera;
class Texture;

/// Draws a camera into a new texture, opaque or with a see-through background: the see-through picture is drawn over
/// black and over white, and each pixel's coverage is what the two differ by, so that an object can be cut out of a
/// scene whose shaders write no opacity. For content tools.
namespace ScreenCaptureUtils {

/// The caller owns the texture; `hasMapMaps` asks for mipmaps. The camera keeps its target and clear mode.
Ptr<Texture> Capture(Camera& camera, int width, int height, bool isTransparent, bool hasMapMaps);
Ptr<Texture> InternalCaptureOpaque(Camera& camera, int width, int height, bool hasMapMaps);
Ptr<Texture> InternalCaptureTransparent(Camera& camera, int width, int height, bool hasMapMaps);

/// A pixel's coverage from its red over black and over white, and its colour divided by it; (0, 0, 0, 0) where
/// nothing covers it. Straight colours, one row a task.
std::vector<Color> RecoverCoverage(const std::vector<Color>& black, const std::vector<Color>& white, int width,
                                   int height);

} // namespace ScreenCaptureUtils

} // namespace velmora

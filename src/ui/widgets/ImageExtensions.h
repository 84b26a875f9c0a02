#pragma once

#include "engine/core/Ref.h"

namespace velmora {

class Image;

// TODO(image-loading): bundle sprites, remote images and their caches.

/// Shows the packaged sprite of that path, or none, and enables the image.
void LoadSprite(const Ref<Image>& image, std::string_view path);

} // namespace velmora

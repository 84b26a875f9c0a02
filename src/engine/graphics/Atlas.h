#pragma once

#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture.h"

/// Packs pictures into shared textures as they are first needed, so that a screen's sprites end up together and art
/// that is never shown takes no memory. Places are kept for the rest of the run.
namespace velmora::Atlas {

/// Finds room for a picture among those of its group, or gives a large one a texture of its own. Asking again with the
/// same `key` gives the same place. `produce` is not called until the texture is drawn or read.
Sprite::Placement Place(const std::string& group, const std::string& key, int width, int height,
                        std::function<Bitmap()> produce);

} // namespace velmora::Atlas

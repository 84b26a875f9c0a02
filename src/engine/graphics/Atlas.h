#pragma once

#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture.h"

/// Packs pictures into shared textures as they are first needed, so that a screen's sprites end up together and art
/// that is never shown takes no memory. A page is handed back once nothing outside the atlas draws with it, and its
/// pictures are placed again when next asked for.
namespace velmora::Atlas {

constexpr int kLargePageSize = 2048;
/// A group's last page is seldom full: a small one wastes at most 5.3 MB with its mipmaps, against 21 MB, at the cost
/// of a draw call more where the pictures drawn together spread over several pages.
constexpr int kSmallPageSize = 1024;

/// Finds room for a picture among those of its group, starting a page `pageSize` square when none has room, or gives
/// one larger than half a page a texture of its own. Asking again with the same `key` gives the same place while
/// its page is kept. `produce` is not called until the texture is drawn or read.
Sprite::Placement Place(const std::string& group, const std::string& key, int width, int height,
                        std::function<Bitmap()> produce, int pageSize = kLargePageSize);

/// Lets go of the pages that no sprite, mesh or material holds any more; how many went.
int HandBackUnheldPages();
/// The pages of every group.
int PageCount();

} // namespace velmora::Atlas

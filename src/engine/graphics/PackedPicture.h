#pragma once

#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture.h"

namespace velmora {

/// A picture of content/art as it lies in a package. Its views last as long as the bytes that it was read from.
struct PackedPicture {
    static PackedPicture Read(ByteView bytes);
    Bytes Write() const;

    /// Decodes the pixels when it is called, keeping the package open until then.
    std::function<Bitmap()> Producer(const Ptr<Package>& package) const;

    /// The path that it was written under, which its aliases share.
    std::string_view path;
    Sprite::Layout layout;
    int width = 0;
    int height = 0;
    TextureWrap wrap = TextureWrap::Clamp;
    ByteView compressedPixels;
};

} // namespace velmora

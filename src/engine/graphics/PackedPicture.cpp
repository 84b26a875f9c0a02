/*
 * Converts a picture to and from its packed bytes, and makes the function that later expands its
 * pixels. Reading copies neither the path nor the compressed pixels, so both remain views into the
 * source bytes. Write and Read must go through the fields in the same order, as no tags mark them.
 */
#include "engine/graphics/PackedPicture.h"

#include "engine/assets/ByteStream.h"
#include "engine/assets/Package.h"
#include "engine/graphics/Bitmap.h"
#include "engine/graphics/Texture.h"

namespace velmora {
namespace {

Sprite::Layout ReadLayout(ByteReader& reader) {
    const auto [width, height, pivotX, pivotY] = reader.Read<std::array<float, 4>>();
    // Braces evaluate their items from left to right, so the border is read before the pixels per
    // unit, as Write puts them.
    return {{width, height}, {pivotX, pivotY}, reader.Read<SpriteBorder>(), reader.Read<float>()};
}

} // namespace

PackedPicture PackedPicture::Read(ByteView bytes) {
    ByteReader reader(bytes);
    const PackedPicture picture{reader.ReadText(),  ReadLayout(reader),         reader.Read<int>(),
                                reader.Read<int>(), reader.Read<TextureWrap>(), reader.ReadBytes()};
    // Checked here so that a damaged size is refused before Producer makes a bitmap from it.
    if (!Bitmap::IsSaneSize(picture.width, picture.height)) {
        throw std::runtime_error(Format("The picture \"{0}\" is damaged", picture.path));
    }
    return picture;
}

Bytes PackedPicture::Write() const {
    ByteWriter writer;
    writer.WriteText(path);
    writer.Write(std::array{layout.size.x, layout.size.y, layout.pivot.x, layout.pivot.y});
    writer.Write(layout.border);
    writer.Write(layout.pixelsPerUnit);
    writer.Write(width);
    writer.Write(height);
    writer.Write(wrap);
    writer.WriteBytes(compressedPixels);
    // A member isn't moved implicitly on return, so without the explicit move the bytes would be
    // copied.
    return std::move(writer.bytes);
}

std::function<Bitmap()> PackedPicture::Producer(const Ptr<Package>& package) const {
    // The captured copy still holds views, so the captured package is what keeps their bytes
    // alive.
    return [picture = *this, package] {
        std::optional<Bitmap> pixels = Bitmap::Expand(picture.width, picture.height, picture.compressedPixels);
        // The pixels are made when the picture is first drawn, long after its sprite was loaded.
        if (package) {
            package->ReleasePagesAround(picture.compressedPixels);
        }
        // Damage found this late is logged, not thrown, and the caller still gets a bitmap of the
        // expected size.
        if (!pixels) {
            Log::Error("The picture \"{0}\" is damaged", picture.path);
            return Bitmap(picture.width, picture.height);
        }
        return std::move(*pixels);
    };
}

} // namespace velmora

#include "driver/Gallery.h"
#include "driver/HomeDriver.h"
#include "engine/core/Files.h"
#include "engine/graphics/Bitmap.h"
#include "support/TestEngine.h"

#include <sstream>

namespace velmora::test {

namespace {

/// The share of pixels that differ between two pictures of one size.
float ShareThatDiffers(const Bitmap& a, const Bitmap& b) {
    int differ = 0;
    for (int y = 0; y < a.Height(); ++y) {
        for (int x = 0; x < a.Width(); ++x) {
            differ += std::memcmp(a.At(x, y), b.At(x, y), a.BytesPerPixel()) != 0;
        }
    }
    return static_cast<float>(differ) / static_cast<float>(a.Width() * a.Height());
}

Bitmap Picture(const Files::Path& file) {
    const std::optional<Bytes> bytes = Files::Read(file);
    EXPECT_TRUE(bytes) << file;
    std::optional<Bitmap> picture = bytes ? Bitmap::Decode(*bytes) : std::nullopt;
    return picture ? std::move(*picture) : Bitmap();
}

} // namespace

// Whoever plays through the driver reads the opening story on the way home, and the story covers whatever room is
// behind it.
TEST(RoomGallery, PicturesEachRoomRatherThanTheStoryOverIt) {
    const bool readsStories = readsStoriesOnTheWayHome;
    readsStoriesOnTheWayHome = true;
    const Files::Path folder = DefaultOptions().dataFolder / "gallery";
    std::ostringstream out;
    Gallery::RenderRooms(folder, out);
    readsStoriesOnTheWayHome = readsStories;
    Restart();

    for (const char* shape : {"phone", "tablet"}) {
        const Bitmap parlour = Picture(folder / shape / "room462.png");
        const Bitmap kitchen = Picture(folder / shape / "room463.png");
        ASSERT_FALSE(parlour.IsEmpty() || kitchen.IsEmpty()) << shape;
        EXPECT_GT(ShareThatDiffers(parlour, kitchen), 0.5f) << shape;
    }
}

} // namespace velmora::test

#include "engine/assets/Package.h"
#include "engine/assets/Assets.h"
#include "engine/graphics/Texture.h"
#include "support/TestEngine.h"

#include <fstream>

namespace velmora {
namespace {

/// What of the file's mapping this process holds in memory.
long ResidentKilobytesOf(const Files::Path& file) {
    std::ifstream maps("/proc/self/smaps");
    long kilobytes = 0;
    bool inFile = false;
    for (std::string line; std::getline(maps, line);) {
        if (line.ends_with(file.native())) {
            inFile = true;
        } else if (inFile && line.starts_with("Rss:")) {
            kilobytes += std::stol(line.substr(4));
            inFile = false;
        }
    }
    return kilobytes;
}

TEST(Package, ADamagedEntryIsFoundAndNeverRead) {
    const std::string sound = "a sound's samples";
    const std::string text = "a text";
    Bytes packed = Package::Encode({{.kind = "sound", .path = "sounds/pop", .bytes = AsBytes(sound)},
                                    {.kind = "text", .path = "texts/note", .bytes = AsBytes(text)}});
    const Files::Path file = test::DefaultOptions().dataFolder / "damaged.pack";
    const auto at = std::ranges::search(packed, AsBytes(sound)).begin();
    ASSERT_NE(at, packed.end());
    *at ^= 1;
    ASSERT_TRUE(Files::Write(file, packed));

    const Ptr<Package> package = Package::Open(file);
    ASSERT_TRUE(package);
    EXPECT_EQ(package->FindDamage(), "sound:sounds/pop");
    EXPECT_EQ(AsText(package->Read(*package->Find("text", "texts/note"))), text);
    EXPECT_THAT([&] { package->Read(*package->Find("sound", "sounds/pop")); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("damaged.pack")));
}

TEST(Package, AnEntryReadAfterItsPagesWereHandedBackReadsTheSame) {
    // Long enough to span several pages, so that handing them back really drops some.
    std::string text(3 * 4096 + 17, 'x');
    for (size_t i = 0; i < text.size(); ++i) {
        text[i] = static_cast<char>('a' + i * 7 % 26);
    }
    const Files::Path file = test::DefaultOptions().dataFolder / "handed-back.pack";
    ASSERT_TRUE(Files::Write(file, Package::Encode({{.kind = "text", .path = "texts/long", .bytes = AsBytes(text)}})));
    const Ptr<Package> package = Package::Open(file);
    ASSERT_TRUE(package);
    EXPECT_EQ(AsText(package->Read(*package->Find("text", "texts/long"))), text);
    package->ReleaseResidentPages();
    EXPECT_EQ(AsText(package->Read(*package->Find("text", "texts/long"))), text);
    EXPECT_EQ(package->Paths("text"), std::vector<std::string>{"texts/long"});
}

TEST(Package, APictureMadeFromItsBytesLeavesNoneOfTheirPagesInMemory) {
    constexpr long kPackedAtLeast = 512;
    // What a read may map on either side of the picture's bytes.
    constexpr long kAroundAtMost = 256;
    const Ptr<Package> package = Assets::Resources();
    ASSERT_TRUE(package);
    const Ptr<Texture> cottage = Assets::Load<Texture>("app/cottage");
    ASSERT_GT(static_cast<long>(package->Find("sprite", "app/cottage")->bytes.size()) / 1024, kPackedAtLeast);
    package->ReleaseResidentPages();
    ASSERT_LT(ResidentKilobytesOf(package->File()), kAroundAtMost);

    EXPECT_EQ(cottage->Pixels().Width(), cottage->Width());
    EXPECT_LT(ResidentKilobytesOf(package->File()), kAroundAtMost);
}

TEST(Package, TheBuiltContentIsWhole) {
    ASSERT_TRUE(Assets::Resources());
    EXPECT_EQ(Assets::Resources()->FindDamage(), "");
}

} // namespace
} // namespace velmora

#include "engine/assets/Package.h"
#include "engine/assets/Assets.h"
#include "support/TestEngine.h"

namespace velmora {
namespace {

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

TEST(Package, TheBuiltContentIsWhole) {
    ASSERT_TRUE(Assets::Resources());
    EXPECT_EQ(Assets::Resources()->FindDamage(), "");
}

} // namespace
} // namespace velmora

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

TEST(Package, TheBuiltContentIsWhole) {
    ASSERT_TRUE(Assets::Resources());
    EXPECT_EQ(Assets::Resources()->FindDamage(), "");
}

} // namespace
} // namespace velmora

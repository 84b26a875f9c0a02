#include "engine/assets/Package.h"
#include "engine/assets/Assets.h"
#include "engine/graphics/Bitmap.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture.h"
#include "engine/scene/FrameLoop.h"
#include "engine/video/VideoClip.h"
#include "platform/Desktop.h"
#include "support/TestEngine.h"

#include <cctype>
#include <fstream>
#include <functional>
#include <numeric>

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

// A game started again in the same process finds the resources that it opened before, unless their file changed or
// another file is asked for.
TEST(Package, TheOneKeptIsOpenedAgainOnlyForAnotherFileOrOneThatChanged) {
    const Files::Path folder = test::DefaultOptions().dataFolder;
    const auto write = [](const Files::Path& file, std::string_view text) {
        return Files::Write(file, Package::Encode({{.kind = "text", .path = "texts/note", .bytes = AsBytes(text)}}));
    };
    ASSERT_TRUE(write(folder / "kept.pack", "first"));
    ASSERT_TRUE(write(folder / "other.pack", "other"));
    const Ptr<Package> first = Package::OpenKept(folder / "kept.pack");
    ASSERT_TRUE(first);
    EXPECT_EQ(Package::OpenKept(folder / "kept.pack"), first) << "the same file, unchanged";

    const Ptr<Package> other = Package::OpenKept(folder / "other.pack");
    ASSERT_TRUE(other);
    EXPECT_EQ(AsText(other->Read(*other->Find("text", "texts/note"))), "other");

    const Ptr<Package> again = Package::OpenKept(folder / "kept.pack");
    ASSERT_TRUE(again);
    ASSERT_TRUE(write(folder / "kept.pack", "second, rewritten"));
    const Ptr<Package> rewritten = Package::OpenKept(folder / "kept.pack");
    ASSERT_TRUE(rewritten);
    EXPECT_NE(rewritten, again);
    EXPECT_EQ(AsText(rewritten->Read(*rewritten->Find("text", "texts/note"))), "second, rewritten");

    Files::Remove(folder / "kept.pack");
    EXPECT_FALSE(Package::OpenKept(folder / "kept.pack")) << "a file that is gone is no package";
}

/// How much more the process held at its highest while `work` ran than before it, in KB.
int64_t PeakGrowthKilobytes(const std::function<void()>& work) {
    if (!Desktop::ResetPeakResidentMemory()) {
        return -1;
    }
    const int64_t before = Desktop::ResidentMemoryKilobytes();
    work();
    return Desktop::PeakResidentMemoryKilobytes() - before;
}

TEST(Package, OpeningCheckingAndReadingItHoldOnlyAFewMegabytesOfTheFileAtOnce) {
    constexpr size_t kMegabyte = 1 << 20;
    constexpr int64_t kMostHeld = 12 << 10;
    // A piece of music of 16 MB and 384 short entries of 64 KB, 40 MB in all: opening reads every entry's name, and
    // the check hands back what it has read inside an entry too.
    const Files::Path file = test::DefaultOptions().dataFolder / "large.pack";
    {
        std::vector<std::string> contents(385, std::string(64 << 10, 'x'));
        contents.front().assign(16 * kMegabyte, 'm');
        std::vector<std::string> paths;
        for (size_t i = 0; i < contents.size(); ++i) {
            contents[i][i] = 'a';
            paths.push_back(Concat("sounds/", i));
        }
        std::vector<Package::Entry> entries;
        for (size_t i = 0; i < contents.size(); ++i) {
            entries.push_back({.kind = "sound", .path = paths[i], .bytes = AsBytes(contents[i])});
        }
        ASSERT_TRUE(Files::Write(file, Package::Encode(entries)));
    }
    Ptr<Package> package;
    const int64_t opening = PeakGrowthKilobytes([&] { package = Package::Open(file); });
    if (opening < 0) {
        GTEST_SKIP() << "the system keeps the peak of resident memory from being reset";
    }
    ASSERT_TRUE(package);
    std::string damage = "not checked";
    const int64_t checking = PeakGrowthKilobytes([&] { damage = package->FindDamage(); });
    EXPECT_EQ(damage, "");
    // An entry checked when it is first read, as a piece of music is when it first plays.
    const Ptr<Package> again = Package::Open(file);
    const Package::Entry* music = again->Find("sound", "sounds/0");
    ASSERT_TRUE(music);
    const int64_t reading = PeakGrowthKilobytes([&] { again->Read(*music); });
    EXPECT_LT(opening, kMostHeld) << "KB, of a file of 40 MB";
    EXPECT_LT(checking, kMostHeld) << "KB, of a file of 40 MB";
    EXPECT_LT(reading, kMostHeld) << "KB, of an entry of 16 MB";
}

/// The pages of the game's package that the process holds, from the system's list of its mappings.
int64_t ResourcesResidentKilobytes() {
    std::ifstream maps("/proc/self/smaps");
    int64_t kilobytes = 0;
    bool inPackage = false;
    for (std::string line; std::getline(maps, line);) {
        // A mapping's first line starts with its addresses and ends with its file; its figures follow, a line each.
        if (!line.empty() && std::isxdigit(static_cast<unsigned char>(line[0])) && line.find(' ') < line.find(':')) {
            inPackage = line.ends_with(std::string("/") + std::string(Package::kResourcesFile));
        } else if (inPackage && line.starts_with("Rss:")) {
            kilobytes += std::atoll(line.c_str() + 4);
        }
    }
    return kilobytes;
}

TEST(Package, TheGamesPackageGivesBackThePagesThatAFrameReadAtTheFramesEnd) {
    const Ptr<Package> resources = Assets::Resources();
    ASSERT_TRUE(resources);
    // The longest piece of music, read whole as its check and the mixer read it.
    const Package::Entry* music = resources->Find("sound", "sound/bg_music/bg_worldmap/bg_worldmap");
    ASSERT_TRUE(music);
    ASSERT_GT(music->bytes.size(), 4u << 20);
    FrameLoop::Step(1.0 / 60);
    // As the mixer reads it, playing it to its end.
    const ByteView samples = resources->Read(*music);
    EXPECT_NE(std::accumulate(samples.begin(), samples.end(), uint64_t{0}), 0u);
    EXPECT_GT(ResourcesResidentKilobytes(), 4 << 10);
    FrameLoop::Step(1.0 / 60);
    EXPECT_LT(ResourcesResidentKilobytes(), 1 << 10) << "KB of the package, the frame after";
}

TEST(Package, ReadingSmallEntriesFarApartBringsInTheirOwnPagesNotTheBlocksAroundThem) {
    constexpr uintptr_t kBlock = 2 << 20;
    constexpr size_t kReads = 16;
    const Ptr<Package> resources = Assets::Resources();
    ASSERT_TRUE(resources);
    std::vector<const Package::Entry*> apart;
    for (const std::string_view kind : {"template", "text", "sprite", "sound"}) {
        for (const std::string& path : resources->Paths(kind)) {
            const Package::Entry* entry = resources->Find(kind, path);
            const auto at = reinterpret_cast<uintptr_t>(entry->bytes.data());
            if (entry->bytes.size() < (16 << 10) && std::ranges::none_of(apart, [&](const Package::Entry* other) {
                    const auto there = reinterpret_cast<uintptr_t>(other->bytes.data());
                    return (at > there ? at - there : there - at) < kBlock;
                })) {
                apart.push_back(entry);
            }
        }
    }
    ASSERT_GE(apart.size(), kReads) << "small entries a block apart in the package";
    apart.resize(kReads);
    resources->ReleaseResidentPages();
    uint64_t read = 0;
    for (const Package::Entry* entry : apart) {
        const ByteView bytes = resources->Read(*entry);
        read += std::accumulate(bytes.begin(), bytes.end(), uint64_t{0});
    }
    EXPECT_NE(read, 0u);
    // Each read may bring in the pages around it; a whole block of 2 MB for each would be 32 MB.
    EXPECT_LT(ResourcesResidentKilobytes(), 4 << 10) << "KB of the package, after 16 small reads";
    resources->ReleaseResidentPages();
}

TEST(Package, APictureLoadedAndUnpackedLeavesNoneOfItsPagesBehind) {
    const Ptr<Package> resources = Assets::Resources();
    ASSERT_TRUE(resources);
    const Package::Entry* largest = nullptr;
    for (const std::string& path : resources->Paths(Sprite::kKind)) {
        const Package::Entry* entry = resources->Find(Sprite::kKind, path);
        largest = !largest || entry->bytes.size() > largest->bytes.size() ? entry : largest;
    }
    ASSERT_TRUE(largest);
    ASSERT_GT(largest->bytes.size(), 512u << 10);
    resources->ReleaseResidentPages();
    const Ptr<Sprite> sprite = Assets::Load<Sprite>(largest->path);
    ASSERT_TRUE(sprite);
    EXPECT_LT(ResourcesResidentKilobytes(), 256)
        << "KB of the package, after a picture of " << largest->bytes.size() / 1024 << " KB was loaded";
    // Its pixels are unpacked when it is first drawn, or read back.
    EXPECT_GT(sprite->GetTexture()->Pixels().Width(), 0);
    EXPECT_LT(ResourcesResidentKilobytes(), 256) << "KB of the package, after its pixels were unpacked";
}

TEST(Package, AFilmPlayedFromItLeavesNoneOfItsFramesPagesBehind) {
    const Ptr<VideoClip> film = Assets::Load<VideoClip>("films/intro_wide");
    ASSERT_TRUE(film);
    Assets::Resources()->ReleaseResidentPages();
    Bitmap frame;
    for (long index = 0; index < std::min(film->FrameCount(), 120L); ++index) {
        ASSERT_TRUE(film->DecodeFrame(index, frame));
    }
    EXPECT_LT(ResourcesResidentKilobytes(), 256) << "KB of the package, after 120 of the film's frames";
}

TEST(Package, TheBuiltContentIsWhole) {
    ASSERT_TRUE(Assets::Resources());
    EXPECT_EQ(Assets::Resources()->FindDamage(), "");
}

} // namespace
} // namespace velmora

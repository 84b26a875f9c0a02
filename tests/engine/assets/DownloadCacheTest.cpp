/*
 * Tests what the download cache throws away, by size and by age, and the access rights of the
 * files and folders it makes. Time passes by moving the simulated clock, so nothing has to wait.
 */
#include "engine/assets/DownloadCache.h"

#include "engine/app/Application.h"
#include "engine/core/Time.h"
#include "engine/net/WebRequest.h"
#include "support/TestEngine.h"

#include <sys/stat.h>

namespace velmora {
namespace {

void Pass(int seconds) {
    Clock::Simulate(Clock::UnixSeconds() + seconds);
}

TEST(DownloadCache, DropsTheLeastRecentlyUsedForRoomAndTheUnusedInTime) {
    // Room for 10 bytes, and 100 s for an entry that nobody uses.
    const DownloadCache cache(Application::DataPath() / "cache", 10, std::chrono::seconds(100));
    for (const char* url : {"a", "b"}) {
        EXPECT_TRUE(cache.Store(url, AsBytes("1234")));
        Pass(1);
    }
    cache.MarkAsUsed("a");
    Pass(50);
    EXPECT_FALSE(cache.Store("huge", AsBytes("12345678901")));
    // A third entry would make 12 bytes. Marking a at 2 s left b, stored at 1 s, as the oldest.
    EXPECT_TRUE(cache.Store("c", AsBytes("1234")));
    EXPECT_TRUE(cache.Contains("a"));
    EXPECT_FALSE(cache.Contains("b"));

    // It is now 103 s: a was last used 101 s ago, c 51 s ago. The Contains above did not count as
    // a use.
    Pass(51);
    EXPECT_FALSE(cache.Contains("a"));
    EXPECT_TRUE(cache.Contains("c"));
}

mode_t ModeOf(const Files::Path& path) {
    struct stat status{};
    // A file that is missing gives 0, which matches no expected mode.
    return stat(path.c_str(), &status) == 0 ? status.st_mode & 0777 : 0;
}

TEST(DownloadCache, ADownloadInTheDataFolderIsForTheUserAloneAsAreTheFoldersMadeForIt) {
    const Files::Path source = Application::DataPath() / "source.bytes";
    ASSERT_TRUE(Files::WriteText(source, "bundle"));
    const Files::Path folder = Application::DataPath() / "Downloads" / "bundles";
    const DownloadCache cache(folder, 100, std::chrono::seconds(100));
    const Ptr<WebRequest> download = WebRequest::Download("file://" + source.string(), cache.PrepareIncoming("a"));
    download->Send();
    ASSERT_TRUE(test::StepUntil([&] { return download->IsDone(); }));
    ASSERT_TRUE(cache.Adopt("a"));
    const std::vector<Files::Path> files = Files::List(folder);
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(ModeOf(files[0]), 0600u);
    for (const Files::Path& made : {folder, folder.parent_path(), Files::Path(folder.string() + ".incoming")}) {
        EXPECT_EQ(ModeOf(made), 0700u) << made;
    }
}

} // namespace
} // namespace velmora

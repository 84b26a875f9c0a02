#include "engine/assets/DownloadCache.h"

#include "engine/app/Application.h"
#include "engine/core/Time.h"

namespace velmora {
namespace {

void Pass(int seconds) {
    Clock::Simulate(Clock::UnixSeconds() + seconds);
}

TEST(DownloadCache, DropsTheLeastRecentlyUsedForRoomAndTheUnusedInTime) {
    const DownloadCache cache(Application::DataPath() / "cache", 10, std::chrono::seconds(100));
    for (const char* url : {"a", "b"}) {
        EXPECT_TRUE(cache.Store(url, AsBytes("1234")));
        Pass(1);
    }
    cache.MarkAsUsed("a");
    Pass(50);
    EXPECT_FALSE(cache.Store("huge", AsBytes("12345678901")));
    EXPECT_TRUE(cache.Store("c", AsBytes("1234")));
    EXPECT_TRUE(cache.Contains("a"));
    EXPECT_FALSE(cache.Contains("b"));

    Pass(51);
    EXPECT_FALSE(cache.Contains("a"));
    EXPECT_TRUE(cache.Contains("c"));
}

} // namespace
} // namespace velmora

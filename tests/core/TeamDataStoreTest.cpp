/*
 * Exercises the team store against real files under the data path. One test goes through a
 * TeamDataRef and edits its file behind its back; the other makes a write fail.
 */
#include "core/authoring/TeamDataRef.h"
#include "engine/app/Application.h"
#include "support/TestEngine.h"

namespace velmora {
namespace {

using Numbers = std::vector<int>;

TEST(TeamDataStore, KeepsAFileForEachKeyAndNoticesOutsideChanges) {
    const TeamDataRef<std::string, Numbers> ref{Application::DataPath() / "team", "../levels"};
    ASSERT_TRUE(ref.Set({1, 2}));
    // The key's slash becomes an underscore, so "../levels" names a file inside the root instead
    // of climbing out of it.
    EXPECT_EQ(ref.Store()->GetKeys(), std::vector<std::string>{".._levels"});

    const Files::Path file = ref.Store()->Root() / ".._levels.txt";
    const auto written = std::filesystem::last_write_time(file);
    EXPECT_EQ(Files::ReadText(file), "[\n    1,\n    2\n]");
    ASSERT_TRUE(Files::WriteText(file, "[3]"));
    // Moves the time on by a full second, since two quick writes could otherwise carry the same
    // one.
    std::filesystem::last_write_time(file, written + std::chrono::seconds(1));
    EXPECT_EQ(ref.Get(), Numbers{3});

    EXPECT_TRUE(ref.Delete());
    EXPECT_FALSE(ref.Delete());
    EXPECT_EQ(ref.Get(), Numbers());
}

TEST(TeamDataStore, AFailedWriteSaysSoAndIsNotRemembered) {
    TeamDataStore store((Application::DataPath() / "team").string());
    // A folder that isn't empty stands where the value's file would go, so the write can't replace
    // it.
    std::filesystem::create_directories(store.Root() / "taken.txt" / "inside");
    EXPECT_FALSE(store.Set("taken", 5));
    EXPECT_TRUE(test::Logged("SafeWriteAllText failed after retries"));
    EXPECT_EQ(store.Get<int>("taken"), 0);
}

} // namespace
} // namespace velmora

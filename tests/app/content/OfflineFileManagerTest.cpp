/*
 * Saves downloads under the local path that GameState derives from their remote one, then reads
 * the disk and the log to see what a good, an empty and a failed save leave behind.
 */
#include "app/content/OfflineFileManager.h"

#include "app/state/GameState.h"
#include "engine/core/Files.h"
#include "support/TestEngine.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace velmora {
namespace {

constexpr const char* kRemotePath = "https://content.example/rooms/room_12.bytes";

TEST(OfflineFileManager, KeepsADownloadedFileWhole) {
    const Bytes bytes(5000, 'r');
    ASSERT_TRUE(OfflineFileManager::SaveBytes(kRemotePath, bytes));
    EXPECT_EQ(Files::Read(GameState::GetCachedPath(kRemotePath)), bytes);
    // Empty bytes are refused, and the file saved before stays as it was.
    EXPECT_FALSE(OfflineFileManager::SaveBytes(kRemotePath, {}));
    EXPECT_EQ(Files::Read(GameState::GetCachedPath(kRemotePath)), bytes);
}

// A write that fails for any reason but a refusal is reported as a full disk, and leaves no file behind.
TEST(OfflineFileManager, AFailedWriteIsToldFromARefusedOne) {
    const std::string localPath = GameState::GetCachedPath(kRemotePath);
    // A folder that is not empty stands at the file's own path, so the file cannot take its place
    // and the save fails.
    std::filesystem::create_directories(localPath + "/in-the-way");

    EXPECT_FALSE(OfflineFileManager::SaveBytes(kRemotePath, Bytes(10, 'r')));
    EXPECT_TRUE(test::Logged("Disk full: " + localPath));
    EXPECT_FALSE(test::Logged("Cannot write to path"));
    // The folder beside the target must hold no temporary file once the save has failed.
    for (const Files::Path& file : Files::List(std::filesystem::path(localPath).parent_path())) {
        EXPECT_FALSE(file.string().ends_with(".tmp")) << file;
    }
}

} // namespace
} // namespace velmora

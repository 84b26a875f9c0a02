/*
 * Puts ProtobufCache through kills, failed writes and damaged files and checks what can be read
 * afterwards. A save is one letter repeated, so Stored can sum up the file in a single character
 * and notice a mixture of two saves. Kills, size limits and changes of user happen in a forked
 * child, so that the test process is spared. The parent then judges the child's exit status and
 * the folder it left.
 */
#include "services/cache/ProtobufCache.h"

#include "engine/app/Application.h"
#include "engine/crypto/Base64.h"
#include "services/native/RoRaz.h"
#include "support/ServiceFixture.h"

#include <sys/resource.h>
#include <sys/wait.h>

#include <csignal>
#include <thread>

namespace velmora {
namespace {

namespace fs = std::filesystem;

constexpr size_t kSaveSize = 200'000;
constexpr uid_t kUnprivilegedUser = 65534;

Ptr<AppStateMessage> SaveOf(char letter) {
    auto state = New<AppStateMessage>();
    state->sessionToken = std::string(kSaveSize, letter);
    return state;
}

/// Runs the work in a process of its own, whose exit status says whether it answered true.
pid_t Fork(const std::function<bool()>& work) {
    const pid_t child = fork();
    if (child == 0) {
        // _exit skips the exit handlers inherited from the test process and keeps the child from
        // running on into the rest of the test.
        _exit(work() ? 0 : 1);
    }
    return child;
}

int StatusOf(pid_t child) {
    int status = 0;
    waitpid(child, &status, 0);
    return status;
}

class ProtobufCacheTest : public testing::Test {
protected:
    void SetUp() override { RoRaz::Initialize(); }

    /// The letter of the save that is read back, or a sign of what is wrong with it.
    char Stored() const {
        const Ptr<AppStateMessage> state = cache.ReadFromCache();
        // '-' stands for no readable save, '?' for one that differs from a save made of its own
        // first letter.
        return !state ? '-' : state->HasSameFields(*SaveOf(state->sessionToken.at(0))) ? state->sessionToken[0] : '?';
    }

    const fs::path folder = Application::DataPath() / "saves";
    const std::string path = (folder / "state.pb").string();
    // With true the cache writes to path plus _v2; with false it writes the plain serialized bytes
    // to path itself.
    const ProtobufCache<AppStateMessage> cache{path, true};
};

TEST_F(ProtobufCacheTest, ReadsThePlainFileOfOlderVersionsUntilItsFirstWrite) {
    EXPECT_EQ(Stored(), '-');
    ASSERT_TRUE(ProtobufCache<AppStateMessage>(path, false).WriteToCache(SaveOf('a')));
    EXPECT_EQ(Files::Read(path), SaveOf('a')->Serialize());
    EXPECT_EQ(Stored(), 'a');

    ASSERT_TRUE(cache.WriteToCacheWithBytes(SaveOf('b')->Serialize()));
    EXPECT_EQ(cache.ReadFromCacheAsync()->Result()->sessionToken[0], 'b');
    EXPECT_THAT(Files::List(folder), testing::ElementsAre(path, path + "_v2"));

    cache.DeleteCache();
    EXPECT_FALSE(cache.CacheExists());
}

TEST_F(ProtobufCacheTest, AProcessKilledWhileSavingLeavesAWholeFile) {
    ASSERT_TRUE(cache.WriteToCache(SaveOf('a')));
    const Bytes saves[] = {SaveOf('a')->Serialize(), SaveOf('b')->Serialize()};
    for (int round = 0; round < 40; ++round) {
        const pid_t child = Fork([&] {
            // Endless unless a write fails; then the child exits by itself and the WIFSIGNALED
            // check reports it. It starts with 'b', as 'a' is already stored.
            for (size_t turn = 1; cache.WriteToCacheWithBytes(saves[turn % 2]); ++turn) {
            }
            return false;
        });
        // The delay grows from 500 to 14,930 microseconds over the rounds, so the kill can strike
        // at different points of a write.
        std::this_thread::sleep_for(std::chrono::microseconds(500 + 370 * round));
        kill(child, SIGKILL);
        ASSERT_TRUE(WIFSIGNALED(StatusOf(child)));
        ASSERT_THAT(Stored(), testing::AnyOf('a', 'b')) << "round " << round;
        ASSERT_THAT(Files::List(folder), testing::ElementsAre(path + "_v2"));
    }
}

TEST_F(ProtobufCacheTest, AFailedWriteSaysSoAndKeepsTheOldFile) {
    const auto fillDisk = [] {
        // Writing past the limit of 100,000 bytes raises SIGXFSZ, which would kill the child; with
        // the signal ignored, the write returns an error instead.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{kSaveSize / 2, kSaveSize / 2};
        return setrlimit(RLIMIT_FSIZE, &limit) == 0;
    };
    const auto lockFolder = [&] {
        fs::permissions(folder, fs::perms::owner_write, fs::perm_options::remove);
        // Root is not held back by folder permissions, so a child running as root gives up that
        // user first.
        return geteuid() != 0 || setuid(kUnprivilegedUser) == 0;
    };
    const auto breakProtection = [] {
        PlatformFaults::Set(PlatformFault::Protect);
        return true;
    };

    ASSERT_TRUE(cache.WriteToCache(SaveOf('a')));
    for (const auto& causeFailure : std::vector<std::function<bool()>>{fillDisk, lockFolder, breakProtection}) {
        // Zero means that the failure was set up and the write reported it. Limits, user and
        // faults end with the child, but the folder's permissions do not, so the parent restores
        // them.
        EXPECT_EQ(StatusOf(Fork([&] { return causeFailure() && !cache.WriteToCache(SaveOf('b')); })), 0);
        fs::permissions(folder, fs::perms::owner_write, fs::perm_options::add);
        EXPECT_THAT(Files::List(folder), testing::ElementsAre(path + "_v2"));
        EXPECT_EQ(Stored(), 'a');
    }
}

TEST_F(ProtobufCacheTest, EveryUnreadableFileIsSetAsideUnderANameOfItsOwn) {
    ASSERT_TRUE(cache.WriteToCache(SaveOf('a')));
    Bytes damaged = *Files::Read(path + "_v2");
    damaged.back() ^= 1;
    const Bytes notAMessage = {0xff, 0xff, 0xff};
    const std::tuple<std::string, Bytes, std::string> cases[] = {
        {path + "_v2", damaged, path + "_v2.unreadable"},
        {path + "_v2", {}, path + "_v2.unreadable2"},
        {path + "_v2", RoRaz::Process(notAMessage, "1", "2", "3", "4", "5"), path + "_v2.unreadable3"},
        {path, notAMessage, path + ".unreadable"},
    };
    // The order matters: the number after the suffix counts up, and the plain file is read only
    // once the _v2 file has been moved away.
    for (const auto& [file, bytes, asideFile] : cases) {
        ASSERT_TRUE(Files::Write(file, bytes));
        EXPECT_EQ(Stored(), '-');
    }
    ASSERT_TRUE(cache.WriteToCache(SaveOf('b')));
    for (const auto& [file, bytes, asideFile] : cases) {
        EXPECT_EQ(Files::Read(asideFile), bytes) << asideFile;
    }
    EXPECT_TRUE(test::Logged("Null data read from cache on try 4"));
    EXPECT_FALSE(test::Logged(Base64::Encode(damaged).substr(0, 32)));
    EXPECT_EQ(test::TakeExceptions().size(), 1u);
}

} // namespace
} // namespace velmora

#include "app/backend/Tracker.h"
#include "app/dialogs/SaveProblemNotice.h"
#include "app/localization/LocalizationManager.h"
#include "app/state/GameState.h"
#include "config/player/PlayerLevel.h"
#include "config/player/PlayerWallet.h"
#include "engine/app/Preferences.h"
#include "engine/core/Task.h"
#include "messages/events/RewardMessages.h"
#include "platform/Desktop.h"
#include "rewards/Rewards.h"
#include "support/GameFixture.h"

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>

namespace velmora::test {

namespace {

constexpr char kSaveName[] = "appState3001.pb_v2";
constexpr double kLongerThanTheTimedSave = 31;

using SaveProblems = GameFixture;

mode_t ModeOf(const Files::Path& path) {
    struct stat status{};
    return stat(path.c_str(), &status) == 0 ? status.st_mode & 0777 : 0;
}

TEST_F(SaveProblems, AFolderThatCannotBeWrittenIsToldOnceInThePlayersLanguageAndSavingGoesOnTrying) {
    LaunchOptions options = DefaultOptions();
    options.dataFolder /= "taken";
    options.locale = "de_DE";
    ASSERT_TRUE(Files::WriteText(options.dataFolder, "not a folder"));
    Launch(options);

    driver.WaitFor("MessageDialog");
    EXPECT_THAT(Driver::Texts("MessageDialog"), testing::HasSubstr("Fortschritt kann nicht gespeichert werden"));
    EXPECT_THAT(Driver::Texts("MessageDialog"), testing::HasSubstr("Der Ordner des Spiels fehlt oder ist eine Datei."));
    driver.Tap("MessageDialog/Positive");
    driver.WaitGone("MessageDialog");
    driver.Advance(kLongerThanTheTimedSave);
    EXPECT_FALSE(Driver::Find("MessageDialog"));
    EXPECT_TRUE(GameState::Instance().SaveProblem());
    EXPECT_EQ(Files::ReadText(options.dataFolder), "not a folder");

    ASSERT_TRUE(Files::Remove(options.dataFolder));
    std::filesystem::create_directory(options.dataFolder);
    SetSavedLevel(7);
    driver.Advance(kLongerThanTheTimedSave);
    EXPECT_FALSE(GameState::Instance().SaveProblem());
    Launch(options);
    EXPECT_EQ(PlayerLevel(), 7);
}

TEST_F(SaveProblems, EachFailureIsToldByItsCause) {
    const std::pair<int, const char*> cases[] = {
        {ENOSPC, "The disk is full."},
        {EFBIG, "The disk is full."},
        {EROFS, "The game's folder can't be written to."},
        {EACCES, "The game's folder can't be written to."},
        {ENOTDIR, "The game's folder is missing, or is a file."},
        {EIO, "This device won't let the game write its files."},
    };
    for (const auto& [error, reason] : cases) {
        EXPECT_EQ(Localize(SaveProblemNotice::ReasonKey({error, std::generic_category()})), reason) << error;
    }
}

TEST_F(SaveProblems, ADamagedSaveThatMakesANewPlayerOfflineSaysWhereItWasKept) {
    SetSavedLevel(9);
    Restart();
    const Files::Path save = DefaultOptions().dataFolder / kSaveName;
    ASSERT_TRUE(Files::Exists(save) && Files::WriteText(save, "damaged"));
    Launch();

    driver.WaitFor("MessageDialog");
    EXPECT_THAT(Driver::Texts("MessageDialog"), testing::HasSubstr("Your save was damaged"));
    EXPECT_THAT(Driver::Texts("MessageDialog"), testing::HasSubstr(Concat(kSaveName, ".unreadable")));
    EXPECT_EQ(PlayerLevel(), 1);
    EXPECT_EQ(Files::ReadText(save.string() + ".unreadable"), "damaged");
    TakeExceptions();
}

TEST_F(SaveProblems, ADamagedSaveWhoseRunEndsBeforeHomeIsToldAtTheNextStartThatReachesHomeAndOnlyThen) {
    SetSavedLevel(9);
    Restart();
    const Files::Path save = DefaultOptions().dataFolder / kSaveName;
    ASSERT_TRUE(Files::WriteText(save, "damaged"));
    Start(DefaultOptions());
    driver.WaitUntil(&GameState::IsInitialized, "the new game");
    Kill();
    Launch();
    driver.WaitFor("MessageDialog");
    EXPECT_THAT(Driver::Texts("MessageDialog"), testing::HasSubstr(Concat(kSaveName, ".unreadable")));
    driver.Tap("MessageDialog/Positive");
    driver.WaitGone("MessageDialog");
    Kill();
    Launch();
    driver.Advance(3);
    EXPECT_FALSE(Driver::Find("MessageDialog")) << "told once";
    TakeExceptions();
}

/// What stands in a file's place that no retry can read: it is set aside once, as a damaged file is.
TEST_F(SaveProblems, AFolderOrAHugeFileInPlaceOfTheSaveOrTheIdIsSetAsideOnce) {
    const auto huge = [](const Files::Path& path) {
        std::filesystem::create_directories(path.parent_path());
        ASSERT_TRUE(Files::WriteText(path, "x"));
        std::filesystem::resize_file(path, std::uintmax_t(2) << 30);
    };
    const auto folder = [](const Files::Path& path) { std::filesystem::create_directories(path / "inside"); };
    const std::pair<const char*, std::function<void(const Files::Path&)>> cases[] = {
        {"a folder", folder},
        {"a huge file", huge},
    };
    for (const auto& [what, make] : cases) {
        for (const char* name : {kSaveName, "installation_id"}) {
            SCOPED_TRACE(Concat(what, " in place of ", name));
            LaunchOptions options = DefaultOptions();
            options.dataFolder /= Concat(name, "-", what[2]);
            make(options.dataFolder / name);
            Launch(options);
            const std::string id = Desktop::InstallationId();
            if (name == std::string_view(kSaveName)) {
                EXPECT_TRUE(Files::Exists(options.dataFolder / Concat(name, ".unreadable")));
                driver.WaitFor("MessageDialog");
                EXPECT_THAT(Driver::Texts("MessageDialog"), testing::HasSubstr("Your save was damaged"));
            }
            Launch(options);
            EXPECT_EQ(Desktop::InstallationId(), id) << "the new id is kept";
            EXPECT_FALSE(Files::Exists(options.dataFolder / Concat(name, ".unreadable2"))) << "set aside once";
        }
    }
}

/// How a file of the data folder is found damaged.
struct Damage {
    const char* name;
    void (*make)(const Files::Path& file);
};

/// Keeps the first half of what the file held.
void Halve(const Files::Path& file) {
    const std::string text = Files::ReadText(file).value_or("");
    ASSERT_TRUE(Files::WriteText(file, text.substr(0, text.size() / 2)));
}

void Zero(const Files::Path& file) {
    ASSERT_TRUE(Files::WriteText(file, std::string(std::filesystem::file_size(file), '\0')));
}

void Scramble(const Files::Path& file) {
    std::string bytes(std::filesystem::file_size(file), '\0');
    for (size_t at = 0; at < bytes.size(); ++at) {
        bytes[at] = static_cast<char>(0x80 + (at * 37) % 0x7f);
    }
    ASSERT_TRUE(Files::WriteText(file, bytes));
}

void PutAFolder(const Files::Path& file) {
    ASSERT_TRUE(Files::Remove(file));
    std::filesystem::create_directories(file / "inside");
}

/// The player whom the built-in backend knows, on a data folder of their own.
LaunchOptions Online(const char* folder) {
    LaunchOptions options = DefaultOptions();
    options.dataFolder /= folder;
    options.backend = "local";
    return options;
}

/// A kill leaves the preferences unsaved: what the game must keep of them, it writes at once.
TEST_F(SaveProblems, ADamagedInstallationIdIsSetAsideAndTheDeviceStaysThePlayersAccountTold) {
    const Damage damages[] = {{"half", Halve}, {"zeros", Zero}, {"random bytes", Scramble}, {"a folder", PutAFolder}};
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.name);
        const LaunchOptions options = Online(damage.name);
        Launch(options);
        driver.WaitUntil([] { return Tracker::LoggedIn(); }, "the login");
        const std::string id = Desktop::InstallationId();
        const std::string account = Tracker::UserID();
        Kill();
        damage.make(options.dataFolder / "installation_id");
        Launch(options);
        driver.WaitUntil([] { return Tracker::LoggedIn(); }, "the login");
        EXPECT_EQ(Desktop::InstallationId(), id);
        EXPECT_EQ(Tracker::UserID(), account) << "the same account, and its team";
        driver.WaitFor("MessageDialog");
        EXPECT_THAT(Driver::Texts("MessageDialog"), testing::HasSubstr("installation_id.unreadable"));
        EXPECT_THAT(Driver::Texts("MessageDialog"), testing::HasSubstr("the same player"));
        driver.Tap("MessageDialog/Positive");
        driver.WaitGone("MessageDialog");
        Kill();
        Launch(options);
        driver.Advance(3);
        EXPECT_FALSE(Driver::Find("MessageDialog")) << "told once";
        if (HasFailure()) {
            return;
        }
    }
}

/// The backend's file is worth no more than what it holds: one that holds no database is set aside, as a damaged
/// save is, and the game plays on with its server rather than offline at every start.
TEST_F(SaveProblems, ABuiltInBackendsFileThatHoldsNoDatabaseIsSetAsideOnceAndToldInThePlayersLanguage) {
    const auto empty = [](const Files::Path& file) { ASSERT_TRUE(Files::WriteText(file, "")); };
    const auto garblePages = [](const Files::Path& file) {
        std::string bytes = Files::ReadText(file).value_or("");
        ASSERT_GT(bytes.size(), 8192u);
        std::fill(bytes.begin() + 100, bytes.end(), '\x5a');
        ASSERT_TRUE(Files::WriteText(file, bytes));
    };
    const Damage damages[] = {{"zero length", empty},
                              {"random bytes", Scramble},
                              {"half", Halve},
                              {"garbled pages", garblePages},
                              {"a folder", PutAFolder}};
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.name);
        LaunchOptions options = Online(damage.name);
        options.locale = "fr_FR";
        Launch(options);
        driver.WaitUntil([] { return Tracker::LoggedIn(); }, "the login");
        SetSavedLevel(12);
        Restart(options);
        for (const char* journal : {"-wal", "-shm"}) {
            Files::Remove(options.dataFolder / Concat("backend.sqlite", journal));
        }
        damage.make(options.dataFolder / "backend.sqlite");
        Launch(options);
        driver.WaitUntil([] { return Tracker::LoggedIn(); }, "the login to a server started afresh");
        EXPECT_EQ(PlayerLevel(), 12) << "the progress on the device";
        driver.WaitFor("MessageDialog");
        EXPECT_THAT(Driver::Texts("MessageDialog"), testing::HasSubstr("backend.sqlite.unreadable"));
        EXPECT_THAT(Driver::Texts("MessageDialog"), testing::HasSubstr("repart de zéro"));
        EXPECT_THAT(Driver::Texts("MessageDialog"), testing::Not(testing::HasSubstr("hors ligne")));
        driver.Tap("MessageDialog/Positive");
        driver.WaitGone("MessageDialog");
        Launch(options);
        driver.WaitUntil([] { return Tracker::LoggedIn(); }, "the login");
        driver.Advance(3);
        EXPECT_FALSE(Driver::Find("MessageDialog")) << "told once";
        EXPECT_FALSE(Files::Exists(options.dataFolder / "backend.sqlite.unreadable2")) << "set aside once";
        TakeExceptions();
        if (HasFailure()) {
            return;
        }
    }
}

TEST_F(SaveProblems, ABuiltInBackendsFileThatCannotBeWrittenIsSetAsideAndCopiedSoTheAccountStays) {
    if (geteuid() == 0) {
        GTEST_SKIP() << "the superuser writes a file whatever its mode says";
    }
    const LaunchOptions options = Online("read-only");
    Launch(options);
    driver.WaitUntil([] { return Tracker::LoggedIn(); }, "the login");
    const std::string account = Tracker::UserID();
    Restart(options);
    chmod((options.dataFolder / "backend.sqlite").c_str(), 0400);
    Launch(options);
    driver.WaitUntil([] { return Tracker::LoggedIn(); }, "the login");
    EXPECT_EQ(Tracker::UserID(), account);
    driver.WaitFor("MessageDialog");
    EXPECT_THAT(Driver::Texts("MessageDialog"), testing::HasSubstr("backend.sqlite.unreadable"));
    EXPECT_THAT(Driver::Texts("MessageDialog"), testing::HasSubstr("nothing is lost"));
    EXPECT_EQ(ModeOf(options.dataFolder / "backend.sqlite"), 0600u);
}

/// A disk that takes no more, as a limit on the size of this process's files shows it: a write past it fails as a full
/// disk's does.
class FullDisk {
public:
    explicit FullDisk(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &_before);
        _signal = signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{.rlim_cur = bytes, .rlim_max = _before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &_before);
        signal(SIGXFSZ, _signal);
    }

private:
    rlimit _before{};
    sighandler_t _signal = nullptr;
};

TEST_F(SaveProblems, AFullDiskWithTheBuiltInBackendIsToldOnceAsAFullDisk) {
    constexpr rlim_t kRoomLeft = 4096;
    const LaunchOptions options = Online("full");
    Launch(options);
    driver.WaitUntil([] { return Tracker::LoggedIn(); }, "the login");
    Restart(options);
    for (const char* part : {"", "-wal", "-shm"}) {
        Files::Remove(options.dataFolder / Concat("backend.sqlite", part));
    }
    {
        const FullDisk full(kRoomLeft);
        Launch(options);
        driver.WaitFor("MessageDialog");
        EXPECT_THAT(Driver::Texts("MessageDialog"), testing::HasSubstr("The disk is full."));
        EXPECT_THAT(Driver::Texts("MessageDialog"), testing::Not(testing::HasSubstr("backend.sqlite")));
        driver.Tap("MessageDialog/Positive");
        driver.WaitGone("MessageDialog");
        driver.Advance(kLongerThanTheTimedSave);
        EXPECT_TRUE(GameState::Instance().SaveProblem());
        EXPECT_FALSE(Driver::Find("MessageDialog")) << "one message";
    }
    TakeExceptions();
}

TEST_F(SaveProblems, TheDataFolderAndEveryFileThatTheGameWritesThereAreForTheUserAloneEvenInAnOldFolder) {
    for (const bool old : {false, true}) {
        LaunchOptions options = DefaultOptions();
        options.dataFolder /= old ? "old" : "fresh";
        options.backend = "local";
        if (old) {
            // As an earlier version left it: open to every reader.
            std::filesystem::create_directory(options.dataFolder);
            ASSERT_TRUE(Files::WriteText(options.dataFolder / "installation_id", std::string(32, '7')));
            ASSERT_TRUE(Files::WriteText(options.dataFolder / "platform.log", "an old line\n"));
            for (const Files::Path& path :
                 {options.dataFolder, options.dataFolder / "installation_id", options.dataFolder / "platform.log"}) {
                chmod(path.c_str(), path == options.dataFolder ? 0755 : 0644);
            }
        }
        Launch(options);
        driver.WaitUntil([] { return Tracker::LoggedIn(); }, "the login");
        GameState::Instance().SaveSync();
        Preferences::Save();
        EXPECT_EQ(ModeOf(options.dataFolder), 0700u) << options.dataFolder;
        for (const char* name : {kSaveName, "installation_id", "preferences", "backend.sqlite", "platform.log"}) {
            EXPECT_EQ(ModeOf(options.dataFolder / name), 0600u) << name << " in " << options.dataFolder;
        }
    }
}

/// Each item of a reward asks for a save as it is credited. A game killed before the next frame keeps what the file
/// holds then: the whole reward, never its gems without its coins.
TEST_F(SaveProblems, ARewardOfSeveralItemsIsSavedWholeBeforeAKill) {
    driver.Advance(1);
    ASSERT_TRUE(PendingWork::WaitForAll(10));
    driver.Step();
    ASSERT_TRUE(PendingWork::WaitForAll(10));
    const int gems = UserWallet().Gems();
    const int coins = UserWallet().Coins();
    AwardUser({New<RewardItemMessage>(RewardItemMessage::GemItemId, 5),
               New<RewardItemMessage>(RewardItemMessage::CoinItemId, 100)},
              "Chest");
    ASSERT_TRUE(PendingWork::WaitForAll(10)) << "the save under way reaches the file";
    Kill();
    Launch();
    EXPECT_EQ(UserWallet().Gems(), gems + 5);
    EXPECT_EQ(UserWallet().Coins(), coins + 100);
}

} // namespace

} // namespace velmora::test

#include "engine/app/Engine.h"

#include "engine/app/Application.h"
#include "engine/app/Preferences.h"
#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Task.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"

#include <random>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace velmora {

namespace {

/// Textures and atlas pages come and go as screens change. The C library serves a large block from a mapping of its
/// own, given back when freed, but raises that threshold after each such free, after which blocks of the same size
/// come from the heap and stay with the process when freed. A fixed threshold keeps them apart.
void KeepLargeBlocksApart() {
#ifdef __GLIBC__
    constexpr int kLargeBlock = 1 << 20;
    mallopt(M_MMAP_THRESHOLD, kLargeBlock);
#endif
}

// No Global: what is torn down at shutdown may still ask for its folders.
LaunchOptions& CurrentOptions() {
    static LaunchOptions options;
    return options;
}

/// Beside the program in a build; under the data folder of the prefix where `cmake --install` put it.
Files::Path DefaultContentFolder() {
    const Files::Path beside = Files::ProgramFolder() / "content";
    const Files::Path installed = Files::ProgramFolder().parent_path() / "share/velmora/content";
    std::error_code error;
    return std::filesystem::is_directory(beside, error) || !std::filesystem::is_directory(installed, error) ? beside
                                                                                                            : installed;
}

std::error_code& CurrentDataFolderProblem() {
    static std::error_code problem;
    return problem;
}

/// Closes what an earlier version left open to others: the folder's own files are for the user alone too.
void KeepFilesPrivate(const Files::Path& folder) {
    namespace fs = std::filesystem;
    constexpr fs::perms kOthers = fs::perms::group_all | fs::perms::others_all;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
        if (entry.is_regular_file(error) && (entry.status(error).permissions() & kOthers) != fs::perms::none) {
            fs::permissions(entry.path(), kOthers, fs::perm_options::remove, error);
        }
    }
}

/// The saved game holds the installation's credentials, so the folder is for the user alone, even one that was there
/// before.
std::error_code MakeDataFolder(const Files::Path& folder) {
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) {
        std::filesystem::create_directories(folder, error);
        if (error) {
            return error;
        }
    }
    std::error_code ignored;
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all, ignored);
    KeepFilesPrivate(folder);
    return {};
}

void DestroyScenes() {
    Scenes::DestroyEverything();
    TaskBase::JoinAll();
    World::Instance().EndFrame();
}

} // namespace

void Engine::Start(const LaunchOptions& launch) {
    KeepLargeBlocksApart();
    LaunchOptions& options = CurrentOptions() = launch;
    if (options.dataFolder.empty()) {
        options.dataFolder = Engine::DefaultDataFolder();
    }
    if (options.contentFolder.empty()) {
        options.contentFolder = DefaultContentFolder();
    }
    CurrentDataFolderProblem() = MakeDataFolder(options.dataFolder);
    if (const std::error_code problem = CurrentDataFolderProblem()) {
        Log::Warning("The data folder {0} cannot be made: {1}", options.dataFolder.string(), problem.message());
    }
    Random::SeedRun(options.seed ? *options.seed : std::random_device()());
    if (options.now) {
        Clock::SetTimeZone("UTC");
        Clock::Simulate(*options.now);
    }
    if (!options.timeZone.empty()) {
        Clock::SetTimeZone(options.timeZone);
    }
}

Files::Path Engine::DefaultDataFolder() {
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome && *dataHome) {
        return Files::Path(dataHome) / "velmora";
    }
    const char* home = std::getenv("HOME");
    return Files::Path(home ? home : ".") / ".local/share/velmora";
}

std::error_code Engine::DataFolderProblem() {
    return CurrentDataFolderProblem();
}

const LaunchOptions& Engine::Options() {
    return CurrentOptions();
}

void Engine::Shutdown() {
    Application::NotifyQuit();
    DestroyScenes();
    Preferences::Save();
    ResetGlobals();
}

void Engine::Abandon(WritesUnderWay writes) {
    // The writes under way finish, as the file system would finish them, or are lost with the process when it dies
    // before their bytes are handed over; what the objects do as they are taken down after that, a dead process would
    // never have done, so none of it reaches the disk.
    if (writes == WritesUnderWay::Lost) {
        Files::RefuseWrites(true);
    }
    TaskBase::JoinAll();
    Files::RefuseWrites(true);
    DestroyScenes();
    ResetGlobals();
    Files::RefuseWrites(false);
}

} // namespace velmora

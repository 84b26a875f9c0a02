#pragma once

#include "engine/core/Files.h"
#include "engine/core/NamedEnum.h"

#include <map>

namespace CLI {
class App;
}

namespace velmora {

NAMED_ENUM(DeviceShape, Phone, Tablet);

/// How one run of the game is set up.
struct LaunchOptions {
    DeviceShape device = DeviceShape::Phone;
    /// Empty: "velmora" under XDG_DATA_HOME.
    Files::Path dataFolder;
    /// Empty: "content" beside the program.
    Files::Path contentFolder;
    /// "local", "off" or a URL.
    std::string backend = "local";
    /// Absent: another in every run.
    std::optional<uint64_t> seed;
    /// When present, the clock starts at this Unix time, in UTC unless `timeZone` names another zone, and moves only
    /// with the frames.
    std::optional<int64_t> now;
    /// Such as "Asia/Tokyo". Empty: UTC with `now`, else the machine's.
    std::string timeZone;
    /// Such as "en_US". Empty: the machine's.
    std::string locale;
    /// Values for Settings.
    std::map<std::string, std::string> settings;

    /// Adds --device, --data-dir, --backend and --set to a program's command line.
    void AddTo(CLI::App& commandLine);
};

/// Begins and ends a run. A process may hold any number of runs, one after another.
namespace Engine {

void Start(const LaunchOptions& options);
/// Where the saved game is kept without --data-dir: "velmora" under XDG_DATA_HOME.
Files::Path DefaultDataFolder();
const LaunchOptions& Options();
/// Why the data folder could not be made at the start of this run; empty when it is there.
std::error_code DataFolderProblem();
/// Tells the components of the quit, destroys every object and drops every Global.
void Shutdown();
/// What a death of the process does to the writes that other threads have under way: the file system's cache finishes
/// them, or the process dies before their bytes reach it.
enum class WritesUnderWay { Finish, Lost };
/// Ends the run as the death of the process would: nobody is told of a quit, preferences stay unsaved, and what the
/// objects do as they are taken down reaches no file.
void Abandon(WritesUnderWay writes = WritesUnderWay::Finish);

} // namespace Engine

} // namespace velmora

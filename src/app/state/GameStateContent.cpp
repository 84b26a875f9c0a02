/*
 * Loads the game's content and merges it into one AppContext. LoadContext takes the packaged files
 * first, then the downloaded ones listed in State, builds Context from both, and last fills in
 * what comes from the packaged JSON. Reading and decoding for that load run in tasks, and the
 * routines wait for them before using the results. When downloads arrive, SaveRemoteContextBytes
 * stores each file, then UpdateRemoteContextPaths switches State to the new lists and goes through
 * the same load and rebuild. State must be set before any of this runs.
 */
#include "app/state/GameState.h"

#include "app/App.h"
#include "app/content/AppContext.h"
#include "app/content/ByteArrayUtils.h"
#include "app/content/OfflineFileManager.h"
#include "config/game/AppConfig.h"
#include "config/player/PlayerExpansions.h"
#include "core/extensions/DictionaryExtensions.h"
#include "core/threading/TaskWaits.h"
#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/net/HttpTransport.h"
#include "messages/app/AppStateMessage.h"
#include "messages/base/Json.h"
#include "messages/content/ContextMessages.h"
#include "messages/content/ExpansionMessage.h"
#include "messages/content/PuzzleItemMessage.h"
#include "messages/user/UserStateMessage.h"
#include "services/cache/RemoteFiles.h"
#include "services/telemetry/Breadcrumbs.h"
#include "services/telemetry/TelemetrySpan.h"

namespace velmora {

namespace {

using Part = Ptr<RemoteContextMessage>;
using PartTask = Ptr<Task<Part>>;
using Paths = GameState::Paths;

// The order counts: _packagedReads and BundledContext both follow it, and LoadBundledContext finds
// its tasks by index. The JSON read comes after the last of these, at index 3.
constexpr std::array kPackagedFiles{"context_velmora_pb.bytes", "local_data_pb.bytes", "remote_dynamic_data_pb.bytes"};
constexpr char kJsonFile[] = "context_json.txt";

bool HasPath(const Paths& paths, const std::string& path) {
    return std::ranges::find(paths, path) != paths.end();
}

std::optional<Bytes> LoadEncraptedContextBytes(const std::string& fileName) {
    const std::string name = "context/" + fileName;
    const std::optional<Bytes> stored = Files::Read(Application::ContentPath() / name);
    return stored ? ByteArrayUtils::DecraptedAndDecompressedCopy(*stored, name) : std::nullopt;
}

// Throws rather than answering null because it runs in a task: the exception leaves the task
// faulted, which LoadBundledContext turns into GameStateLoadFailed.
Part LoadBundledContextMessage(const std::string& file) {
    const std::optional<Bytes> bytes = LoadEncraptedContextBytes(file);
    if (!bytes) {
        throw std::runtime_error("Could not decrapt context pb: " + file);
    }
    Log::Info("Deserializing {0} ({1}kB)", file, bytes->size() / 1024);
    try {
        return ProtobufMessage::Deserialize<RemoteContextMessage>(*bytes);
    } catch (const std::exception& error) {
        throw std::runtime_error(Concat("Could not deserialize context pb: ", file, " (", error.what(), ")"));
    }
}

// Answers null when the bytes cannot be decoded, decode to nothing or do not parse. A bad download
// so costs one part, whereas a bad packaged file ends the load.
Part LoadRemoteContextFromBytes(const std::string& localPath, ByteView bytes) {
    Log::Info("LoadRemoteContextFromBytes " + localPath);
    try {
        const std::optional<Bytes> plain = ByteArrayUtils::DecraptedAndDecompressedCopy(bytes, localPath);
        if (plain && !plain->empty()) {
            Log::Info("Deserializing {0} ({1}B)", localPath, plain->size());
            return ProtobufMessage::Deserialize<RemoteContextMessage>(*plain);
        }
    } catch (const std::exception& error) {
        Log::Warning("Caught exception loading remote context from {0} - {1}", localPath, error.what());
    }
    return nullptr;
}

/// A file that cannot be understood is deleted, so that it is downloaded again.
Part LoadDownloadedContextMessage(const std::string& localPath) {
    // It came as a reply held in memory, so it is no larger than one.
    const std::optional<Bytes> bytes = Files::Read(localPath, HttpTransport::kMaxResponseSize);
    // A missing file also gives null but leaves nothing to delete; only bytes that were read and
    // gave no part lead to the removal.
    const Part part = bytes ? LoadRemoteContextFromBytes(localPath, *bytes) : nullptr;
    if (bytes && !part) {
        Files::Remove(localPath);
    }
    return part;
}

// With paths [a, b] and kept [b, c], only the cached file of a is removed.
void DeleteCachedFilesExcept(const Paths& paths, const Paths& kept) {
    for (const std::string& path : paths) {
        if (!HasPath(kept, path)) {
            Files::Remove(GameState::GetCachedPath(path));
        }
    }
}

// Both maps are emptied first, so nothing from an earlier run stays behind. Of two items with the
// same id, the later one wins.
void ApplyContextJson(const Json& json, AppContext& context) {
    context.puzzleItems.clear();
    for (const Ptr<PuzzleItemMessage>& item : json["puzzleItems"].To<std::vector<Ptr<PuzzleItemMessage>>>()) {
        // Zero means that no primary item is given, so the item becomes its own: id 42 gets
        // primaryItemId 42.
        if (item->primaryItemId == 0) {
            item->primaryItemId = item->id;
        }
        context.puzzleItems[item->id] = item;
    }
    context.itemCostSchedule.clear();
    for (const Json& schedule : json["itemCostSchedule"].Elements()) {
        auto costs = schedule["cost"].To<std::vector<int>>();
        // Costs are kept in ascending order whatever the file's order: [30, 10, 20] becomes [10,
        // 20, 30].
        std::ranges::sort(costs);
        context.itemCostSchedule[schedule["id"].To<std::string>()] = std::move(costs);
    }
    context.teamAvatars = json["teamAvatars"].To<std::vector<std::string>>();
}

} // namespace

// The order is fixed: RebuildContext needs the parts that the first two steps load, and it creates
// the Context that the last two steps write to. A failed packaged file stops the load before
// Context exists.
Routine GameState::LoadContext() {
    Log::Info("LoadContext - LoadBundledContext");
    co_yield LoadBundledContext();
    if (GameStateLoadFailed) {
        co_return;
    }
    Log::Info("LoadContext - LoadRemoteContext");
    co_yield LoadRemoteContext();
    Log::Info("LoadContext - RebuildContext");
    RebuildContext(false);
    Log::Info("LoadContext - LoadContextJson");
    co_yield LoadContextJson();
    Log::Info("LoadContext - LoadAvailableExpansions");
    LoadAvailableExpansions();
    Log::Info("LoadContext - Done");
}

// Calling this early and again from both loaders starts each read once, since a filled list means
// that they are under way. LoadContextJson empties the list, and a call after that starts them
// anew.
void GameState::ReadPackagedContextAhead() {
    if (!_packagedReads.empty()) {
        return;
    }
    for (const char* file : kPackagedFiles) {
        _packagedReads.push_back(RunTask([file] { return LoadBundledContextMessage(file); }));
    }
    _packagedReads.push_back(
        RunTask([] { return Json::Parse(AsText(LoadEncraptedContextBytes(kJsonFile).value_or(Bytes()))); }));
}

Routine GameState::LoadBundledContext() {
    Log::Info("Loading Bundled Context (dynamic)");
    ReadPackagedContextAhead();
    std::vector<PartTask> tasks;
    for (size_t file = 0; file < kPackagedFiles.size(); ++file) {
        tasks.push_back(_packagedReads[file].As<Task<Part>>());
    }
    // When the reads started ahead have already finished, the routine goes on without yielding.
    if (const std::vector<Ptr<TaskBase>> reads(tasks.begin(), tasks.end()); !ReportIfAllFinished(reads)) {
        co_yield WaitForTasks(reads);
    }

    // Checked before any result is taken, so a single faulted read leaves BundledContext without
    // any of the new parts.
    GameStateLoadFailed = std::ranges::any_of(tasks, [](const PartTask& task) { return task->IsFaulted(); });
    if (GameStateLoadFailed) {
        co_return;
    }
    for (const PartTask& task : tasks) {
        BundledContext.push_back(task->Result());
    }
}

// Downloaded content counts only for the app version that recorded it. After an app update this is
// empty, and the game runs on the packaged content until UpdateRemoteContextPaths records a list
// under the new version.
Paths GameState::MainPathsInUse() const {
    return State->remoteContextClientVersion == Version() ? State->remoteContextPaths : Paths();
}

// Partial files belong to one content version: once remoteContextVersion moves away from the
// version last loaded, they are out of use.
Paths GameState::PartialPathsInUse() const {
    return State->remoteContextVersion == State->lastLoadedRemoteContextVersion ? State->partialRemotePaths : Paths();
}

// Brings RemoteContext in line with the paths in use. Without main paths it is cleared, and
// partial paths are not loaded on their own.
Routine GameState::LoadRemoteContext() {
    Log::Info("Loading Remote Context");
    Paths paths = MainPathsInUse();
    if (paths.empty()) {
        Log::Info("Clearing Remote Context");
        RemoteContext.clear();
        co_return;
    }
    std::ranges::copy(PartialPathsInUse(), std::back_inserter(paths));

    OrderedMap<std::string, Part> loaded;
    OrderedMap<std::string, PartTask> reads;
    std::vector<Ptr<TaskBase>> tasks;
    for (const std::string& path : paths) {
        // Parts already in memory are reused, such as those that SaveRemoteContextBytes has just
        // added, and a path listed twice is read once.
        if (const Part kept = GetValueOrDefault(RemoteContext, path)) {
            loaded[path] = kept;
        } else if (!reads.contains(path)) {
            tasks.push_back(reads[path] =
                                RunTask([file = GetCachedPath(path)] { return LoadDownloadedContextMessage(file); }));
        }
    }
    co_yield WaitForTasks(tasks);

    for (const auto& [path, read] : reads) {
        AddIfNotNull(loaded, path, read->Result());
    }
    // Replacing the whole map drops the parts whose paths are no longer in use. Files that gave no
    // part are absent from it, which HaveRemoteContextPathsChanged reports as a change.
    RemoteContext = std::move(loaded);
    Log::Info("Loading Remote Context - Done");
}

Routine GameState::LoadContextJson() {
    Log::Info("Loading context_json.txt");
    ReadPackagedContextAhead();
    // The JSON read was pushed last, hence back(). Taking the list out also lets go of the
    // finished reads of the bundled files.
    const auto read = std::exchange(_packagedReads, {}).back().As<Task<Json>>();
    if (!ReportIfAllFinished({read})) {
        co_yield WaitForTask(read);
    }
    // A missing file is parsed as empty text, so the result is checked too. Failure here does not
    // set GameStateLoadFailed: Context stays as RebuildContext made it, and the load goes on.
    if (read->IsFaulted() || !read->Result().IsObject()) {
        Log::Error("Could not decrapt context_json");
        co_return;
    }
    ApplyContextJson(read->Result(), *Context);
    App::Config().FixBundlePacks();
}

std::string GameState::GetCachedPath(const std::string& remotePath) {
    return RemoteFiles::GetCachedPath(remotePath);
}

bool GameState::IsFileDownloaded(const std::string& remotePath) {
    return Files::Exists(GetCachedPath(remotePath));
}

// Order counts in the comparison. Equal lists still count as changed when one of their files is
// not loaded, for example because it was unreadable and deleted.
bool GameState::HaveRemoteContextPathsChanged(const Paths& remotePaths, const Paths& existingPaths) const {
    return remotePaths != existingPaths ||
           std::ranges::any_of(remotePaths, [this](const std::string& path) { return !RemoteContext.contains(path); });
}

// The bytes are decoded once as a test but stored as they came, since LoadDownloadedContextMessage
// decodes them again in a later run. The part enters RemoteContext only if the file was saved.
void GameState::SaveRemoteContextBytes(const std::string& remotePath, ByteView bytes) {
    const Part part = bytes.empty() ? nullptr : LoadRemoteContextFromBytes(GetCachedPath(remotePath), bytes);
    if (part && OfflineFileManager::SaveBytes(remotePath, bytes)) {
        RemoteContext[remotePath] = part;
    }
}

Routine GameState::UpdateRemoteContextPaths(Paths remotePaths, Paths runtimePaths, int remoteContextVersion) {
    const auto span = TelemetrySpan::StartSpan("GameState.UpdateRemoteContextPaths", TelemetrySpan::kAppStart);
    // A negative version counts as 0. Under another version none of the old partial files is kept,
    // even if its path is listed again.
    const bool isSameVersion = State->lastLoadedRemoteContextVersion == std::max(remoteContextVersion, 0);
    // The deletions compare against the old lists in State, so they must come before the
    // assignments below overwrite those.
    DeleteCachedFilesExcept(State->remoteContextPaths, remotePaths);
    DeleteCachedFilesExcept(State->partialRemotePaths, isSameVersion ? runtimePaths : Paths());

    State->remoteContextClientVersion = Version();
    State->remoteContextPaths = std::move(remotePaths);
    State->lastLoadedRemoteContextVersion = State->remoteContextVersion;
    State->partialRemotePaths = std::move(runtimePaths);

    co_yield LoadRemoteContext();
    RebuildContext(false);
    span->EndSpanSuccess();
}

// Puts the parts together in a fixed order: bundled, then main downloads, then partial ones. Paths
// whose part is not loaded are skipped.
void GameState::RebuildContext(bool forced) {
    std::vector<Part> parts = BundledContext;
    Paths usedPaths;
    auto use = [&](const Paths& paths, std::string_view logPrefix, std::string_view metadataKey) {
        for (size_t i = 0; i < paths.size(); ++i) {
            const Part part = GetValueOrDefault(RemoteContext, paths[i]);
            // A path found in both lists, or twice in one, is used only at its first place.
            if (part && !HasPath(usedPaths, paths[i])) {
                Log::Info(Concat(logPrefix, paths[i]));
                Breadcrumbs::AddMetadata("user", Format(metadataKey, i), paths[i]);
                parts.push_back(part);
                usedPaths.push_back(paths[i]);
            }
        }
    };
    use(MainPathsInUse(), "Loading Context: ", "Remote Context {0}");
    use(PartialPathsInUse(), "Loading Partial Context: ", "Partial Context {0}");

    // Stores the new list and compares it with the previous one in one step. Only paths are
    // compared, so new content under an old path needs a forced rebuild.
    const bool pathsChanged = std::exchange(_lastAvailableRemoteContextPaths, usedPaths) != usedPaths;
    // The first build happens whatever the paths are and raises no signal; OnRemoteContextUpdated
    // tells of later rebuilds only.
    if (!Context) {
        Context = New<AppContext>();
        Context->Rebuild(parts);
    } else if (pathsChanged || forced) {
        Context->Rebuild(parts);
        OnRemoteContextUpdated.Invoke();
    }
}

// Lists the scheduled rooms in schedule order with the placeholder last. An id without a room is
// reported and left out, so the list can be shorter than the schedule.
void GameState::LoadAvailableExpansions() {
    std::vector<int64_t> ids = Context->expansionSchedule;
    ids.push_back(ExpansionMessage::kPlaceholderId);
    Context->availableExpansions.clear();
    for (const int64_t id : ids) {
        if (const Ptr<ExpansionMessage> room = GetValueOrDefault(Context->expansions, id)) {
            Context->availableExpansions.push_back(room);
        } else {
            const std::string error = Format("Expansion {0} doesn't exist", id);
            Log::Error(error);
            Breadcrumbs::ReportError(error);
        }
    }
    // The saved room may be absent from the content now loaded; the player is then moved to the
    // first tutorial room.
    if (!Context->expansions.contains(State->user->currentExpansionID)) {
        State->user->currentExpansionID = UserRooms().TutorialFirstExpansion();
    }
}

} // namespace velmora

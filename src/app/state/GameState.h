#pragma once

#include "engine/core/Bytes.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Signal.h"
#include "engine/scene/Routine.h"

#include <optional>
#include <string>
#include <system_error>
#include <vector>

namespace velmora {

class AppContext;
class AppStateMessage;
class RemoteContextMessage;
class SaveFile;
class TaskBase;
class UserStateMessage;

/// Owns the player's saved state and the content: loads both, writes the first to the device, and rebuilds the second
/// when downloads arrive. Main thread only.
class GameState : public Object {
public:
    using Paths = std::vector<std::string>;

    /// The first call starts the load.
    static GameState& Instance();
    static void CreateInstanceIfNeeded() { Instance(); }
    static bool IsInstantiated();
    static bool IsInitialized();
    static std::string Version();
    /// Compares by character codes, so "1.10" comes before "1.9". A trailing "g" does not count.
    static int CompareVersion(std::string_view a, std::string_view b);
    static bool IsTier1Locale();
    static bool IsTier2Locale();

    GameState();
    ~GameState() override;
    void OnCreated();

    static Ptr<UserStateMessage> CreateUser();
    /// Null until the state has loaded.
    Ptr<UserStateMessage> User() const;
    /// Fills in and repairs the state, then upgrades it.
    void CheckState(bool supportUser);
    /// Takes the backend's player in place of ours.
    void UpdateUser(const Ptr<UserStateMessage>& newUser, bool supportUser);
    void DebugSyncError() { UpdateUser(User(), false); }
    void ConvertOldPuzzleEngineToNewRewards(bool force);
    static void UpdateBugTracker();

    /// Requests made while an asynchronous save runs become one more save after it.
    void Save(bool sync);
    /// Holds back the saves asked for while a change of several parts is made, such as a reward of several items, so
    /// that the file never holds part of it: they become one save when the last hold ends.
    class SaveHold {
    public:
        SaveHold();
        SaveHold(const SaveHold&) = delete;
        SaveHold& operator=(const SaveHold&) = delete;
        ~SaveHold();
    };
    void SaveSync() { Save(true); }
    void SaveAsync() { Save(false); }
    /// Why the latest save failed; empty once one succeeds. A failed save leaves the file as it was.
    std::error_code SaveProblem() const { return _saveProblem; }
    /// Where the saved player went when it could not be read at start-up and a new one began, until the player has
    /// been told, even in a later run; empty when there is nothing to tell.
    std::string SetAsideSave() const;
    /// The player has been told, or the backend has brought the player back.
    static void ForgetSetAsideSave();

    static bool IsDeletedUser();
    static void SetIsDeletedUser(bool deleted);
    static bool IsPendingDeletion();
    static void SetIsPendingDeletion(bool pending);
    static std::string DeletionReferenceCode();
    static void SetDeletionReferenceCode(const std::string& code);
    static bool HasUpdatedAccountDeletion();
    /// Sends a deleted account, or one about to be, back to the start-up scene.
    static void HandleAccountDeletion(bool accountDeleted, bool deletionRequested,
                                      const std::string& deletionReferenceCode);

    static std::string GetCachedPath(const std::string& remotePath);
    static bool IsFileDownloaded(const std::string& remotePath);
    bool HaveRemoteContextPathsChanged(const Paths& remotePaths, const Paths& existingPaths) const;
    /// Keeps a downloaded content file, unless it cannot be read.
    void SaveRemoteContextBytes(const std::string& remotePath, ByteView bytes);
    /// Takes a list of files, all downloaded, into use, and deletes those that it replaces.
    Routine UpdateRemoteContextPaths(Paths remotePaths, Paths runtimePaths, int remoteContextVersion);
    /// Unless forced, does nothing while the same files are in use.
    void RebuildContext(bool forced);
    void LoadAvailableExpansions();

    /// Each is null until it has loaded.
    Ptr<AppStateMessage> State;
    Ptr<AppContext> Context;
    std::vector<Ptr<RemoteContextMessage>> BundledContext;
    /// By address.
    OrderedMap<std::string, Ptr<RemoteContextMessage>> RemoteContext;
    bool GameStateLoadComplete = false;
    /// The packaged content cannot be read, so the load will never complete.
    bool GameStateLoadFailed = false;
    Signal<> OnRemoteContextUpdated;
    Signal<> OnUserReplaced;

private:
    Routine Load();
    /// Answers whether it had to make a new user.
    bool LoadState(Ptr<AppStateMessage> saved);
    void SeedNewUser();
    Bytes SerializeNextRevision();
    void StartAsyncSave();
    void OnAsyncSaveComplete(std::error_code error);
    void NoteSaveOutcome(std::error_code error);

    Routine LoadContext();
    /// Starts reading the packaged content's files, which depend on nothing saved, on other threads.
    void ReadPackagedContextAhead();
    Routine LoadBundledContext();
    Routine LoadRemoteContext();
    Routine LoadContextJson();
    Paths MainPathsInUse() const;
    Paths PartialPathsInUse() const;

    Ptr<SaveFile> _cache;
    /// The packaged content's reads, started with the save's: the bundled files' in their order, then the JSON's.
    std::vector<Ptr<TaskBase>> _packagedReads;
    Paths _lastAvailableRemoteContextPaths;
    std::error_code _saveProblem;
    bool _saving = false;
    bool _saveAgain = false;
    int _holds = 0;
    /// A save asked for under a hold, and whether it was to be synchronous.
    std::optional<bool> _heldSave;
    bool _rewardsConverted = false;
    bool _hasUpdatedAccountDeletion = false;
};

} // namespace velmora

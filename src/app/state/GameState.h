#pragma once

#include "engine/core/Bytes.h"
#include "engine/scene/Routine.h"

namespace velmora {

class AppContext;
class AppStateMessage;
class UserStateMessage;

/// Owns the player's saved state and the content.
// TODO(app-start): loading, saving, and building the content.
class GameState {
public:
    static GameState& Instance();

    static bool IsInstantiated();
    static bool IsInitialized();
    static std::string Version();

    static Ptr<UserStateMessage> CreateUser();
    void UpdateUser(const Ptr<UserStateMessage>& newUser, bool supportUser);
    void ConvertOldPuzzleEngineToNewRewards(bool force);
    void Save(bool sync);
    void SaveSync() { Save(true); }
    void SaveAsync() { Save(false); }

    static bool IsDeletedUser();
    static bool IsPendingDeletion();
    static void HandleAccountDeletion(bool accountDeleted, bool deletionRequested,
                                      const std::string& deletionReferenceCode);

    static bool IsFileDownloaded(const std::string& remotePath);
    bool HaveRemoteContextPathsChanged(const std::vector<std::string>& remotePaths,
                                       const std::vector<std::string>& existingPaths) const;
    void SaveRemoteContextBytes(const std::string& remotePath, ByteView bytes);
    Routine UpdateRemoteContextPaths(std::vector<std::string> remotePaths, std::vector<std::string> runtimePaths,
                                     int remoteContextVersion);
    void RebuildContext(bool force);

    /// Each is null until it has loaded.
    Ptr<AppStateMessage> State;
    Ptr<AppContext> Context;
};

} // namespace velmora

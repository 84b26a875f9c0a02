#pragma once

#include "app/backend/WebRequestHelper.h"

namespace velmora {

class LoginResponseJson;

/// Fetches the content files that the backend names and those that rooms ask for. Only when a whole batch has arrived
/// does the game state take it into use.
class RemoteContextDownloader : public Object {
public:
    void ProcessRemoteContext(const LoginResponseJson& reply);
    void LoadRuntimeContextPath(const std::string& path);
    bool IsProcessingRemotePaths() const;

private:
    using Paths = std::vector<std::string>;

    struct Batch {
        Paths remotePaths;
        Paths runtimePaths;
        int version = 0;

        Paths AllPaths() const;
    };

    Batch PlanBatch(const std::optional<Paths>& remotePaths) const;
    bool NeedsWork(const Batch& batch) const;
    void LogNewPaths(const Batch& batch) const;
    void ProcessRemoteContextPaths(const std::optional<Paths>& remotePaths);
    void OnBatchComplete(const Batch& batch, bool allSuccess);

    /// Absent while no batch is running.
    std::optional<Paths> _processingRemotePaths;
    Paths _processingRuntimeContextPaths;
    Ptr<WebRequestHelper> _remoteContextRequestHelper = New<WebRequestHelper>();
};

} // namespace velmora

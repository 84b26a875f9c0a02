#include "app/content/OfflineFileManager.h"

#include "app/backend/WWWUtils.h"
#include "app/state/GameState.h"
#include "core/routines/CoroutineHelper.h"
#include "engine/core/Files.h"
#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/net/WebRequest.h"

namespace velmora {

namespace {

Global<OfflineFileManager> instance;

} // namespace

OfflineFileManager& OfflineFileManager::Instance() {
    return *instance;
}

bool OfflineFileManager::IsFileDownloaded(const std::string& remotePath) const {
    return GameState::IsFileDownloaded(remotePath);
}

void OfflineFileManager::DownloadFile(const std::string& remotePath, Action<std::string> doneHandler) {
    const std::string localPath = GameState::GetCachedPath(remotePath);
    if (Files::Exists(localPath)) {
        return doneHandler(localPath);
    }
    DownloadBytes(remotePath, [remotePath, localPath, doneHandler](ByteView bytes) {
        doneHandler(SaveBytes(remotePath, bytes) ? localPath : "");
    });
}

void OfflineFileManager::DownloadBytes(const std::string& remotePath, Action<ByteView> doneHandler) {
    CoroutineHelper::StartCoroutine(WWWUtils::Get(
        remotePath, [doneHandler](const WebRequest& request) { doneHandler(request.Data()); },
        [doneHandler](const WebRequest&) { doneHandler({}); }));
}

bool OfflineFileManager::SaveBytes(const std::string& remotePath, ByteView bytes) {
    if (bytes.empty()) {
        return false;
    }
    const std::string localPath = GameState::GetCachedPath(remotePath);
    const bool written = Files::Write(localPath, bytes);
    if (!written) {
        Log::Warning("Cannot write to path: " + localPath);
    }
    return written;
}

} // namespace velmora

/*
 * Downloads a remote file once and answers from the disk afterwards, at the path that GameState
 * gives for it. DownloadFile looks on the disk first, then chains DownloadBytes and SaveBytes.
 * Failure travels along that chain as an empty value: no bytes from the download, false from the
 * save, an empty path for the handler.
 */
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

/// The file system said no, as against running out of room or failing part way.
bool IsRefusal(const std::error_code& error) {
    return error == std::errc::permission_denied || error == std::errc::operation_not_permitted ||
           error == std::errc::read_only_file_system;
}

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
        // A failed download arrives as an empty view, which SaveBytes turns down, so this one test
        // covers network and disk failures alike.
        doneHandler(SaveBytes(remotePath, bytes) ? localPath : "");
    });
}

void OfflineFileManager::DownloadBytes(const std::string& remotePath, Action<ByteView> doneHandler) {
    CoroutineHelper::StartCoroutine(WWWUtils::Get(
        remotePath, [doneHandler](const WebRequest& request) { doneHandler(request.Data()); },
        [doneHandler](const WebRequest&) { doneHandler({}); }));
}

bool OfflineFileManager::SaveBytes(const std::string& remotePath, ByteView bytes) {
    // Writing an empty file would be worse than writing none: DownloadFile only asks whether the
    // path exists and would hand the empty file out from then on.
    if (bytes.empty()) {
        return false;
    }
    const std::string localPath = GameState::GetCachedPath(remotePath);
    const std::error_code error = Files::TryWrite(localPath, bytes);
    if (!error) {
        return true;
    }
    Log::Warning((IsRefusal(error) ? "Cannot write to path: " : "Disk full: ") + localPath);
    return false;
}

} // namespace velmora

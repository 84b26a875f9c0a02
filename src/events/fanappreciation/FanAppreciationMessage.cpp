/*
 * Fetches a milestone's video through the offline file manager and reports whether it has arrived;
 * an empty address is neither fetched nor ever ready.
 */
#include "events/fanappreciation/FanAppreciationMessage.h"

#include "app/content/OfflineFileManager.h"

namespace velmora {

void FanAppreciationMessage::Prepare() const {
    OfflineFileManager& files = OfflineFileManager::Instance();
    if (videoPath.empty() || files.IsFileDownloaded(videoPath)) {
        return;
    }
    // Nothing waits for the result; IsReady asks again later.
    files.DownloadFile(videoPath, [](std::string) {});
}

bool FanAppreciationMessage::IsReady() const {
    return !videoPath.empty() && OfflineFileManager::Instance().IsFileDownloaded(videoPath);
}

} // namespace velmora

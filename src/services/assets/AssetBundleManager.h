#pragma once

#include "core/events/Singleton.h"
#include "engine/assets/DownloadCache.h"
#include "services/assets/BundleLoadQueue.h"

#include <map>
#include <set>

namespace velmora {

class WebRequest;

/// The one place that opens asset bundles, packaged with the app or fetched from the content network. Callers that ask
/// for the same bundle share one load. A bundle stays loaded only for the frame in which it arrived, so a success
/// callback takes what it needs at once.
class AssetBundleManager : public Singleton<AssetBundleManager> {
    DESCRIBED(AssetBundleManager, Component)

public:
    static constexpr std::string_view AssetBundleRoomPath = "rooms/";
    static constexpr std::string_view AssetBundleSeasonPassPath = "seasonpass/";
    static constexpr std::string_view AssetBundleTextPath = "text/";
    static constexpr std::string_view AssetBundleThirdPartyPath = "thirdparty/";
    static constexpr std::string_view SeasonPassBundlePrefix = "seasonpass";
    static constexpr std::string_view TextBundlePrefix = "text";
    static constexpr std::string_view ThirdPartyBundlePrefix = "thirdparty";
    static constexpr std::string_view AndroidStreamingAssetsInventoryPath = "android_streaming_assets";

    AssetBundleManager();

    /// The bundle's address on the content network.
    static std::string GetRemotePath(const std::string& bundleName);
    static int MaxLoadedBundlesWithManagement();

    /// With `queueLoad`, a low-end device runs the load in its turn rather than at once. A download that failed is not
    /// tried again for ten seconds. A name that could lead out of the bundle folder fails.
    void Load(const std::string& bundleName, Action<Ptr<AssetBundle>> successCallback = {},
              Action<> failureCallback = {}, bool queueLoad = false, Ref<GameObject> callingObject = {});
    void DownloadAll(const std::vector<std::string>& bundleNames, bool queueLoad = false);

    /// Whether the bundle is packaged with the app.
    bool IsBundled(const std::string& bundleName);
    /// Whether the bundle can be had without the network.
    bool IsDownloaded(const std::string& bundleName);
    bool AreDownloaded(const std::vector<std::string>& bundleNames);

    /// These three run from 0 to 1.
    float DownloadProgress(const std::string& bundleName);
    float ExpansionDownloadProgress(const std::vector<std::string>& bundleNames);
    float AverageAsyncProgress() const;

    /// Loads that have started go on.
    void ClearQueuedLoadRequests();
    /// Moves a room's bundles, those of its DIY furniture included, to the front of the queue.
    void PrioritizeQueuedLoadRequestsForExpansion(const std::vector<std::string>& bundleNamesWithDIY);

    /// The Unix time of each bundle's last failed download.
    std::map<std::string, int64_t> RecentDownloadFailures;
    /// Bundles that stay loaded after their frame.
    std::vector<std::string> BlockedUnloadBundleNames;

private:
    /// A load in progress.
    struct AsyncOperation {
        /// Absent while the bundle comes from a file.
        Ptr<WebRequest> request;
        std::vector<BundleCallbacks> callers;

        float Progress() const;
    };

    void Awake() override;
    void LateUpdate() override;

    bool IsDownloadCached(const std::string& bundleName);
    bool FailedRecently(const std::string& bundleName) const;
    const std::set<std::string>& Inventory();

    void StartLoad(const std::string& bundleName, std::vector<BundleCallbacks> callers);
    void QueueLoad(const std::string& bundleName, BundleCallbacks callbacks);
    Routine ProcessQueuedLoadRequests();
    Routine LoadLocal(std::string bundleName);
    Routine LoadRemote(std::string bundleName);
    Routine Download(std::string bundleName, std::string url);
    void FailDownload(const std::string& bundleName, const WebRequest& request, const std::string& error);
    void FinishLoad(const std::string& bundleName, const Ptr<AssetBundle>& bundle);

    DownloadCache _downloadCache;
    std::map<std::string, Ptr<AssetBundle>> _loadedBundles;
    std::map<std::string, AsyncOperation> _asyncOperations;
    BundleLoadQueue _queuedLoadRequests;
    std::map<std::string, bool> _isDownloadedCache;
    std::map<std::string, bool> _isBundledCache;
    std::optional<std::set<std::string>> _androidStreamingAssetsInventory;
    Routine _processingQueuedLoadRequestsCoroutine;
};

} // namespace velmora

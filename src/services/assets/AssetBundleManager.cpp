/*
 * Turns a bundle name into an open AssetBundle and answers the waiting callbacks. Load reaches
 * StartLoad directly or through the queue; StartLoad answers from _loadedBundles, joins a running
 * load, refuses, or starts LoadLocal or LoadRemote, which turns to Download when the cache has no
 * usable file. These routines end in FinishLoad, a failed download by way of FailDownload. An
 * entry in _asyncOperations lasts from StartLoad to FinishLoad and gathers the callers, so a
 * bundle has one load at a time. LateUpdate drops loaded bundles that are not listed as blocked.
 */
#include "services/assets/AssetBundleManager.h"

#include "core/extensions/DictionaryExtensions.h"
#include "core/extensions/ListExtensions.h"
#include "core/extensions/StringExtensions.h"
#include "engine/app/Application.h"
#include "engine/app/Preferences.h"
#include "engine/assets/DataAsset.h"
#include "engine/core/Strings.h"
#include "engine/core/Task.h"
#include "engine/net/WebRequest.h"
#include "engine/text/Unicode.h"
#include "services/Hooks.h"
#include "services/telemetry/Breadcrumbs.h"
#include "services/time/TimeUtils.h"

namespace velmora {

namespace {

constexpr uint64_t kCacheBytes = 600'000'000;
constexpr std::chrono::days kCacheExpiry{21};
constexpr int kRetryDelaySeconds = 10;
/// A room's small interface bundle hardly counts towards the room's progress.
constexpr float kUiBundleWeight = 0.05f;

constexpr std::string_view kLastEngineVersionKey = "vxlastMajorEngineVersion";
constexpr std::string_view kDefaultLastEngineVersion = "2017";
/// Raise this when bundles that were cached earlier can no longer be read.
constexpr std::string_view kMajorEngineVersion = "1";

/// Names come from downloaded content, and go into paths and addresses.
bool IsSafeName(std::string_view bundleName) {
    // The length is given because the last forbidden character is a zero byte, at which a plain
    // string literal would end.
    constexpr std::string_view forbidden("/\\%?#\0", 6);
    return !bundleName.empty() && bundleName.find_first_of(forbidden) == std::string_view::npos &&
           !ContainsText(bundleName, "..");
}

Files::Path LocalPath(const std::string& bundleName) {
    return Application::ContentPath() / Package::kBundleFolder / bundleName;
}

/// Unless a setting names a content network, a folder beside the packaged content stands in for one.
std::string RemoteBase() {
    const std::string folder =
        Concat("file://", std::filesystem::absolute(Application::ContentPath()).string(), "/network/");
    return Settings::Text(Hooks().config().useTestAssetBundles ? "TEST_ASSET_BUNDLE_URL" : "ASSET_BUNDLE_URL", folder);
}

/// Empty when the whole reply arrived.
std::string DownloadError(const WebRequest& request) {
    if (!request.Succeeded()) {
        return request.FailureText();
    }
    // A missing or unreadable length counts as 0 and skips the size check. With 1000 bytes
    // expected and 900 received, the reply counts as failed even though the request succeeded.
    const int64_t expected = ParseInt64(request.GetResponseHeader("Content-Length")).value_or(0);
    const auto downloaded = static_cast<int64_t>(request.DownloadedBytes());
    return expected <= 0 || expected == downloaded ? ""
                                                   : Format("Expected {0}B, Downloaded {1}B", expected, downloaded);
}

void SendDownloadEvent(const std::string& bundleName, uint64_t bytes, const std::string& error,
                       const std::string& url) {
    constexpr int urlPieceLength = 80;
    // The address is spread over three event fields of up to 80 characters: one of 200 goes out as
    // 80, 80 and 40, and what lies past 240 is left out.
    const std::vector<std::string> pieces = Chunked(url, urlPieceLength);
    Hooks().addClientEvent("download", {bundleName, error.empty() ? "1" : "0", Concat(bytes), error,
                                        Concat(Hooks().expansionCount()), Concat(Hooks().latestExpansionID()),
                                        Hooks().config().version, "", GetValueOrDefault(pieces, 0),
                                        GetValueOrDefault(pieces, 1), GetValueOrDefault(pieces, 2)});
}

/// A callback that throws does not keep the bundle from the others.
void Answer(const std::vector<BundleCallbacks>& callers, const Ptr<AssetBundle>& bundle) {
    for (const BundleCallbacks& caller : callers) {
        Guarded([&] { bundle ? caller.success.InvokeIfSet(bundle) : caller.failure.InvokeIfSet(); },
                "a bundle's callback");
    }
}

/// Null when the file is no bundle or any of its entries is damaged.
Ptr<AssetBundle> OpenWhole(const Files::Path& file) {
    Ptr<AssetBundle> bundle = AssetBundle::Open(file);
    const std::string damage = bundle ? bundle->FindDamage() : std::string();
    if (!damage.empty()) {
        Log::Warning("The bundle {0} is damaged at {1}", file.string(), damage);
        return nullptr;
    }
    return bundle;
}

} // namespace

float AssetBundleManager::AsyncOperation::Progress() const {
    // Stays 0 for a load without a request, so a packaged or cached bundle counts as not begun in
    // the average until it is finished.
    return request ? request->DownloadProgress() : 0;
}

AssetBundleManager::AssetBundleManager()
    : _downloadCache(Application::DataPath() / "DownloadCache", kCacheBytes, kCacheExpiry) {}

std::string AssetBundleManager::GetRemotePath(const std::string& bundleName) {
    constexpr std::pair<std::string_view, std::string_view> foldersByPrefix[] = {
        {SeasonPassBundlePrefix, AssetBundleSeasonPassPath},
        {TextBundlePrefix, AssetBundleTextPath},
        {ThirdPartyBundlePrefix, AssetBundleThirdPartyPath},
    };
    std::string_view folder = AssetBundleRoomPath;
    // No prefix here begins another, so at most one matches and their order does not matter; other
    // names count as rooms. For example, "text_en" gives the base followed by
    // "android/text/text_en".
    for (const auto& [prefix, path] : foldersByPrefix) {
        if (bundleName.starts_with(prefix)) {
            folder = path;
        }
    }
    return Concat(RemoteBase(), "android/", folder, bundleName);
}

int AssetBundleManager::MaxLoadedBundlesWithManagement() {
    constexpr int usual = 25;
    constexpr int artTesting = 100;
    constexpr int artTestingOnLowEnd = 10;
    const ServiceConfig config = Hooks().config();
    if (!config.isArtTestingBuild) {
        return usual;
    }
    return config.isLowEndDevice ? artTestingOnLowEnd : artTesting;
}

void AssetBundleManager::Load(const std::string& bundleName, Action<Ptr<AssetBundle>> successCallback,
                              Action<> failureCallback, bool queueLoad, Ref<GameObject> callingObject) {
    Log::Info("AssetBundleManager.Load(" + bundleName + ")");
    BundleCallbacks callbacks{std::move(successCallback), std::move(failureCallback), std::move(callingObject)};
    // Waiting in the queue gains nothing for a bundle that is loaded or already on its way:
    // StartLoad answers the first at once and adds the callbacks to the second.
    const bool isAtHand = _loadedBundles.contains(bundleName) || _asyncOperations.contains(bundleName);
    if (queueLoad && !isAtHand && Hooks().config().useBundleManagement) {
        QueueLoad(bundleName, std::move(callbacks));
    } else {
        StartLoad(bundleName, {std::move(callbacks)});
    }
}

void AssetBundleManager::DownloadAll(const std::vector<std::string>& bundleNames, bool queueLoad) {
    for (const std::string& name : bundleNames) {
        if (!name.empty() && !IsDownloaded(name)) {
            Load(name, {}, {}, queueLoad);
        }
    }
}

bool AssetBundleManager::IsBundled(const std::string& bundleName) {
    if (!IsSafeName(bundleName)) {
        return false;
    }
    const ServiceConfig config = Hooks().config();
    // Art-testing builds treat rooms and the base character as not packaged, so these come by the
    // remote route. The test comes before the cached answer and is not stored in it.
    if (config.isArtTestingBuild &&
        (bundleName.starts_with("room") || bundleName == config.baseCharacterAssetBundleName)) {
        return false;
    }
    // Looks up and reserves the entry in one step: only a new one consults the inventory and the
    // disk, and the answer, a no included, is then kept for good.
    const auto [answer, isNew] = _isBundledCache.try_emplace(bundleName);
    if (isNew) {
        answer->second = Inventory().contains(bundleName) || Files::Exists(LocalPath(bundleName));
    }
    return answer->second;
}

bool AssetBundleManager::IsDownloaded(const std::string& bundleName) {
    return !bundleName.empty() &&
           (_loadedBundles.contains(bundleName) || IsBundled(bundleName) || IsDownloadCached(bundleName));
}

bool AssetBundleManager::AreDownloaded(const std::vector<std::string>& bundleNames) {
    // An empty name does not hold the list back, although IsDownloaded itself says no to it.
    return std::ranges::all_of(bundleNames,
                               [this](const std::string& name) { return name.empty() || IsDownloaded(name); });
}

float AssetBundleManager::DownloadProgress(const std::string& bundleName) {
    if (IsDownloaded(bundleName)) {
        return 1;
    }
    const auto running = _asyncOperations.find(bundleName);
    // Whole only once it is stored too, or a caller would take it for downloaded too early.
    return running != _asyncOperations.end() ? std::min(running->second.Progress(), std::nextafter(1.f, 0.f)) : 0;
}

float AssetBundleManager::ExpansionDownloadProgress(const std::vector<std::string>& bundleNames) {
    float progress = 0;
    float totalWeight = 0;
    for (const std::string& name : bundleNames) {
        if (!Unicode::IsBlank(name)) {
            // A weighted average: a room bundle at 0.5 and a finished "_ui" bundle give (0.5 +
            // 0.05) / 1.05, about 0.52. Without usable names the result is 0.
            const float weight = ContainsText(name, "_ui") ? kUiBundleWeight : 1;
            progress += DownloadProgress(name) * weight;
            totalWeight += weight;
        }
    }
    return totalWeight > 0 ? progress / totalWeight : 0;
}

float AssetBundleManager::AverageAsyncProgress() const {
    float progress = 0;
    for (const auto& [name, operation] : _asyncOperations) {
        progress += operation.Progress();
    }
    return _asyncOperations.empty() ? 1 : progress / static_cast<float>(_asyncOperations.size());
}

void AssetBundleManager::ClearQueuedLoadRequests() {
    if (Hooks().config().useBundleManagement) {
        _processingQueuedLoadRequestsCoroutine.Stop();
        _queuedLoadRequests.Clear();
    }
}

void AssetBundleManager::PrioritizeQueuedLoadRequestsForExpansion(const std::vector<std::string>& bundleNamesWithDIY) {
    // Adding names here does not start the processing routine. A queue with entries already has
    // one from QueueLoad, while names added to an empty queue could lie there unserved.
    if (_queuedLoadRequests.IsEmpty()) {
        return;
    }
    for (const std::string& name : bundleNamesWithDIY) {
        if (!_asyncOperations.contains(name)) {
            // Added without callbacks, so that a bundle nobody has queued can be moved forward
            // too; one already loading needs no place.
            _queuedLoadRequests.Add(name, {});
        }
    }
    _queuedLoadRequests.Prioritize(bundleNamesWithDIY);
}

void AssetBundleManager::Awake() {
    // With no version stored, the default differs from the current one, so a first run clears as
    // well. The new version is saved after the clearing, so an interruption between the two
    // repeats the clearing instead of skipping it.
    if (Preferences::GetString(kLastEngineVersionKey, kDefaultLastEngineVersion) != kMajorEngineVersion) {
        _downloadCache.Clear();
        Preferences::SetString(kLastEngineVersionKey, kMajorEngineVersion);
        Preferences::Save();
    }
}

void AssetBundleManager::LateUpdate() {
    std::erase_if(_loadedBundles,
                  [this](const auto& entry) { return !ContainsItem(BlockedUnloadBundleNames, entry.first); });
}

bool AssetBundleManager::IsDownloadCached(const std::string& bundleName) {
    // The first question looks in the cache and marks a found entry as used; later ones reuse the
    // answer until Download resets it or clears the whole map after storing.
    const auto [answer, isNew] = _isDownloadedCache.try_emplace(bundleName);
    if (isNew) {
        const std::string url = GetRemotePath(bundleName);
        answer->second = _downloadCache.Contains(url);
        if (answer->second) {
            _downloadCache.MarkAsUsed(url);
        }
    }
    return answer->second;
}

bool AssetBundleManager::FailedRecently(const std::string& bundleName) const {
    const auto failure = RecentDownloadFailures.find(bundleName);
    // With a failure at 100, a try at 109 is held back, since 99 is below 100, and one at 110 goes
    // ahead.
    return failure != RecentDownloadFailures.end() && TimeUtils::Now() - kRetryDelaySeconds < failure->second;
}

const std::set<std::string>& AssetBundleManager::Inventory() {
    if (!_androidStreamingAssetsInventory) {
        const Ptr<TextAsset> list = Assets::Load<TextAsset>(AndroidStreamingAssetsInventoryPath);
        const std::vector<std::string> names = SplitWords(list ? list->text : "");
        _androidStreamingAssetsInventory.emplace(names.begin(), names.end());
    }
    return *_androidStreamingAssetsInventory;
}

void AssetBundleManager::StartLoad(const std::string& bundleName, std::vector<BundleCallbacks> callers) {
    if (const Ptr<AssetBundle> bundle = GetValueOrDefault(_loadedBundles, bundleName)) {
        Answer(callers, bundle);
        return;
    }
    if (const auto running = _asyncOperations.find(bundleName); running != _asyncOperations.end()) {
        std::ranges::move(callers, std::back_inserter(running->second.callers));
        return;
    }
    if (!IsSafeName(bundleName)) {
        Log::Error("Refused the bundle name \"{0}\"", bundleName);
        Answer(callers, nullptr);
        return;
    }
    const bool isBundled = IsBundled(bundleName);
    if (!isBundled && FailedRecently(bundleName)) {
        Answer(callers, nullptr);
        return;
    }
    // Registered before the routine starts: later requests join this entry, Download puts its
    // request into it, and FinishLoad takes the callers out of it.
    _asyncOperations[bundleName].callers = std::move(callers);
    StartCoroutine(isBundled ? LoadLocal(bundleName) : LoadRemote(bundleName));
}

void AssetBundleManager::QueueLoad(const std::string& bundleName, BundleCallbacks callbacks) {
    _queuedLoadRequests.Add(bundleName, std::move(callbacks));
    if (!_processingQueuedLoadRequestsCoroutine.IsRunning()) {
        // Stored before it starts, since its first step may call back and queue another load.
        _processingQueuedLoadRequestsCoroutine = ProcessQueuedLoadRequests();
        StartCoroutine(_processingQueuedLoadRequestsCoroutine);
    }
}

Routine AssetBundleManager::ProcessQueuedLoadRequests() {
    while (!_queuedLoadRequests.IsEmpty()) {
        // Waits for running loads, direct ones included, so that a queued load does not compete
        // with them. Two frames pass after a start, one while waiting.
        if (_asyncOperations.empty()) {
            BundleLoadQueue::QueuedLoadRequest next = _queuedLoadRequests.TakeNext();
            StartLoad(next.bundleName, std::move(next.callers));
            co_yield NextFrame();
        }
        co_yield NextFrame();
    }
}

// The name is taken by value, as in the other routines, because a reference could dangle once the
// routine has yielded. The yield keeps the callbacks from running inside the call to Load.
Routine AssetBundleManager::LoadLocal(std::string bundleName) {
    co_yield NextFrame();
    FinishLoad(bundleName, OpenWhole(LocalPath(bundleName)));
}

Routine AssetBundleManager::LoadRemote(std::string bundleName) {
    const std::string url = GetRemotePath(bundleName);
    // A damaged entry does not open, and is downloaded again.
    const Ptr<AssetBundle> cached = _downloadCache.Contains(url) ? OpenWhole(_downloadCache.PathOf(url)) : nullptr;
    if (!cached) {
        co_yield Download(bundleName, url);
        co_return;
    }
    _downloadCache.MarkAsUsed(url);
    co_yield NextFrame();
    Log::Info("Loaded " + bundleName + " from cache");
    FinishLoad(bundleName, cached);
}

Routine AssetBundleManager::Download(std::string bundleName, std::string url) {
    const Ptr<WebRequest> request = WebRequest::Download(url, _downloadCache.PrepareIncoming(url));
    _asyncOperations[bundleName].request = request;
    _isDownloadedCache[bundleName] = false;
    request->Send();
    co_yield WaitUntil([request] { return request->IsDone(); });
    if (const std::string error = DownloadError(*request); !error.empty()) {
        FailDownload(bundleName, *request, error);
        co_return;
    }

    // The task works on copies of the cache object and the address, so it does not depend on this
    // manager's members while the routine waits.
    const auto storing = RunTask([cache = _downloadCache, url] { return cache.Adopt(url); });
    co_yield Wait(storing);
    // Storing may have pushed other bundles out.
    _isDownloadedCache.clear();
    const Ptr<AssetBundle> bundle = storing->Result() ? OpenWhole(_downloadCache.PathOf(url)) : nullptr;
    if (!bundle) {
        // Removed so that the next attempt downloads anew rather than finding the same unusable
        // file.
        _downloadCache.Remove(url);
        FailDownload(bundleName, *request, storing->Result() ? "Not an asset bundle" : "Could not be stored");
        co_return;
    }
    Log::Info("Downloaded {0} ({1} bytes)", bundleName, request->DownloadedBytes());
    SendDownloadEvent(bundleName, request->DownloadedBytes(), "", "");
    FinishLoad(bundleName, bundle);
}

void AssetBundleManager::FailDownload(const std::string& bundleName, const WebRequest& request,
                                      const std::string& error) {
    // Recorded before FinishLoad answers the callers: a failure callback that asks for the bundle
    // again is then refused by FailedRecently instead of starting another download right away.
    RecentDownloadFailures[bundleName] = TimeUtils::Now();
    if (request.GetResult() == WebRequest::Result::ProtocolError) {
        Hooks().bundleMissing(bundleName);
    }
    Breadcrumbs::ReportWarning("Failed to download " + bundleName + ": " + error);
    SendDownloadEvent(bundleName, request.DownloadedBytes(), error, request.GetUrl());
    FinishLoad(bundleName, nullptr);
}

void AssetBundleManager::FinishLoad(const std::string& bundleName, const Ptr<AssetBundle>& bundle) {
    // The entry leaves the map and the bundle is stored before the callbacks run, so one that asks
    // for the same bundle gets the loaded one instead of joining a finished load. The entry must
    // exist, since an empty node handle has no mapped value.
    const auto finished = _asyncOperations.extract(bundleName);
    if (bundle) {
        _loadedBundles[bundleName] = bundle;
    }
    Answer(finished.mapped().callers, bundle);
}

DESCRIBE(AssetBundleManager) {}

} // namespace velmora

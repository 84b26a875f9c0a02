/*
 * Fetches pictures by web address, keeps them as sprites and hands them to the images and
 * callbacks that asked. A request is answered at once when its address is invalid, in memory or in
 * the pause after a failure; otherwise it joins the entry for its address, and the first one
 * starts a coroutine. That coroutine tries the disk, then the network, and ends in Finish, which
 * removes the entry, stores the sprite or the time of the failure, and then answers those who
 * wait.
 */
#include "ui/images/ImageExtensions.h"

#include "core/extensions/StringExtensions.h"
#include "core/routines/CoroutineHelper.h"
#include "engine/canvas/Image.h"
#include "engine/core/Files.h"
#include "engine/core/Strings.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture.h"
#include "engine/net/WebRequest.h"
#include "messages/app/AppStateMessage.h"
#include "messages/app/UserConfigMessage.h"
#include "services/Hooks.h"
#include "services/cache/RemoteFiles.h"
#include "services/telemetry/Breadcrumbs.h"
#include "services/time/TimeUtils.h"

namespace velmora {

namespace {

// After a failure, new requests for the same address fail at once for this long.
constexpr int kRetrySeconds = 10;
constexpr double kTimeoutSeconds = 30;

/// Everyone who waits for one address.
struct ImageLoadHelper {
    std::vector<Ref<Image>> Images;
    Signal<> SuccessHandlers;
    Signal<> FailureHandlers;
};

// An address leaves ActiveDownloads for InMemoryCache on success, or for RecentDownloadFailures on
// failure. A failure is stored as a time in seconds; a later success does not erase it, it just
// runs out.
struct Downloads {
    std::map<std::string, Ptr<Sprite>> InMemoryCache;
    std::map<std::string, int64_t> RecentDownloadFailures;
    std::map<std::string, ImageLoadHelper> ActiveDownloads;
};

Global<Downloads> downloads;

// Requests without an image pass null, and an image may be destroyed while it waits. A null sprite
// still enables the image.
void Show(const Ref<Image>& image, const Ptr<Sprite>& sprite) {
    if (image) {
        image->SetSprite(sprite);
        image->SetEnabled(true);
    }
}

/// An empty error is a success.
void TrackDownloadEvent(const std::string& address, uint64_t bytes, const std::string& error) {
    const AppStateMessage* state = Hooks().state();
    if (state && state->userConfig && state->userConfig->enableImageDownloadTracking) {
        Hooks().addClientEvent("imageDownload", {address, error.empty() ? "1" : "0", Concat(bytes), error,
                                                 Concat(Hooks().expansionCount()), Concat(Hooks().latestExpansionID()),
                                                 Hooks().config().version});
    }
}

Ptr<Texture> TextureOf(const WebRequest& request) {
    const std::string& address = request.GetUrl();
    const size_t bytes = request.Data().size();
    // Logs and tracks a failure, and gives back null so that a caller can return the result
    // directly.
    auto fail = [&](const std::string& logged, const std::string& tracked) {
        Log::Info("Download error {0} : {1}", address, logged);
        TrackDownloadEvent(address, bytes, tracked);
        return nullptr;
    };
    if (!request.Succeeded() || bytes == 0) {
        const std::string error = request.Succeeded() ? "0 byte file" : request.FailureText();
        return fail(error, error);
    }
    Log::Info("Downloaded {0} ({1}B)", address, bytes);
    // A length that does not parse becomes 0, which counts as unknown and passes. Otherwise the
    // sizes must agree: 2048 announced and 2000 received is rejected. cmp_equal compares signed
    // with unsigned by value, so a negative length matches no size.
    const int64_t expected = ParseInt64(request.GetResponseHeader("Content-Length")).value_or(0);
    const bool isWhole = expected == 0 || std::cmp_equal(expected, bytes);
    if (!isWhole) {
        // This does not return. The null texture below does, so a mismatch sends two events, one
        // for the size and one for the texture.
        fail(Format("Expected {0}B, Downloaded {1}B", expected, bytes), Concat("Size mismatch, expected", expected));
    }
    Ptr<Texture> texture = isWhole ? Texture::Decode(request.Data()) : nullptr;
    if (!texture) {
        return fail("texture is null", "null texture");
    }
    TrackDownloadEvent(address, bytes, "");
    return texture;
}

/// A file that does not decode is deleted, so that it is fetched again.
Ptr<Texture> ReadCached(const std::string& address, const Files::Path& file) {
    const std::optional<Bytes> bytes = Files::Read(file);
    if (!bytes) {
        return nullptr;
    }
    Breadcrumbs::Add(Format("Found {0} locally at {1}", address, file.string()));
    Ptr<Texture> texture = Texture::Decode(*bytes);
    if (!texture) {
        Files::Remove(file);
    }
    return texture;
}

void Finish(const std::string& address, const Ptr<Texture>& texture) {
    // Taking the entry out first lets a handler that asks for this address again meet the stored
    // result instead of a finished download. The entry must exist, since mapped() on an empty node
    // is undefined; StartAsyncDownloadCachedSprite adds it before it starts the coroutine.
    const ImageLoadHelper waiting = downloads->ActiveDownloads.extract(address).mapped();
    if (!texture) {
        // Stored before the handlers run, so that a retry from inside one falls into the pause.
        // The waiting images stay disabled.
        downloads->RecentDownloadFailures[address] = TimeUtils::Now();
        waiting.FailureHandlers.Invoke();
        return;
    }
    const Ptr<Sprite> sprite = downloads->InMemoryCache[address] = New<Sprite>(texture);
    for (const Ref<Image>& image : waiting.Images) {
        Show(image, sprite);
    }
    waiting.SuccessHandlers.Invoke();
}

// Takes the address by value, because a reference could dangle once the coroutine is suspended.
Routine AsyncDownloadSpriteInternal(std::string address, int cacheDays) {
    const Files::Path file = RemoteFiles::GetCachedPath(address);
    // The disk is tried whatever cacheDays is; that number only decides whether a download is
    // written.
    Ptr<Texture> texture = ReadCached(address, file);
    if (!texture) {
        Log::Info("Downloading " + address);
        const Ptr<WebRequest> request = WebRequest::Get(address);
        request->SetTimeout(kTimeoutSeconds);
        request->Send();
        co_yield WaitUntil([request] { return request->IsDone(); });
        texture = TextureOf(*request);
        // Bytes are written as they came, and only after they decoded. A failed write is logged
        // and the picture is still shown.
        if (texture && cacheDays > 0 && !Files::WriteUnflushed(file, request->Data())) {
            Log::Info("File Write Exception: " + file.string());
        }
    }
    Finish(address, texture);
}

bool IsCoolingDown(const std::string& address) {
    const auto failure = downloads->RecentDownloadFailures.find(address);
    // A failure at 100 leaves 100 - 104 + 10 = 6 seconds at 104, and 0 at 110, when a retry may
    // start.
    const int64_t remaining =
        failure == downloads->RecentDownloadFailures.end() ? 0 : failure->second - TimeUtils::Now() + kRetrySeconds;
    if (remaining > 0) {
        Log::Info("Skipping retry for {0}, {1}s remain", address, remaining);
    }
    return remaining > 0;
}

void StartAsyncDownloadCachedSprite(const Ref<Image>& image, const std::string& address, int cacheDays,
                                    const Action<>& onSuccess, const Action<>& onFailure) {
    if (!ImageExtensions::IsValidCachedSpritePath(address)) {
        Log::Info("AsyncDownloadSprite: Path is invalid!");
        Show(image, nullptr);
        onFailure.InvokeIfSet();
        return;
    }
    // Looked up before the pause, so a sprite in memory is served even if a recent failure is on
    // record.
    if (downloads->InMemoryCache.contains(address)) {
        Show(image, downloads->InMemoryCache[address]);
        onSuccess.InvokeIfSet();
        return;
    }
    if (IsCoolingDown(address)) {
        onFailure.InvokeIfSet();
        return;
    }

    // Must be read before the next line, whose operator[] creates the entry.
    const bool startedDownload = downloads->ActiveDownloads.contains(address);
    ImageLoadHelper& waiting = downloads->ActiveDownloads[address];
    if (image) {
        image->SetEnabled(false);
        waiting.Images.push_back(image);
    }
    waiting.SuccessHandlers += onSuccess;
    waiting.FailureHandlers += onFailure;
    if (startedDownload) {
        Log::Info("Load of {0} added to existing coroutine", address);
    } else {
        // Comes last because a picture found on disk may reach Finish inside this call, which
        // leaves the reference above dangling. The first request's cacheDays holds for those who
        // join later.
        CoroutineHelper::StartCoroutine(AsyncDownloadSpriteInternal(address, cacheDays));
    }
}

} // namespace

// Null is refused here, before any callback runs, because the shared function takes it to mean a
// download without an image.
void AsyncDownloadCachedSprite(const Ref<Image>& image, const std::string& address, int cacheDays, Action<> onSuccess,
                               Action<> onFailure) {
    if (!image) {
        Log::Error("Called AsyncDownloadCachedSprite on a null or destroyed image");
        return;
    }
    StartAsyncDownloadCachedSprite(image, address, cacheDays, onSuccess, onFailure);
}

void AsyncDownloadCachedSprite(const std::string& address, int cacheDays, Action<> onSuccess, Action<> onFailure) {
    StartAsyncDownloadCachedSprite(nullptr, address, cacheDays, onSuccess, onFailure);
}

// Leaves the enabled state alone, unlike the download path. The image must exist when the address
// is in memory.
bool GetCachedSprite(const Ref<Image>& image, const std::string& address) {
    const bool isCached = downloads->InMemoryCache.contains(address);
    if (isCached) {
        image->SetSprite(downloads->InMemoryCache[address]);
    }
    return isCached;
}

// A file on disk stays, so the next request can be served from it.
void ImageExtensions::RemoveCachedSprite(const std::string& address) {
    downloads->InMemoryCache.erase(address);
}

// Downloads under way go on, and add their sprites when they finish.
void ImageExtensions::ClearCache() {
    downloads->InMemoryCache.clear();
}

// A path such as "ui/gem" logs a hint to use the other loader; a blank one is rejected without it.
bool ImageExtensions::IsValidCachedSpritePath(const std::string& address) {
    if (!address.starts_with("http") && !Trim(address).empty()) {
        Log::Info("Please call LoadSprite");
    }
    return address.starts_with("http") && CheckValidURL(address);
}

// A file counts by existing, without being decoded, so true does not promise a picture.
bool ImageExtensions::IsCachedSpriteDownloaded(const std::string& address) {
    return IsValidCachedSpritePath(address) &&
           (downloads->InMemoryCache.contains(address) || Files::Exists(RemoteFiles::GetCachedPath(address)));
}

bool ImageExtensions::IsCachedSpriteDownloadInProgress(const std::string& address) {
    return IsValidCachedSpritePath(address) && downloads->ActiveDownloads.contains(address);
}

} // namespace velmora

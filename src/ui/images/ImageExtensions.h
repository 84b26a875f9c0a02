#pragma once

// Puts packaged and downloaded pictures into images.

namespace velmora {

class Image;
class Package;
class Sprite;

/// Shows the packaged sprite of that path, or none, and enables the image.
void LoadSprite(const Ref<Image>& image, std::string_view path);
void LoadSprite(const Ref<Image>& image, const Ptr<Package>& bundle, std::string_view path);
/// The image is enabled exactly when there is a sprite.
void SetSpriteIfNotNull(const Ref<Image>& image, const Ptr<Sprite>& sprite);

/// Shows a picture from the web, with the image off until it comes. Requests for one address share a download, which is
/// kept in memory and, when `cacheDays` is above 0, on disk. One of the callbacks runs, perhaps inside the call.
void AsyncDownloadCachedSprite(const Ref<Image>& image, const std::string& address, int cacheDays,
                               Action<> onSuccess = {}, Action<> onFailure = {});
void AsyncDownloadCachedSprite(const std::string& address, int cacheDays, Action<> onSuccess = {},
                               Action<> onFailure = {});
/// Shows the picture if it is in memory.
bool GetCachedSprite(const Ref<Image>& image, const std::string& address);

namespace ImageExtensions {

void RemoveCachedSprite(const std::string& address);
/// Empties the memory; the files stay.
void ClearCache();
bool IsValidCachedSpritePath(const std::string& address);
bool IsCachedSpriteDownloaded(const std::string& address);
bool IsCachedSpriteDownloadInProgress(const std::string& address);

} // namespace ImageExtensions

} // namespace velmora

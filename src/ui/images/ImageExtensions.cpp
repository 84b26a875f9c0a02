/*
 * Puts sprites that ship with the game, or lie in a given bundle, into images. Web addresses are
 * turned away with a log line and leave the image without a sprite. Only the load without a bundle
 * looks for a replacement in NGEAssetRegistry first.
 */
#include "ui/images/ImageExtensions.h"

#include "core/extensions/StringExtensions.h"
#include "engine/assets/Package.h"
#include "engine/canvas/Image.h"
#include "engine/graphics/Sprite.h"
#include "ui/images/NGEAssetRegistry.h"

namespace velmora {

namespace {

bool IsPackagedPath(std::string_view path) {
    if (path.starts_with("http")) {
        Log::Info("Please call AsyncDownloadSprite");
    }
    return !path.empty() && !path.starts_with("http");
}

Ptr<Sprite> PackagedSprite(const std::string& path) {
    // "ui/icons/gem" gives "gem". Without a slash, rfind returns npos, and npos + 1 wraps to 0, so
    // the whole path is the name.
    const std::string name = path.substr(path.rfind('/') + 1);
    if (NGEAssetRegistry::IsNGEEnabled() && NGEAssetRegistry::HasNGEReplacement(name)) {
        return NGEAssetRegistry::TryLoadNGESprite(name);
    }
    Ptr<Sprite> sprite = Assets::Load<Sprite>(path);
    if (!sprite) {
        Log::Warning("Unable to load sprite " + path);
    }
    return sprite;
}

} // namespace

void LoadSprite(const Ref<Image>& image, std::string_view path) {
    if (image) {
        // The extension is dropped here, while the bundle overload passes the path on unchanged.
        image->SetSprite(IsPackagedPath(path) ? PackagedSprite(RemoveExtension(path)) : nullptr);
        image->SetEnabled(true);
    }
}

void LoadSprite(const Ref<Image>& image, const Ptr<Package>& bundle, std::string_view path) {
    if (!image) {
        Log::Error("Called LoadSprite on a null or destroyed image");
        return;
    }
    // Covers a null bundle too, so the warning below can use the bundle freely.
    const bool canLoad = bundle && IsPackagedPath(path);
    image->SetSprite(canLoad ? Assets::Load<Sprite>(path, bundle) : nullptr);
    image->SetEnabled(true);
    if (canLoad && !image->GetSprite()) {
        Log::Warning(
            Concat("Unable to load asset from bundle ", bundle->File().filename().string(), " and path: ", path));
    }
}

void SetSpriteIfNotNull(const Ref<Image>& image, const Ptr<Sprite>& sprite) {
    if (!image) {
        Log::Error("Called SetSpriteIfNotNull on a null or destroyed image");
        return;
    }
    image->SetSprite(sprite);
    image->SetEnabled(static_cast<bool>(sprite));
}

} // namespace velmora

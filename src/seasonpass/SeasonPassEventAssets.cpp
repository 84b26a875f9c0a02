/*
 * Checks and loads what a season needs to be drawn: its themed bundle and the bundles of its
 * reward furniture. AssetsReady polls both and can start downloads, so a caller asks again until
 * it returns true. LoadThemedAsset turns a name format into a sprite, from a cache kept per asset
 * key or by loading the theme's bundle and caching its whole atlas. The cache and the request time
 * live in one process-wide object, so they are shared between seasons and outlast any event.
 */
#include "app/App.h"
#include "config/game/AppConfig.h"
#include "engine/assets/Assets.h"
#include "engine/canvas/Image.h"
#include "engine/core/Global.h"
#include "engine/core/Strings.h"
#include "engine/graphics/Sprite.h"
#include "home/HomeRoom.h"
#include "home/diy/RewardedFurniture.h"
#include "messages/content/DIYMessages.h"
#include "messages/content/ExpansionMessage.h"
#include "messages/seasonpass/SeasonPassMessages.h"
#include "seasonpass/SeasonPassEvent.h"
#include "seasonpass/SeasonPassTheme.h"
#include "services/assets/AssetBundleManager.h"
#include "services/time/TimeUtils.h"

namespace velmora::SeasonPassEvent {

namespace {

constexpr int64_t kAssetsLoadTimeInterval = 5;

/// Shared by every season, for the process: the themed sprites by asset key and name, and the last time that a
/// season's missing bundles were asked for.
struct ThemedAssets {
    // The outer key is the season's asset key and the inner key the lowercase name inside the
    // atlas, so a lookup has to lowercase its name first.
    OrderedMap<std::string, OrderedMap<std::string, Ptr<Sprite>>> _themeSprites;
    int64_t _lastAssetsLoadTime = 0;
};

Global<ThemedAssets> themed;

bool HomeReadyForDownloads() {
    return HomeRoomLoaded() && HomeReadyForAssetDownloads();
}

std::string ThemedAssetKey(const SeasonPassEventMessage& event) {
    return event._eventInfo ? SeasonPassTheme::ThemedAssetKey(*event._eventInfo) : std::string();
}

/// The sprites of the atlas, by their names inside it.
OrderedMap<std::string, Ptr<Sprite>> AtlasSprites(const Ptr<AssetBundle>& bundle, const std::string& atlas) {
    OrderedMap<std::string, Ptr<Sprite>> sprites;
    // The closing slash keeps an atlas from matching a longer folder name: "art/ui/" does not
    // match "art/ui2/icon". Comparison is in lowercase, but the sprite is loaded by the path as
    // the bundle spells it.
    const std::string folder = ToLower(SeasonPassTheme::GetAtlasResourcesFilePath(atlas) + "/");
    for (const std::string& path : bundle->Paths(Sprite::kKind)) {
        if (path.size() > folder.size() && ToLower(path).starts_with(folder)) {
            // Sprites that fail to load are left out, so the map holds no null entries and a
            // missing name means that there is no such picture.
            if (Ptr<Sprite> sprite = Assets::Load<Sprite>(path, bundle)) {
                sprites[ToLower(path.substr(folder.size()))] = std::move(sprite);
            }
        }
    }
    return sprites;
}

} // namespace

bool AssetsReady(SeasonPassEventMessage& event, bool downloadIfNecessary) {
    const int64_t now = TimeUtils::ServerTimeNow();
    // Decided once for the whole call. The time comparison is strict: after a request at 100, 105
    // is still too early and 106 passes. The home is checked last, only when the other two
    // conditions hold.
    const bool downloads =
        downloadIfNecessary && themed->_lastAssetsLoadTime + kAssetsLoadTimeInterval < now && HomeReadyForDownloads();
    AssetBundleManager& bundles = AssetBundleManager::Instance();
    const std::string theme = event._eventInfo ? SeasonPassTheme::UIBundleName(*event._eventInfo) : std::string();
    // A season without a theme bundle name has nothing to wait for here and goes straight on to
    // its furniture.
    bool ready = theme.empty() || bundles.IsDownloaded(theme);
    if (downloads && !ready) {
        // Starting the load does not change ready, so this call still returns false and the loop
        // below stops at once. Furniture is looked at only in a call that finds the theme already
        // downloaded.
        bundles.Load(theme);
    }
    for (const Ptr<DIYItemMessage>& piece : GetDIYRewards(event)) {
        if (!ready) {
            break;
        }
        // The first piece that is not ready ends the loop on the next pass, so pieces after it are
        // neither checked nor requested in this call.
        ready = RewardedFurniture::RewardedFurnitureAssetsReady(*piece, downloads);
        if (downloads && !ready) {
            themed->_lastAssetsLoadTime = now;
        }
    }
    return ready;
}

void LoadThemedAsset(const SeasonPassEventMessage& event, const std::string& assetNameFormat,
                     Action<Ptr<Sprite>> loadCompleteCallback) {
    const std::string key = ThemedAssetKey(event);
    const std::string name = ToLower(Format(assetNameFormat, key));
    const auto cached = themed->_themeSprites.find(key);
    // On a hit the callback runs before this function returns, so callers must be ready for it at
    // once. A cached theme that lacks the name falls through and loads the bundle again.
    if (cached != themed->_themeSprites.end()) {
        if (const auto sprite = cached->second.find(name); sprite != cached->second.end()) {
            return loadCompleteCallback.InvokeIfSet(sprite->second);
        }
    }
    const std::string atlas = SeasonPassEventInfoMessage::GetThemedAtlasFileName(key, false);
    AssetBundleManager::Instance().Load(
        SeasonPassTheme::GetUIBundleName(key),
        [key, name, atlas, loadCompleteCallback](Ptr<AssetBundle> bundle) {
            if (!bundle) {
                return;
            }
            OrderedMap<std::string, Ptr<Sprite>> sprites = AtlasSprites(bundle, atlas);
            // An atlas without sprites is not cached: a later call tries again, and sprites cached
            // earlier for the key stay in place.
            if (sprites.empty()) {
                return;
            }
            // Taken before the map is moved into the cache. The contains test matters because
            // indexing a missing name would insert a null sprite, which would then be cached as a
            // hit.
            const Ptr<Sprite> wanted = sprites.contains(name) ? sprites[name] : nullptr;
            themed->_themeSprites[key] = std::move(sprites);
            if (wanted) {
                loadCompleteCallback.InvokeIfSet(wanted);
            }
        },
        {}, App::Config().UseBundleManagement());
}

void LoadThemedAssetIntoImage(const SeasonPassEventMessage& event, const std::string& assetNameFormat,
                              const Ref<Image>& image) {
    if (!image) {
        return;
    }
    LoadThemedAsset(event, assetNameFormat, [image](Ptr<Sprite> sprite) {
        // The image is tested again because it may have gone by the time the picture arrives.
        if (sprite && image) {
            image->SetSprite(sprite);
        }
    });
}

std::vector<std::string> GetAssetBundleNamesToExcludeFromUnloading(SeasonPassEventMessage& event) {
    std::vector<std::string> names;
    if (event._eventInfo) {
        names.push_back(SeasonPassTheme::UIBundleName(*event._eventInfo));
    }
    // Owned pieces are included, since GetDIYRewards does not filter them. Two pieces from the
    // same expansion put its bundle name in the list twice.
    for (const Ptr<DIYItemMessage>& piece : GetDIYRewards(event)) {
        if (const Ptr<ExpansionMessage> expansion = RewardedFurniture::Expansion(*piece);
            expansion && expansion->IsBundled()) {
            names.push_back(expansion->BundleName());
        }
    }
    return names;
}

void ResetAssetRequests() {
    // Zero puts the last request far in the past, so the next AssetsReady passes the time check.
    // The cached sprites are kept.
    themed->_lastAssetsLoadTime = 0;
}

} // namespace velmora::SeasonPassEvent

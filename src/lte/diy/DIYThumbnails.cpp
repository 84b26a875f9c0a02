/*
 * Keeps two pictures of a furniture piece as files with a flag for each size, and finds a picture
 * from the first source that has one. Large and Small clear the flag when a file gives no sprite,
 * so ShowStoredOrDraw then takes the piece as missing and passes it to Create, which needs the
 * home's controller. Bundle loads and drawing answer through callbacks, so a picture can come
 * after the call has returned. RewardedFurniture holds the flags and the file paths.
 */
#include "lte/diy/DIYThumbnails.h"

#include "app/App.h"
#include "app/backend/Tracker.h"
#include "config/game/AppConfig.h"
#include "core/collections/ServiceLocator.h"
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/graphics/Bitmap.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture.h"
#include "home/HomeController.h"
#include "home/PieceThumbnails.h"
#include "home/diy/DIYThumbnailPaths.h"
#include "home/diy/RewardedFurniture.h"
#include "messages/content/DIYMessages.h"
#include "messages/content/ExpansionMessage.h"
#include "services/assets/AssetBundleManager.h"

namespace velmora::DIYThumbnails {

namespace {

/// The sprite's own pixels, cut out of the texture or atlas page that holds them.
std::optional<Bitmap> PixelsOf(const Sprite& sprite) {
    const Ptr<Texture> texture = sprite.GetTexture();
    if (!texture) {
        return std::nullopt;
    }
    const Bitmap& page = texture->Pixels();
    // The row copy below counts four bytes a pixel, so a page in another format gives no picture.
    if (page.IsEmpty() || page.GetFormat() != PixelFormat::Rgba) {
        return std::nullopt;
    }
    // The UV rectangle is a fraction of the page: on a page 1024 wide, x 0.25 and width 0.5 give
    // x0 = 256 and width = 512. Rounding can step past an edge, so the size is clamped to what is
    // left beyond the origin.
    const Rect uv = sprite.UvRect();
    const int x0 = std::clamp(int(std::lround(uv.x * page.Width())), 0, page.Width());
    const int y0 = std::clamp(int(std::lround(uv.y * page.Height())), 0, page.Height());
    const int width = std::clamp(int(std::lround(uv.width * page.Width())), 0, page.Width() - x0);
    const int height = std::clamp(int(std::lround(uv.height * page.Height())), 0, page.Height() - y0);
    if (width <= 0 || height <= 0) {
        return std::nullopt;
    }
    Bitmap picture(width, height);
    // Copied row by row, since a row of the page can be longer than one of the picture.
    for (int row = 0; row < height; ++row) {
        std::copy_n(page.At(x0, y0 + row), size_t(width) * 4, picture.At(0, row));
    }
    return picture;
}

} // namespace

bool HasLarge(DIYItemMessage& item) {
    return RewardedFurniture::HasLargeThumbnail(item);
}

bool HasSmall(DIYItemMessage& item) {
    return RewardedFurniture::HasSmallThumbnail(item);
}

Ptr<Sprite> Large(DIYItemMessage& item) {
    const Ptr<Sprite> sprite = RewardedFurniture::LargeThumbnail(item);
    if (!sprite && HasLarge(item)) {
        // The file is there but damaged: it is drawn again rather than shown.
        RewardedFurniture::SetHasLargeThumbnail(item, false);
    }
    return sprite;
}

Ptr<Sprite> Small(DIYItemMessage& item) {
    const Ptr<Sprite> sprite = RewardedFurniture::SmallThumbnail(item);
    // Same rule as for the large picture: a flag without a readable file is cleared, so the next
    // caller has the piece drawn.
    if (!sprite && HasSmall(item)) {
        RewardedFurniture::SetHasSmallThumbnail(item, false);
    }
    return sprite;
}

void LoadFirstThumbnail(const Ptr<DIYItemMessage>& item, bool small, Action<Ptr<Sprite>> show) {
    if (!item) {
        return;
    }
    // The fallback passes true for drawing, so a piece with no packed picture is still drawn from
    // its model.
    RewardedFurniture::LoadFirstThumbnail(item, small, show,
                                          [item, small, show] { ShowStoredOrDraw(item, small, true, show); });
}

void LoadFromBundle(const Ptr<DIYItemMessage>& item, bool small, Action<Ptr<Sprite>> loaded) {
    const Ptr<ExpansionMessage> room = item ? RewardedFurniture::Expansion(*item) : nullptr;
    if (!room || !room->IsBundled()) {
        // A room without a bundle is answered at once, before this call returns; callers must be
        // ready for that.
        loaded.InvokeIfSet(nullptr);
        return;
    }
    const std::string asset = small ? item->FirstSmallThumbnailAssetPath() : item->FirstLargeThumbnailAssetPath();
    AssetBundleManager::Instance().Load(
        room->BundleName(),
        [asset, loaded](Ptr<AssetBundle> bundle) {
            const bool held = bundle && Assets::Exists<Sprite>(asset, bundle);
            loaded.InvokeIfSet(held ? Assets::Load<Sprite>(asset, bundle) : nullptr);
        },
        [loaded] { loaded.InvokeIfSet(nullptr); }, App::Config().UseBundleManagement());
}

void SaveThumbnailFromSprite(const Ptr<DIYItemMessage>& item, const Ptr<Sprite>& sprite, bool isLarge) {
    if (!item) {
        return;
    }
    // Without a sprite the flag and the file stay as they were.
    if (!sprite) {
        Log::Error("Error: SaveThumbnailFromSprite: sprite is null for {0}", item->expansionId);
        Locate<Tracker>().TrackClientError(Format("Sprite is null for DIY ExpansionID: {0}", item->expansionId));
        return;
    }
    const std::optional<Bitmap> picture = PixelsOf(*sprite);
    const std::string path =
        isLarge ? RewardedFurniture::LargeThumbnailPath(*item) : RewardedFurniture::SmallThumbnailPath(*item);
    // Unreadable pixels count as a failed save, so the flag turns false in that case too.
    const bool saved = picture && SaveThumbnail(*picture, path);
    if (isLarge) {
        RewardedFurniture::SetHasLargeThumbnail(*item, saved);
    } else {
        RewardedFurniture::SetHasSmallThumbnail(*item, saved);
    }
}

bool SaveThumbnail(const Bitmap& picture, const std::string& path) {
    return DIYThumbnailPaths::Save(picture, path);
}

} // namespace velmora::DIYThumbnails

namespace velmora::DIYThumbnails {

void ShowStoredOrDraw(const Ptr<DIYItemMessage>& item, bool small, bool drawWhenMissing, Action<Ptr<Sprite>> show) {
    if (!item) {
        return;
    }
    // Asks the flag before loading. It holds the piece by value, because it runs a second time
    // after the drawing is done.
    const auto stored = [item, small] {
        const bool has = small ? HasSmall(*item) : HasLarge(*item);
        return has ? (small ? Small(*item) : Large(*item)) : nullptr;
    };
    if (const Ptr<Sprite> sprite = stored()) {
        show.InvokeIfSet(sprite);
        return;
    }
    if (!drawWhenMissing) {
        return;
    }
    // The new picture is read back from its file; on failure `show` is not called.
    Create(item,
           [stored, show] {
               if (const Ptr<Sprite> sprite = stored()) {
                   show.InvokeIfSet(sprite);
               }
           },
           {});
}

void Create(const Ptr<DIYItemMessage>& item, Action<> onSuccess, Action<> onFailed) {
    const Ref<HomeController> home = HomeController::Instance();
    if (!item || !home) {
        onFailed.InvokeIfSet();
        return;
    }
    home->Thumbnails().CreateDIYThumbnail(item, std::move(onSuccess), std::move(onFailed));
}

} // namespace velmora::DIYThumbnails

/*
 * Answers questions about a furniture piece by way of the expansion it belongs to, and finds a
 * picture for it. A picture is sought first as a rendered file in the data folder, then as a
 * sprite packed in the expansion's bundle, and for an image on screen it is at last asked of
 * RoomFurniture. Whether a rendered file exists is remembered on the piece itself, so code that
 * writes or removes such a file has to report it through the SetHas functions.
 */
#include "home/diy/RewardedFurniture.h"

#include "app/App.h"
#include "app/content/AppContext.h"
#include "config/game/AppConfig.h"
#include "config/player/AppUser.h"
#include "engine/app/Application.h"
#include "engine/assets/Assets.h"
#include "engine/canvas/Image.h"
#include "engine/core/Files.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture.h"
#include "home/HomeRoom.h"
#include "home/diy/DIYThumbnailPaths.h"
#include "home/diy/RoomFurniture.h"
#include "home/rooms/RoomQueries.h"
#include "messages/content/DIYMessages.h"
#include "messages/content/ExpansionMessage.h"
#include "messages/user/SavedFields.h"
#include "services/assets/AssetBundleManager.h"

namespace velmora::RewardedFurniture {

namespace {

// Fills the caller's cached answer on the first call. Later calls return it without touching the
// disk, so a file that appears afterwards stays unnoticed until the cache is set.
bool FileExists(std::optional<bool>& known, const std::string& path) {
    if (!known) {
        known = Files::Exists(path);
    }
    return *known;
}

/// The margin left round a piece cut out of its picture, as a share of the piece's larger side.
constexpr float kPieceMargin = 0.04f;

/// A picture of a piece is taken wide, for the room's light to fall on it as in its room; shown, it is cut down to the
/// piece itself, so that it fills a square card rather than a strip across it.
Ptr<Sprite> Decoded(bool has, const std::string& path) {
    if (!has) {
        return nullptr;
    }
    // The remembered answer can be out of date, so a file that cannot be read or decoded gives no
    // sprite, just as a missing one does.
    const std::optional<Bytes> file = Files::Read(path);
    const Ptr<Texture> texture = file ? Texture::Decode(*file) : nullptr;
    if (!texture) {
        return nullptr;
    }
    const Rect piece = texture->Pixels().VisibleBounds();
    // A picture with nothing visible in it has no bounds to cut to, and is shown whole.
    if (piece.width <= 0 || piece.height <= 0) {
        return New<Sprite>(texture);
    }
    // The larger side sets one margin for both directions. A piece of 600 by 200 gets 600 * 0.04 =
    // 24 pixels on every side.
    const Vec2 margin(std::max(piece.width, piece.height) * kPieceMargin);
    const Vec2 size = texture->Size();
    // The cut is held within the texture. In a picture 800 wide, a piece from x = 10 to 610 would
    // start at -14 with its margin of 24, so the cut runs from 0 to 634.
    return New<Sprite>(texture,
                       Rect::FromMinMax(glm::max(piece.Min() - margin, Vec2(0)), glm::min(piece.Max() + margin, size)));
}

bool HomeReadyForDownloads() {
    return HomeRoomLoaded() && HomeReadyForAssetDownloads();
}

} // namespace

// Null when there is no app context yet, or when the context gives no expansion for the id; the
// functions here that build on it test for that.
Ptr<ExpansionMessage> Expansion(const DIYItemMessage& piece) {
    const Ptr<AppContext> context = App::Context();
    return context ? context->GetExpansion(piece.expansionId) : nullptr;
}

std::string Name(const DIYItemMessage& piece) {
    const Ptr<ExpansionMessage> expansion = Expansion(piece);
    return expansion ? velmora::Name(*expansion) : std::string();
}

// Built from the expansion's base bundle name, whereas the readiness check and the packed pictures
// use BundleName(). Empty for an expansion that is not bundled.
std::string BundleName(const DIYItemMessage& piece) {
    const Ptr<ExpansionMessage> expansion = Expansion(piece);
    return expansion && expansion->IsBundled()
               ? DIYItemMessage::DIYCellBundleNameForExpansion(expansion->BaseBundleName())
               : std::string();
}

std::string Prefab(const DIYItemMessage& piece) {
    const Ptr<ExpansionMessage> expansion = Expansion(piece);
    return expansion ? expansion->prefab + "_cell" : std::string();
}

bool Owned(const DIYItemMessage& piece) {
    const Ptr<UserStateMessage> user = App::User().User();
    return user && UserDIYItemMessage::Owns(kSavedDIYItems.Of(user), piece.id);
}

// An expansion that is missing or not bundled is never ready, and no download is asked for it.
bool RewardedFurnitureAssetsReady(const DIYItemMessage& piece, bool downloadIfNecessary) {
    const Ptr<ExpansionMessage> expansion = Expansion(piece);
    if (!expansion || !expansion->IsBundled()) {
        return false;
    }
    AssetBundleManager& bundles = AssetBundleManager::Instance();
    const std::string name = expansion->BundleName();
    const bool ready = bundles.IsDownloaded(name);
    if (!ready && downloadIfNecessary && HomeReadyForDownloads()) {
        bundles.Load(name);
    }
    // This is the state from before any load was started above, so a call that starts the download
    // still returns false and the caller has to ask again later.
    return ready;
}

std::string LargeThumbnailPath(const DIYItemMessage& piece) {
    return DIYThumbnailPaths::Large(piece);
}

std::string SmallThumbnailPath(const DIYItemMessage& piece) {
    return DIYThumbnailPaths::Small(piece);
}

bool HasLargeThumbnail(DIYItemMessage& piece) {
    return FileExists(piece._hasLargeThumbnail, LargeThumbnailPath(piece));
}

bool HasSmallThumbnail(DIYItemMessage& piece) {
    return FileExists(piece._hasSmallThumbnail, SmallThumbnailPath(piece));
}

void SetHasLargeThumbnail(DIYItemMessage& piece, bool has) {
    piece._hasLargeThumbnail = has;
}

void SetHasSmallThumbnail(DIYItemMessage& piece, bool has) {
    piece._hasSmallThumbnail = has;
}

// Only the file's existence is remembered. The file is read and decoded anew on each call, so a
// caller that needs the sprite repeatedly should hold on to it.
Ptr<Sprite> LargeThumbnail(DIYItemMessage& piece) {
    return Decoded(HasLargeThumbnail(piece), LargeThumbnailPath(piece));
}

Ptr<Sprite> SmallThumbnail(DIYItemMessage& piece) {
    return Decoded(HasSmallThumbnail(piece), SmallThumbnailPath(piece));
}

// The piece must not be null. With a rendered file the callback runs before this function returns;
// otherwise it may run later, when the bundle arrives.
void LoadFirstThumbnail(const Ptr<DIYItemMessage>& piece, bool small, Action<Ptr<Sprite>> loadCompleteCallback,
                        Action<> packedPictureMissing) {
    const Ptr<Sprite> rendered = small ? SmallThumbnail(*piece) : LargeThumbnail(*piece);
    if (rendered) {
        loadCompleteCallback.InvokeIfSet(rendered);
        return;
    }
    const Ptr<ExpansionMessage> expansion = Expansion(*piece);
    if (!expansion || !expansion->IsBundled()) {
        // With no bundle to look in, the callback gets a null sprite and packedPictureMissing does
        // not run, so callbacks have to accept null.
        loadCompleteCallback.InvokeIfSet(nullptr);
        return;
    }
    const std::string asset = small ? piece->FirstSmallThumbnailAssetPath() : piece->FirstLargeThumbnailAssetPath();
    AssetBundleManager::Instance().Load(
        expansion->BundleName(),
        [asset, loadCompleteCallback, packedPictureMissing](Ptr<AssetBundle> bundle) {
            // A bundle that failed to load is treated like one that packs no picture: both lead to
            // packedPictureMissing.
            if (!bundle || !Assets::Exists<Sprite>(asset, bundle)) {
                packedPictureMissing.InvokeIfSet();
                return;
            }
            if (const Ptr<Sprite> sprite = Assets::Load<Sprite>(asset, bundle)) {
                loadCompleteCallback.InvokeIfSet(sprite);
            }
        },
        {}, App::Config().UseBundleManagement());
}

void LoadFirstThumbailIntoImage(const Ptr<DIYItemMessage>& piece, const Ref<Image>& image, bool small) {
    if (!image || !piece) {
        return;
    }
    // An image with no picture yet would draw a white box: the card's own backdrop shows through until it comes.
    if (!image->GetSprite()) {
        // LoadSpriteIntoImage enables the image again once a sprite comes. An image that already
        // has a picture keeps showing it in the meantime.
        image->SetEnabled(false);
    }
    // A piece whose bundle packs no picture of it is drawn from its model in the home, once, and kept.
    LoadFirstThumbnail(
        piece, small, [image](Ptr<Sprite> sprite) { LoadSpriteIntoImage(sprite, image, true); },
        [piece, image, small] {
            // The image is tested again inside the callback, since drawing can outlast the card
            // that asked for it. If no feature draws furniture, nothing is called back and an
            // image hidden above stays hidden.
            RoomFurniture::WithThumbnail(piece, small, true, [image](Ptr<Sprite> sprite) {
                if (image && sprite) {
                    image->SetSprite(sprite);
                    image->SetEnabled(true);
                }
            });
        });
}

// A null sprite leaves the image as it was, so a failed load neither clears an earlier picture nor
// enables an empty image.
void LoadSpriteIntoImage(const Ptr<Sprite>& sprite, const Ref<Image>& image, bool preserveAspect) {
    if (!sprite || !image) {
        return;
    }
    image->SetSprite(sprite);
    image->SetPreservesAspect(preserveAspect);
    image->SetType(ImageType::Simple);
    image->SetEnabled(true);
}

} // namespace velmora::RewardedFurniture

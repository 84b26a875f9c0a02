#include "profile/Avatar.h"

#include "app/backend/BackendAddress.h"
#include "engine/assets/Assets.h"
#include "engine/canvas/Image.h"
#include "engine/core/Global.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "engine/graphics/Sprite.h"
#include "profile/PassSeasons.h"
#include "ui/images/ImageExtensions.h"

#include <map>

namespace velmora {

namespace {

constexpr char kDefaultImagePath[] = "avatars/avatar_default";
constexpr std::string_view kLocalImagePath = "avatars/";
constexpr std::string_view kRemoteImageFolder = "/files/velmora/common/avatar/social_avatar_";
/// A downloaded picture is kept on disk for a month or two, spread so that a player's avatars do not all expire at
/// once.
constexpr int kFewestCacheDays = 30;
constexpr int kMostCacheDays = 59;

/// The picture that each image waits for, so that an image shown again with another avatar before the first one's
/// picture arrived keeps the later one.
Global<std::map<const Image*, std::string>> awaited;

void Await(const Ref<Image>& image, std::string address) {
    if (address.empty()) {
        awaited->erase(image.Get());
    } else {
        (*awaited)[image.Get()] = std::move(address);
    }
}

} // namespace

std::string AvatarOption::RemoteImagePath() {
    return BackendAddress::IsOff() ? std::string() : Concat(BackendAddress::ContentNetworkRoot(), kRemoteImageFolder);
}

bool Avatar::ShowSeasonPassBorder() const {
    return LatestPurchasedSeasonId == -1 || PassSeasons::Running(LatestPurchasedSeasonId);
}

std::string AvatarOption::PicturePath(std::string_view name) {
    if (name.empty()) {
        return {};
    }
    std::string path = Concat(kLocalImagePath, name);
    return Assets::Exists<Sprite>(path) ? path : std::string();
}

// The packaged drawing shows at once: the avatar's own, or the stand-by picture for a key that this copy of the game
// has none of. The content network's picture, kept on disk once fetched, replaces it as it arrives; without it the
// packaged one stays.
void AvatarOption::LoadPicture(const Ref<Image>& image, std::string_view key, std::string_view revision) {
    const std::string path = PicturePath(key);
    LoadSprite(image, path.empty() ? std::string_view(kDefaultImagePath) : std::string_view(path));
    const std::string root = RemoteImagePath();
    if (!image || root.empty() || key.empty()) {
        Await(image, {});
        return;
    }
    std::string address = Concat(root, key, revision, ".png");
    Await(image, address);
    const int cacheDays = Random::Cosmetic().Range(kFewestCacheDays, kMostCacheDays + 1);
    AsyncDownloadCachedSprite(address, cacheDays, [image, address] {
        const auto waiting = image ? awaited->find(image.Get()) : awaited->end();
        if (waiting != awaited->end() && waiting->second == address) {
            awaited->erase(waiting);
            GetCachedSprite(image, address);
        }
    });
}

void AvatarOption::LoadAvatarIntoImage(const Ref<Image>& image) const {
    LoadPicture(image, name, revision);
}

Ptr<Avatar> AvatarOption::Clone(int latestPurchasedSeasonId) const {
    auto clone = New<AvatarOption>(*this);
    clone->LatestPurchasedSeasonId = latestPurchasedSeasonId;
    return clone;
}

void DefaultAvatar::LoadAvatarIntoImage(const Ref<Image>& image) const {
    Await(image, {});
    LoadSprite(image, kDefaultImagePath);
}

Ptr<Avatar> DefaultAvatar::Clone(int latestPurchasedSeasonId) const {
    auto clone = New<DefaultAvatar>();
    clone->LatestPurchasedSeasonId = latestPurchasedSeasonId;
    return clone;
}

} // namespace velmora

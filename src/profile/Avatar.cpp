#include "profile/Avatar.h"

#include "engine/assets/Assets.h"
#include "engine/graphics/Sprite.h"
#include "profile/PassSeasons.h"
#include "ui/images/ImageExtensions.h"

namespace velmora {

namespace {

constexpr char kDefaultImagePath[] = "avatars/avatar_default";
constexpr std::string_view kLocalImagePath = "avatars/";

} // namespace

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

// The avatars are the game's own drawings, packaged with it; a key that names none, such as one of content that this
// copy of the game has not got yet, shows the stand-by picture.
void AvatarOption::LoadAvatarIntoImage(const Ref<Image>& image) const {
    const std::string path = PicturePath(name);
    LoadSprite(image, path.empty() ? std::string_view(kDefaultImagePath) : std::string_view(path));
}

Ptr<Avatar> AvatarOption::Clone(int latestPurchasedSeasonId) const {
    auto clone = New<AvatarOption>(*this);
    clone->LatestPurchasedSeasonId = latestPurchasedSeasonId;
    return clone;
}

void DefaultAvatar::LoadAvatarIntoImage(const Ref<Image>& image) const {
    LoadSprite(image, kDefaultImagePath);
}

Ptr<Avatar> DefaultAvatar::Clone(int latestPurchasedSeasonId) const {
    auto clone = New<DefaultAvatar>();
    clone->LatestPurchasedSeasonId = latestPurchasedSeasonId;
    return clone;
}

} // namespace velmora

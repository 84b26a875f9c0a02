#pragma once

#include "engine/core/Object.h"
#include "engine/core/Ptr.h"
#include "engine/core/Ref.h"

#include <string>

namespace velmora {

class Image;

/// A player's avatar as screens show it: which picture, and the season of the pass that its owner last bought, which
/// decides the frame.
class Avatar : public Object {
public:
    int LatestPurchasedSeasonId = 0;

    /// Puts the picture into the image at once.
    virtual void LoadAvatarIntoImage(const Ref<Image>& image) const = 0;
    /// The same avatar for an owner who last bought the pass of that season.
    virtual Ptr<Avatar> Clone(int latestPurchasedSeasonId) const = 0;
    /// The key under which the avatar is stored and sent.
    virtual std::string ToString() const = 0;

    /// The gold frame of a pass that is running, or of a winner's own avatar.
    bool ShowSeasonPassBorder() const;
};

/// One avatar of the content that a player may be offered.
class AvatarOption final : public Avatar {
public:
    std::string name;
    std::string revision;
    /// The room that unlocks it; 0 for every player.
    int room = 0;
    bool unlocked = false;

    void LoadAvatarIntoImage(const Ref<Image>& image) const override;
    Ptr<Avatar> Clone(int latestPurchasedSeasonId) const override;
    std::string ToString() const override { return name; }

    /// The packaged picture of an avatar key, when the game has one.
    static std::string PicturePath(std::string_view name);
    /// Where the content network keeps the avatars' pictures: a key, its revision and ".png" follow. Empty while the
    /// game plays without a backend.
    static std::string RemoteImagePath();
    /// Shows the packaged picture of a key at once, and the content network's as it arrives.
    static void LoadPicture(const Ref<Image>& image, std::string_view key, std::string_view revision = {});
};

/// The stand-by avatar of a player whose avatar is unknown.
class DefaultAvatar final : public Avatar {
public:
    static constexpr char kKey[] = "default";

    void LoadAvatarIntoImage(const Ref<Image>& image) const override;
    Ptr<Avatar> Clone(int latestPurchasedSeasonId) const override;
    std::string ToString() const override { return kKey; }
};

} // namespace velmora

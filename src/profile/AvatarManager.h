#pragma once

#include "engine/core/Ptr.h"

#include <string>

namespace velmora {

class Image;

/// A player's portrait, with the border of the season's pass when the player bought one.
class Avatar : public Object {
public:
    Avatar(std::string key, bool seasonPassBorder) : _key(std::move(key)), _seasonPassBorder(seasonPassBorder) {}

    const std::string& Key() const { return _key; }
    void LoadAvatarIntoImage(const Ref<Image>& image) const;
    bool ShowSeasonPassBorder() const { return _seasonPassBorder; }

private:
    std::string _key;
    bool _seasonPassBorder;
};

/// Finds the portraits of players by their avatar's key.
// TODO(profile): the avatars that rooms unlock, from the content's lists; every player has the starter set.
class AvatarManager {
public:
    static constexpr const char* kArtFolder = "avatars/";

    static AvatarManager& Instance();

    /// An unknown key, such as one of a newer version of the game, shows the first starter avatar.
    Ptr<Avatar> GetAvatar(const std::string& avatarId, int latestPurchasedSeasonId) const;
    std::string GetRandomUnlockedAvatar() const;
};

} // namespace velmora

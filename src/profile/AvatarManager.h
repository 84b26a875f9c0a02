#pragma once

#include "engine/core/OrderedMap.h"
#include "engine/core/Ptr.h"

#include <string>
#include <vector>

namespace velmora {

class Avatar;
class AvatarOption;
class DefaultAvatar;

/// Knows the avatars of the content: those a player may choose, in the order offered, and every key that another
/// player's avatar may name.
class AvatarManager {
public:
    static AvatarManager& Instance();

    AvatarManager();

    const Ptr<DefaultAvatar>& GetDefaultAvatar() const { return _defaultAvatar; }
    /// The avatars that the player is offered: those of every player, then those of the rooms in their order, a won
    /// avatar of the player's own second.
    const std::vector<Ptr<AvatarOption>>& Options();
    /// Every known avatar by key, "default" included, in the order in which they were met.
    const OrderedMap<std::string, Ptr<Avatar>>& AvatarMap();
    /// Forgets both, so that the next use reads the content and the player's rooms again.
    void ResetCache();

    /// A copy of the avatar under that key, or of the default one, for an owner who last bought that season's pass.
    Ptr<Avatar> GetAvatar(std::string_view avatar, int latestPurchasedSeasonId);
    /// The avatar at that place of the map, counted round.
    Ptr<Avatar> GetAvatarByIndex(int index);
    /// The key of one of the player's unlocked avatars, at random; "default" when there is none.
    std::string GetRandomUnlockedAvatar();

private:
    void CreateOptions();

    Ptr<DefaultAvatar> _defaultAvatar;
    std::vector<Ptr<AvatarOption>> _options;
    OrderedMap<std::string, Ptr<Avatar>> _avatarMap;
};

} // namespace velmora

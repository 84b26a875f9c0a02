#pragma once

#include <string>

namespace velmora {

/// Knows the avatars that players may choose.
// TODO(profile): the avatars that rooms unlock, from the content's lists; every player has the starter set.
class AvatarManager {
public:
    static AvatarManager& Instance();

    /// The key of one of the avatars that every player has, at random.
    std::string GetRandomUnlockedAvatar() const;
};

} // namespace velmora

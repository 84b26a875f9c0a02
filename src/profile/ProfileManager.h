#pragma once

#include "engine/core/Ptr.h"

namespace velmora {

class ProfileMessage;

/// Looks after the player's name, avatar and public record.
// TODO(profile): a new profile's name and avatar, and the count of years played.
class ProfileManager {
public:
    static ProfileManager& Instance();

    Ptr<ProfileMessage> Profile();
    /// The player has chosen a name.
    bool IsNameSet();
    /// The player has chosen a name, or the game offers no way to choose one, so that nobody is held back for it.
    bool IsNameReady();
    void CalculateYearsPlayed();
};

} // namespace velmora

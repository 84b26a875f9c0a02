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
    void CalculateYearsPlayed();
};

} // namespace velmora

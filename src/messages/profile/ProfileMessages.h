#pragma once

#include "messages/base/ProtobufMessage.h"

namespace velmora {

/// The player's public profile.
class ProfileMessage : public ExtensibleProtobufMessage {
    RECORD(ProfileMessage);

    std::string name;
    std::string avatar;
    bool isNameSet = false;
    bool contestOptOut = false;
    /// The badges chosen for show; 0 is an empty place.
    std::vector<uint64_t> displayedMasteryBadges;
    std::vector<uint64_t> masteryBadges;
    int yearsPlayed = 0;
};

/// One avatar of the content.
class AvatarMessage : public ProtobufMessage {
    RECORD(AvatarMessage);

    /// The room that unlocks it; 0 when always available, -1 for a sweepstakes winner's own.
    int room = 0;
    std::string name;
    std::string revision;
};

/// The keys of the avatars that every player has from the start; the first is a new player's.
const std::vector<std::string>& StarterAvatars();

} // namespace velmora

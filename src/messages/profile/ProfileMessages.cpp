#include "messages/profile/ProfileMessages.h"

#include "messages/base/Fields.h"

namespace velmora {

RECORD_FIELDS(ProfileMessage) {
    PROTO(1, name);
    PROTO(2, avatar);
    PROTO(3, isNameSet);
    PROTO(4, contestOptOut);
    PROTO(6, displayedMasteryBadges);
    PROTO(7, masteryBadges);
    PROTO(8, yearsPlayed);
}

RECORD_FIELDS(AvatarMessage) {
    PROTO(1, room);
    PROTO(2, name);
    PROTO(3, revision);
}

} // namespace velmora

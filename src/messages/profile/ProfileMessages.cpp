/*
 * Ties the profile and avatar records to their serialized field numbers and supplies the fixed
 * list of starter avatar keys.
 */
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

// The list is built on the first call and lives until the program ends, so callers may keep the
// reference.
const std::vector<std::string>& StarterAvatars() {
    static const std::vector<std::string> avatars = {
        "avatar_01", "avatar_02", "avatar_03", "avatar_04", "avatar_05", "avatar_06",
        "avatar_07", "avatar_08", "avatar_09", "avatar_10", "avatar_11", "avatar_12",
    };
    return avatars;
}

RECORD_FIELDS(AvatarMessage) {
    PROTO(1, room);
    PROTO(2, name);
    PROTO(3, revision);
}

} // namespace velmora

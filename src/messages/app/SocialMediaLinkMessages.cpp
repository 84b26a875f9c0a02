/*
 * Maps the server's link offers and the player's own record of them to protobuf fields, with
 * cooldown rules and view counts paired by `id`.
 */
#include "messages/app/SocialMediaLinkMessages.h"

#include "messages/base/Fields.h"

namespace velmora {

RECORD_FIELDS(SocialMediaLinkCooldownMessage) {
    PROTO(1, id);
    PROTO(2, cooldown);
    PROTO(3, cap);
    // With a `sessionMod` of 3 and an offset of 1, session 5 qualifies, because 5 + 1 is a
    // multiple of 3.
    PROTO(4, sessionMod);
    PROTO(5, sessionModOffset);
}

RECORD_FIELDS(SocialMediaLinkMessage) {
    PROTO(1, id);
    PROTO(2, type);
    PROTO(3, url);
    PROTO(4, minLevel);
    PROTO(5, cooldowns);
    PROTO(6, rewards);
}

RECORD_FIELDS(UserSocialMediaLinkCooldown) {
    PROTO(1, id);
    PROTO(2, lastSeenTime);
    PROTO(3, viewCount);
}

RECORD_FIELDS(UserSocialMediaLinkMessage) {
    PROTO(1, clicked);
    PROTO(2, cooldowns);
}

} // namespace velmora

#pragma once

#include "messages/base/ProtobufMessage.h"
#include "messages/events/RewardMessages.h"

namespace velmora {

/// One rule for when a link's prompt may show again.
class SocialMediaLinkCooldownMessage : public ExtensibleProtobufMessage {
    RECORD(SocialMediaLinkCooldownMessage);

    int id = 0;
    /// Seconds since the last view.
    int cooldown = 0;
    /// Views after which this rule no longer lets the prompt show.
    int cap = 0;
    /// When above 0, the session id plus `sessionModOffset` must be a multiple of it.
    int sessionMod = 0;
    int sessionModOffset = 0;
};

/// A link that the server invites the player to follow, for a reward.
class SocialMediaLinkMessage : public ExtensibleProtobufMessage {
    RECORD(SocialMediaLinkMessage);

    int id = 0;
    int type = 0;
    std::string url;
    int minLevel = 0;
    std::vector<Ptr<SocialMediaLinkCooldownMessage>> cooldowns;
    std::vector<Ptr<RewardItemMessage>> rewards;
};

/// The player's views under the cooldown rule of the same id.
class UserSocialMediaLinkCooldown : public ExtensibleProtobufMessage {
    RECORD(UserSocialMediaLinkCooldown);

    int id = 0;
    int64_t lastSeenTime = 0;
    int viewCount = 0;
};

/// What the player has done with one link.
class UserSocialMediaLinkMessage : public ExtensibleProtobufMessage {
    RECORD(UserSocialMediaLinkMessage);

    bool clicked = false;
    std::vector<Ptr<UserSocialMediaLinkCooldown>> cooldowns;
};

} // namespace velmora

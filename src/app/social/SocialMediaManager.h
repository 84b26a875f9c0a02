#pragma once

#include "messages/app/SocialMediaLinkMessages.h"

namespace velmora {

/// Offers the server's links to the game's pages on social networks, each of which rewards the first visit.
class SocialMediaManager {
public:
    enum class SocialMediaType { None, Facebook, Instagram, Unknown };

    static SocialMediaManager& Instance();

    std::vector<Ptr<SocialMediaLinkMessage>> Links() const;
    /// The first valid link of that type.
    Ptr<SocialMediaLinkMessage> GetLink(SocialMediaType type) const;
    /// The player's record, made when there is none.
    UserSocialMediaLinkMessage& GetUserLink(const SocialMediaLinkMessage& link);

    bool ShowPopupsIfNeeded();
    /// Every rule that lets the link show counts a view.
    bool ReadyToShow(const Ptr<SocialMediaLinkMessage>& link);
    bool GrantRewardsIfNecessary(const Ptr<SocialMediaLinkMessage>& link);
};

bool IsValid(const Ptr<SocialMediaLinkMessage>& link);
/// Also true for a link that is not valid.
bool IsClicked(const Ptr<SocialMediaLinkMessage>& link);
void OpenURL(const Ptr<SocialMediaLinkMessage>& link);
void PresentDialog(const Ptr<SocialMediaLinkMessage>& link);
int Gems(const SocialMediaLinkMessage& link);

} // namespace velmora

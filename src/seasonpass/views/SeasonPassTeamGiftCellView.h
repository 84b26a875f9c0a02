#pragma once

#include "teams/views/ChatCellViews.h"

namespace velmora {

class Button;
class ChatSeasonPassGiftMessage;
class ThemedObject;

/// A season pass's gift in the team's chat: coins that the buyer shares, which a number of teammates may claim once
/// each; the buyer sees that they shared it.
class SeasonPassTeamGiftCellView : public ChatCellView {
    DESCRIBED(SeasonPassTeamGiftCellView, ChatCellView)
public:
    static constexpr char kTemplatePath[] = "events/seasonpass/SeasonPassTeamGiftCellView";
    static constexpr char kRewardTemplatePath[] = "events/seasonpass/FloatingTextIcon_SeasonPassTeamGiftReward";
    /// The error of a claim that came when every share was taken.
    static constexpr char kMaxClaimed[] = "maxClaimed";

    void Refresh() override;
    void HandleClaimTapped();
    void HandleHideTapped();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    /// The coins that the gift shares, as the player's economy counts them.
    int GiftCoins(const ChatSeasonPassGiftMessage& gift) const;
    void OnTeamGiftClaimed(int seasonId);

    Ref<ThemedObject> _themedObject;
    std::vector<Ref<FontController>> _nameTexts;
    Ref<FontController> _maxClaimersText;
    Ref<FontController> _maxedClaimedText;
    Ref<FontController> _userMaxClaimedText;
    Ref<FontController> _giftAmountText;
    Ref<GameObject> _userInfoContainer;
    Ref<GameObject> _teammateInfoContainer;
    Ref<GameObject> _teammateGiftContainerClaimed;
    Ref<GameObject> _teammateGiftContainerGiftAtMaxClaims;
    Ref<GameObject> _teammateGiftContainerUserAtMaxClaims;
    Ref<GameObject> _teammateGiftContainerCanClaim;
    Ref<Button> _claimButton;
};

} // namespace velmora

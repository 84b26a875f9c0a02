/*
 * Draws a season pass gift in the team chat and lets a teammate claim coins from it. `Refresh`
 * works out the look from `Message` alone: it hides all the state containers and then shows those
 * of the buyer or of a teammate, who may have claimed, may claim or has come too late.
 * `HandleClaimTapped` switches the button off, sends the claim, writes the answer into the gift
 * and refreshes again. The disabled button is the mark of a claim on its way, and both methods
 * respect it. While enabled, the cell also listens for claims of the season's other gifts.
 */
#include "seasonpass/views/SeasonPassTeamGiftCellView.h"

#include "app/dialogs/ToastManager.h"
#include "app/localization/LocalizationManager.h"
#include "core/collections/ServiceLocator.h"
#include "core/extensions/GameObjectExtensions.h"
#include "core/themes/ThemedObject.h"
#include "engine/canvas/widgets/Button.h"
#include "engine/scene/GameObject.h"
#include "messages/events/RewardMessages.h"
#include "messages/teams/ChatMessages.h"
#include "messages/teams/TeamMessages.h"
#include "rewards/Rewards.h"
#include "seasonpass/SeasonPassManager.h"
#include "seasonpass/SeasonPassTheme.h"
#include "teams/TeamRecords.h"
#include "teams/TeamsService.h"
#include "teams/chat/ChatEntries.h"
#include "teams/chat/ChatMessageKinds.h"
#include "ui/text/floating/FloatingTextViewControllers.h"
#include "ui/text/fonts/FontController.h"

namespace velmora {

namespace {

constexpr char kCoinIcon[] = "ui/icons/coin";

} // namespace

// The gift's raw amount is wrapped in a coin item so that `Coins` can work out the sum. The label
// and the floating text both come here, so they show the same number.
int SeasonPassTeamGiftCellView::GiftCoins(const ChatSeasonPassGiftMessage& gift) const {
    return Coins(RewardItemMessage(RewardItemMessage::CoinItemId, gift.coins));
}

// The same object and method are bound here and in `OnDisable`, so that the removal matches what
// was added; change the two together.
void SeasonPassTeamGiftCellView::OnEnable() {
    SeasonPassManager::OnTeamGiftClaimed() += Bind(this, &SeasonPassTeamGiftCellView::OnTeamGiftClaimed);
}

void SeasonPassTeamGiftCellView::OnDisable() {
    SeasonPassManager::OnTeamGiftClaimed() -= Bind(this, &SeasonPassTeamGiftCellView::OnTeamGiftClaimed);
}

// A claim of another gift of the season may use up the player's share of this one.
void SeasonPassTeamGiftCellView::OnTeamGiftClaimed(int seasonId) {
    // The cell may have no message yet, or one that carries no gift, and then the event is
    // ignored.
    const Ptr<ChatSeasonPassGiftMessage> gift = Message ? Message->SeasonPassGiftMessage() : nullptr;
    if (gift && gift->seasonID == seasonId) {
        Refresh();
    }
}

void SeasonPassTeamGiftCellView::Refresh() {
    const Ptr<ChatSeasonPassGiftMessage> gift = Message ? Message->SeasonPassGiftMessage() : nullptr;
    // While a claim is on its way the button is off and the cell is left as it is. Going on would
    // switch the button back on below and let the player send a second claim.
    if (!gift || (_claimButton && !_claimButton->Interactable())) {
        return;
    }
    ApplyThemeIfNotNull(_themedObject, SeasonPassThemes::GetTheme(gift->deluxe ? SeasonPassThemeType::DeluxeRewards
                                                                               : SeasonPassThemeType::PremiumRewards));
    RefreshAvatar();
    RefreshNames(_nameTexts, {}, {});
    // These texts are filled whichever state is shown, so the containers below can simply be
    // switched.
    SetTextIfNotNull(_maxClaimersText, Localize("SEASON_PASS_TEAM_GIFT_CELL_VIEW:STATUS_READY", gift->maxClaims));
    SetTextIfNotNull(_maxedClaimedText,
                     Localize("SEASON_PASS_TEAM_GIFT_CELL_VIEW:STATUS_ALL_CLAIMED", gift->maxClaims));
    SetTextIfNotNull(_userMaxClaimedText,
                     Localize("SEASON_PASS_TEAM_GIFT_CELL_VIEW:STATUS_MAX_CLAIMED", gift->maxPerUser));
    SetTextIfNotNull(_giftAmountText, Locate<LocalizationManager>().GetStringForNumber(GiftCoins(*gift)));
    // All states are cleared first, because the cell may have shown another one before: after a
    // claim the offer has to go when the claimed mark comes.
    for (const Ref<GameObject>& state : {_userInfoContainer, _teammateInfoContainer, _teammateGiftContainerClaimed,
                                         _teammateGiftContainerGiftAtMaxClaims, _teammateGiftContainerUserAtMaxClaims,
                                         _teammateGiftContainerCanClaim}) {
        SetActiveIfNotNull(state, false);
    }
    if (_claimButton) {
        _claimButton->SetInteractable(true);
    }
    // An id of 0 matches nobody, so a message without a sender is not taken for the player's own
    // while the player's id is 0 too.
    if (Message->userID != 0 && Message->userID == MyUserId()) {
        return SetActiveIfNotNull(_userInfoContainer, true);
    }
    SetActiveIfNotNull(_teammateInfoContainer, true);
    // The player's own claim is looked at first, so it shows even on a used-up gift. With 5
    // shares, a gift at 5 claims reads as claimed to those who took one and as used up to the
    // others; at 3 claims it is offered, or the player's own limit is shown.
    if (gift->claimedByMe) {
        SetActiveIfNotNull(_teammateGiftContainerClaimed, true);
    } else if (gift->claimCount < gift->maxClaims) {
        const bool claimable = SeasonPassManager::Instance().CanClaimTeamGift(*Message);
        SetActiveIfNotNull(claimable ? _teammateGiftContainerCanClaim : _teammateGiftContainerUserAtMaxClaims, true);
    } else {
        SetActiveIfNotNull(_teammateGiftContainerGiftAtMaxClaims, true);
    }
}

void SeasonPassTeamGiftCellView::HandleClaimTapped() {
    const Ptr<ChatSeasonPassGiftMessage> gift = Message ? Message->SeasonPassGiftMessage() : nullptr;
    // Without a button nothing is claimed, since its state is what keeps a second claim from being
    // sent.
    if (!gift || !_claimButton || !_claimButton->Interactable()) {
        return;
    }
    _claimButton->SetInteractable(false);
    // The team named by the message goes first, then the player's present team; 0 is sent when
    // there is neither.
    const Ptr<TeamProfileJson> team = Message->Team ? Message->Team : PlayerTeam::Team();
    // The answer comes later, when the cell may be gone or may show another message. `self` is
    // therefore tested in the answer, and `entry` and `gift` keep hold of what was tapped.
    const Ref<SeasonPassTeamGiftCellView> self = this;
    const Ptr<ChatMessage> entry = Message;
    SeasonPassManager::Instance().ClaimTeamGift(
        entry, team ? team->id : 0, [self, entry, gift](bool success, std::string error) {
            if (!self) {
                return;
            }
            if (success) {
                // Marked here so that the refresh at the end can show the claim at once.
                gift->claimedByMe = true;
                New<UISpaceFloatingTextViewController>(
                    kRewardTemplatePath, Vec3(0, 0, 0),
                    Concat("+", Locate<LocalizationManager>().GetStringForNumber(self->GiftCoins(*gift))),
                    std::string(kCoinIcon))
                    ->Present();
            } else if (error == kMaxClaimed) {
                // The answer says that others took the last shares, so the count is brought up to
                // the limit: 3 of 5 becomes 5 of 5, and the refresh shows the gift as used up
                // instead of offering it again.
                gift->claimCount = gift->maxClaims;
                ToastManager::PresentLocalizedWarning("SEASON_PASS_TEAM_GIFT_ERROR:TEAM_MAX_CLAIMED", gift->maxClaims);
            } else {
                // After any other error the gift is left unchanged, so the player can try again.
                ToastManager::PresentLocalizedWarning("GENERIC_ERROR:MESSAGE_SOMETHING_WRONG");
            }
            // The button has to be on before `Refresh`, which returns early while it is off.
            if (self->_claimButton) {
                self->_claimButton->SetInteractable(true);
            }
            self->Refresh();
        });
}

void SeasonPassTeamGiftCellView::HandleHideTapped() {
    if (Message) {
        Hide(*Message);
        GetGameObject()->SetActive(false);
    }
}

DESCRIBE(SeasonPassTeamGiftCellView) {
    OPTIONAL_FIELD(_themedObject);
    FIELD(_nameTexts);
    FIELD(_maxClaimersText);
    FIELD(_maxedClaimedText);
    FIELD(_userMaxClaimedText);
    FIELD(_giftAmountText);
    FIELD(_userInfoContainer);
    FIELD(_teammateInfoContainer);
    FIELD(_teammateGiftContainerClaimed);
    FIELD(_teammateGiftContainerGiftAtMaxClaims);
    FIELD(_teammateGiftContainerUserAtMaxClaims);
    FIELD(_teammateGiftContainerCanClaim);
    FIELD(_claimButton);
    HANDLER(HandleClaimTapped);
    HANDLER(HandleHideTapped);
}

// Both message types share one template and one check, and `Refresh` reads them in the same way,
// so a change to the cell changes both.
CONTRIBUTE(ChatMessageKinds, 200, "season-pass gifts",
           {.type = ChatMessageType::SeasonPassPremiumGift,
            .supported = &CanShowSeasonPassGift,
            .templatePath = SeasonPassTeamGiftCellView::kTemplatePath});
CONTRIBUTE(ChatMessageKinds, 201, "season-pass gifts, from season 48",
           {.type = ChatMessageType::SeasonPassGift,
            .supported = &CanShowSeasonPassGift,
            .templatePath = SeasonPassTeamGiftCellView::kTemplatePath});

} // namespace velmora

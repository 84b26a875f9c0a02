/*
 * Drives the card while its subject is a piece of furniture from a season pass. Choosing an entry
 * stores the pass and the piece's id in _seasonPass and _diyItemId, and the button and event
 * handlers work from that pair. Changes go back through Setup, which stores the pair again and
 * redraws the card, so no handler patches single widgets. A claim runs from the button through
 * CollectReward to the reward view, whose callback calls ReshowAsOwned and drops the pass.
 */
#include "app/App.h"
#include "app/content/AppContext.h"
#include "app/localization/LocalizationManager.h"
#include "config/player/AppUser.h"
#include "config/player/Tutorials.h"
#include "core/extensions/GameObjectExtensions.h"
#include "core/themes/ThemedObject.h"
#include "engine/canvas/widgets/Button.h"
#include "home/HomeController.h"
#include "hud/episodes/EpisodeView.h"
#include "lte/diy/DIYEpisodeCellView.h"
#include "lte/diy/DIYManager.h"
#include "lte/diy/DIYWorkshop.h"
#include "messages/content/DIYMessages.h"
#include "messages/content/ExpansionMessage.h"
#include "messages/events/RewardMessages.h"
#include "seasonpass/RewardedFurniture.h"
#include "seasonpass/SeasonPassManager.h"
#include "seasonpass/SeasonPassTheme.h"
#include "seasonpass/info/RewardedFurnitureInfoView.h"
#include "seasonpass/views/SeasonPassDIYCellView.h"
#include "seasonpass/views/SeasonPassGenericView.h"
#include "seasonpass/views/SeasonPassRewardView.h"
#include "services/time/TimeUtils.h"
#include "ui/text/fonts/FontController.h"

// The workshop card's section of the season pass's furniture: its entries in the row, what the main area shows for a
// piece the pass gives or the player owns, and the pass's four buttons.

namespace velmora {

namespace {

using RewardType = SeasonPassEvent::RewardType;

// Null entries are skipped and an empty list gives false.
bool CarriesPiece(const std::vector<Ptr<RewardItemMessage>>& items, int64_t diyItemId) {
    return std::ranges::any_of(items, [diyItemId](const auto& item) { return item && item->diyItemId == diyItemId; });
}

} // namespace

// Looks the reward up again on every call, so the answer follows the current pass and piece. It is
// empty when the card holds no pass, so callers test it before reading the index or type.
std::optional<SeasonPassEvent::DIYRewardInfo> DIYEpisodeCellView::RewardInfo() const {
    return _seasonPass ? SeasonPassEvent::GetDIYRewardInfo(*_seasonPass, _diyItemId) : std::nullopt;
}

bool DIYEpisodeCellView::CanClaim() const {
    if (!_seasonPass || !SeasonPassEvent::IsActive(*_seasonPass)) {
        return false;
    }
    const auto info = RewardInfo();
    return info && SeasonPassEvent::CanCollectReward(*_seasonPass, info->rewardIndex, info->rewardType);
}

void DIYEpisodeCellView::SetUpSeasonPass(const Ptr<SeasonPassEventMessage>& seasonPass) {
    if (!seasonPass) {
        return;
    }
    for (const SeasonPassEvent::DIYRewardInfo& info : SeasonPassEvent::GetAllDIYRewardInfo(*seasonPass, true, true)) {
        SetUpSeasonPassCell(info.diyItem, seasonPass);
    }
}

void DIYEpisodeCellView::SetUpSeasonPassCell(const Ptr<DIYItemMessage>& item,
                                             const Ptr<SeasonPassEventMessage>& seasonPassEvent) {
    if (!item) {
        return;
    }
    // The callbacks may run after this method has returned, so they hold the item, id and pass by
    // value, and the selection callback tests its Ref to the card before use.
    const Ref<DIYEpisodeCellView> self(this);
    const int64_t id = item->id;
    // The selected flag is worked out once, here: with _diyItemId at 7, the entry for piece 7 is
    // added as selected and the one for piece 5 is not. A later change of _diyItemId does not
    // alter a flag already passed.
    AddDIYCell(
        kSeasonPassCellPrefabName,
        [item, seasonPassEvent](const Ref<SelectableCellView>& view) {
            if (const Ref<SeasonPassDIYCellView> entry = view.As<SeasonPassDIYCellView>()) {
                entry->Configure(item, seasonPassEvent);
            }
        },
        [self, id, seasonPassEvent] {
            if (self) {
                self->SeasonPassSelected(id, seasonPassEvent);
            }
        },
        _diyItemId == id, id);
}

// Makes the given piece the card's subject. The event is cleared because ConfigureItem prefers a
// selected event to a pass. A piece that is not in the catalogue gives a null room, which leaves
// the name empty and the room pictures as they were.
void DIYEpisodeCellView::SeasonPassSelected(int64_t diyItemId, const Ptr<SeasonPassEventMessage>& seasonPassEvent) {
    _selectedDIY = nullptr;
    _seasonPass = seasonPassEvent;
    _diyItemId = diyItemId;
    const Ptr<DIYItemMessage> item = DIYManager::CatalogueItem(diyItemId);
    Setup(_view, item ? RewardedFurniture::Expansion(*item) : nullptr, nullptr, 1, 0, seasonPassEvent, diyItemId);
    // Has to follow Setup, which loads no pictures itself but stores the room that LoadAssetBundle
    // reads.
    LoadAssetBundle();
    RefreshDIYs(true);
    PopulateRoomSelector();
}

void DIYEpisodeCellView::ShowOwnedState() {
    SetActiveIfNotNull(_seasonPassOwnedContainer, true);
    SetActiveIfNotNull(_placeTextObject, true);
    SetObjectActiveIfNotNull(_placeButton, true);
}

void DIYEpisodeCellView::ConfigureDIYItemMessage() {
    SetActiveIfNotNull(_premiumLabelContainer, true);
    SetActiveIfNotNull(_restoreTextObject, false);
    SetActiveIfNotNull(_placeTextObject, false);
    SetObjectActiveIfNotNull(_enterButton, false);
    SetObjectActiveIfNotNull(_placeButton, false);
    ShowOwnedState();
}

// Chooses one state from the pass, the reward and the clock; the first matching branch wins, so
// their order carries meaning. The caller must make sure _seasonPass is set, as it is dereferenced
// without a test. The place text and button are hidden first and come back only through
// ShowOwnedState.
void DIYEpisodeCellView::ConfigureItemSeasonPass() {
    SetActiveIfNotNull(_premiumLabelContainer, true);
    SetActiveIfNotNull(_restoreTextObject, false);
    SetActiveIfNotNull(_placeTextObject, false);
    SetObjectActiveIfNotNull(_enterButton, false);
    SetObjectActiveIfNotNull(_placeButton, false);
    SeasonPassEventMessage& pass = *_seasonPass;
    const auto info = RewardInfo();
    const Ptr<DIYItemMessage> item = DIYItem();
    const std::string name = item ? RewardedFurniture::Name(*item) : std::string();
    const bool active = SeasonPassEvent::IsActive(pass);
    // Tested before the claim check, so a premium piece on an unbought pass shows the activate
    // button whatever CanCollectReward would say. For a piece that needs 1200 points, the text
    // gets 1200 and the piece's name.
    if (active && info && info->rewardType == RewardType::Premium && !SeasonPassEvent::Purchased(pass)) {
        for (const Ref<GameObject>& shown :
             {_seasonPassActiveLockedContainer, _earnTextContainer, _seasonPassActivateButtonContainer}) {
            SetActiveIfNotNull(shown, true);
        }
        SetTextIfNotNull(_seasonPassActiveLockedBodyText,
                         Localize(SeasonPassEvent::IsDeluxe(pass) ? "SEASON_PASS:EPISODE:INELIGIBLE_BODY_DELUXE"
                                                                  : "SEASON_PASS:EPISODE:INELIGIBLE_BODY",
                                  info->pointsRequired, name));
    } else if (active && info && SeasonPassEvent::CanCollectReward(pass, info->rewardIndex, info->rewardType)) {
        for (const Ref<GameObject>& shown :
             {_seasonPassActiveCanClaimContainer, _claimTextContainer, _seasonPassClaimButtonContainer}) {
            SetActiveIfNotNull(shown, true);
        }
        SetTextIfNotNull(_seasonPassActiveClaimBodyText, Localize("SEASON_PASS:EPISODE:READY_BODY", name));
    } else if (active && info && SeasonPassEvent::HasCollectedReward(pass, info->rewardIndex, info->rewardType)) {
        ShowOwnedState();
    } else if (active) {
        // An active pass also lands here when no reward was found for the piece; the text then
        // gets 0 points. This is the one branch that starts the end timer, which redraws the card
        // once the season's end has passed.
        for (const Ref<GameObject>& shown :
             {_seasonPassActiveCannotClaimContainer, _earnTextContainer, _seasonPassPlayButtonContainer}) {
            SetActiveIfNotNull(shown, true);
        }
        SetTextIfNotNull(_seasonPassActiveCannotClaimBodyText,
                         Localize("SEASON_PASS:EPISODE:ACTIVE_BODY", info ? info->pointsRequired : 0, name));
        StartEventEndTimer();
    } else if (SeasonPassEvent::IsExpired(pass)) {
        SetActiveIfNotNull(_seasonPassExpiredContainer, true);
        SetActiveIfNotNull(_earnTextContainer, true);
        SetTextIfNotNull(_seasonPassExpiredBodyText,
                         Localize("SEASON_PASS:EPISODE:EXPIRED_BODY", SeasonPassEvent::Name(pass)));
    } else if (TimeUtils::ServerTimeNow() < SeasonPassEvent::StartTime(pass)) {
        // The countdown takes the place of the info block, and its completion runs ConfigureItem
        // again to pick the next state.
        SetActiveIfNotNull(_info, false);
        SetActiveIfNotNull(_countdown, true);
        SetActiveIfNotNull(_newBanner, true);
        ShowComingSoonCountdown(SeasonPassEvent::StartTime(pass), true);
    } else {
        ShowOwnedState();
    }
    ApplyThemeIfNotNull(_seasonPassThemedObject, SeasonPassThemes::GetTheme(SeasonPassEvent::IsDeluxe(pass)
                                                                                ? SeasonPassThemeType::DeluxeSeason
                                                                                : SeasonPassThemeType::PremiumSeason));
}

void DIYEpisodeCellView::PressedSeasonPassInfoButton() {
    if (!_seasonPass || !SeasonPassEvent::IsActive(*_seasonPass)) {
        return;
    }
    // The dialog's button is pressed later, so its callback keeps its own pointer to the pass;
    // _seasonPass may have been replaced by then.
    const Ptr<SeasonPassEventMessage> pass = _seasonPass;
    SeasonPassGenericView::Present(
        SeasonPassGenericView::ViewType::Info, pass,
        [pass] { SeasonPassManager::Instance().PresentSeasonPassView(pass, false, true, false); },
        Localize("SEASON_PASS_INFO_DIALOG:BUTTON_GO_TO"), {}, true);
}

void DIYEpisodeCellView::PressedSeasonPassActivateButton() {
    if (_seasonPass && SeasonPassEvent::IsActive(*_seasonPass)) {
        SeasonPassManager::Instance().PresentSeasonPassPremiumInfoView(_seasonPass, "studio", {});
    }
}

void DIYEpisodeCellView::PressedSeasonPassPlayButton() {
    if (!_seasonPass || !SeasonPassEvent::IsActive(*_seasonPass)) {
        return;
    }
    // No member of the card is read after this call, so starting play does not depend on the card
    // outliving the close.
    if (_view) {
        _view->OnCloseButtonPressed();
    }
    if (const Ref<HomeController> home = HomeController::Instance()) {
        home->PlayButtonPressed();
    }
}

// The reward is collected before the reward view opens, so that view presents items already
// collected and its callback only has to redraw the card.
void DIYEpisodeCellView::PressedSeasonPassClaimButton() {
    if (!_seasonPass || !SeasonPassEvent::IsActive(*_seasonPass) || !SeasonPassEvent::UserEvent(*_seasonPass)) {
        return;
    }
    const auto info = RewardInfo();
    // The reward must still match the piece on show and still be claimable, whatever the button
    // looked like when it was pressed.
    if (!info || !info->diyItem || info->diyItem->id != _diyItemId ||
        !SeasonPassEvent::CanCollectReward(*_seasonPass, info->rewardIndex, info->rewardType)) {
        return;
    }
    const auto items = SeasonPassEvent::CollectReward(*_seasonPass, info->rewardIndex, info->rewardType);
    if (!items || items->empty() || !CarriesPiece(*items, _diyItemId)) {
        return;
    }
    const Ref<DIYEpisodeCellView> self(this);
    SeasonPassRewardView::Present(
        SeasonPassRewardView::ViewType::DIYReward, *items,
        [self](SeasonPassEvent::PurchaseType) {
            if (self) {
                self->ReshowAsOwned();
            }
        },
        SeasonPassEvent::PurchaseType::None);
}

/// After a claim the card forgets the pass: the piece is the player's to place, and the room loads it.
void DIYEpisodeCellView::ReshowAsOwned() {
    const int64_t id = _diyItemId;
    const Ptr<DIYItemMessage> item = DIYItem();
    // The null pass is what clears _seasonPass. The id is passed again, so the same piece stays on
    // the card.
    Setup(_view, item ? RewardedFurniture::Expansion(*item) : nullptr, nullptr, 1, 0, nullptr, id);
    RefreshDIYs(true);
    PopulateRoomSelector();
    if (const Ref<HomeController> home = HomeController::Instance()) {
        home->SwitchToExpansion(App::User().ActiveExpansionID(), true, nullptr, false, {}, true);
    }
    // Until this tutorial is completed, a claim also opens the info view and, from its callback,
    // the tutorial. The callback captures the episode view and the name, not the card, so it does
    // not depend on what the card shows by then.
    if (!App::User().IsTutorialCompleted(Tutorials::SeasonPassFurnitureCollect)) {
        const Ref<EpisodeView> view = _view;
        const std::string name = item ? RewardedFurniture::Name(*item) : std::string();
        RewardedFurnitureInfoView::Present(id, false, [view, name] {
            if (view) {
                DIYWorkshop::ShowSeasonPassFurnitureCollectTutorial(*view, name);
            }
        });
    }
}

// Redraws when the pass that was bought is of the season on the card. Seasons are compared by id,
// not by pointer, so another message object for the same season still matches.
void DIYEpisodeCellView::HandleSeasonPassPurchased(Ptr<SeasonPassEventMessage> seasonPassEvent,
                                                   SeasonPassEvent::PurchaseType /*purchaseType*/) {
    if (!seasonPassEvent || !_seasonPass ||
        SeasonPassEvent::SeasonId(*seasonPassEvent) != SeasonPassEvent::SeasonId(*_seasonPass)) {
        return;
    }
    const Ptr<DIYItemMessage> item = DIYItem();
    Setup(_view, item ? RewardedFurniture::Expansion(*item) : nullptr, nullptr, 1, 0, _seasonPass, _diyItemId);
    RefreshDIYs(true);
}

// Redraws only when the collected items include the piece on show: with piece 7 on the card,
// collecting piece 5 of the same season changes nothing here. The pass is kept, unlike in
// ReshowAsOwned.
void DIYEpisodeCellView::HandleSeasonPassRewardCollected(Ptr<SeasonPassEventMessage> seasonPassEvent, int /*index*/,
                                                         SeasonPassEvent::RewardType /*rewardType*/,
                                                         std::vector<Ptr<RewardItemMessage>> rewardItems) {
    if (!seasonPassEvent || !_seasonPass ||
        SeasonPassEvent::SeasonId(*seasonPassEvent) != SeasonPassEvent::SeasonId(*_seasonPass) ||
        !CarriesPiece(rewardItems, _diyItemId)) {
        return;
    }
    const Ptr<DIYItemMessage> item = DIYItem();
    Setup(_view, item ? RewardedFurniture::Expansion(*item) : nullptr, nullptr, 1, 0, _seasonPass, _diyItemId);
    RefreshDIYs(true);
}

} // namespace velmora

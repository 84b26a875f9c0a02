/*
 * Places season furniture in the workshop card's row and lets the player act on the piece the card
 * shows. Pieces enter the row through AddPiece, whether they come from a season or are already
 * owned. Selecting one gives the card its room, season and id, and Show reads that state back to
 * decide which containers to light. The button handlers also take the season from the card and go
 * on only while it is active. Purchase and collection signals set the same card up again, so the
 * card alone holds the current piece and season. Awake has to find that card first.
 */
#include "seasonpass/views/SeasonPassWorkshopPart.h"

#include "app/localization/LocalizationManager.h"
#include "config/player/CompletedTutorials.h"
#include "config/player/PlayerExpansions.h"
#include "config/player/Tutorials.h"
#include "core/collections/Contributions.h"
#include "core/extensions/GameObjectExtensions.h"
#include "core/themes/ThemedObject.h"
#include "engine/scene/GameObject.h"
#include "home/HomeController.h"
#include "home/HomeDialogs.h"
#include "home/diy/RewardedFurniture.h"
#include "hud/episodes/EpisodeCellView.h"
#include "hud/episodes/EpisodeView.h"
#include "lte/diy/WorkshopSeasons.h"
#include "messages/content/DIYMessages.h"
#include "messages/content/ExpansionMessage.h"
#include "messages/events/RewardMessages.h"
#include "seasonpass/SeasonPassGates.h"
#include "seasonpass/SeasonPassManager.h"
#include "seasonpass/SeasonPassTheme.h"
#include "seasonpass/info/RewardedFurnitureInfoView.h"
#include "seasonpass/views/SeasonPassDIYCellView.h"
#include "seasonpass/views/SeasonPassGenericView.h"
#include "seasonpass/views/SeasonPassRewardView.h"
#include "services/time/TimeUtils.h"
#include "store/shared/SelectableCellView.h"
#include "ui/collections/BasicItemViewControllers.h"
#include "ui/text/fonts/FontController.h"

namespace velmora {

namespace {

using RewardType = SeasonPassEvent::RewardType;

// Null entries are skipped, and an empty list gives false.
bool CarriesPiece(const std::vector<Ptr<RewardItemMessage>>& items, int64_t diyItemId) {
    return std::ranges::any_of(items, [diyItemId](const auto& item) { return item && item->diyItemId == diyItemId; });
}

// A null piece gives a null room, so callers can pass on the result of a catalogue lookup
// unchecked.
Ptr<ExpansionMessage> RoomOf(const Ptr<DIYItemMessage>& item) {
    return item ? RewardedFurniture::Expansion(*item) : nullptr;
}

// Empty when the card has no season or the season does not offer the card's piece; callers must
// test it before reading the reward index or type.
std::optional<SeasonPassEvent::DIYRewardInfo> RewardInfo(const WorkshopCard& card) {
    const Ptr<SeasonPassEventMessage>& season = card.SeasonPass();
    return season ? SeasonPassEvent::GetDIYRewardInfo(*season, card.DIYItemId()) : std::nullopt;
}

std::vector<Ptr<DIYItemMessage>> UnownedPieces(SeasonPassEventMessage& season) {
    std::vector<Ptr<DIYItemMessage>> pieces;
    for (const SeasonPassEvent::DIYRewardInfo& info : SeasonPassEvent::GetAllDIYRewardInfo(season, false, true)) {
        pieces.push_back(info.diyItem);
    }
    return pieces;
}

// Null both when the season features nothing and when the featured entry carries no piece.
Ptr<DIYItemMessage> FeaturedPiece(SeasonPassEventMessage& season) {
    const auto featured = SeasonPassEvent::GetFeaturedDIYRewardInfo(season, false);
    return featured ? featured->diyItem : nullptr;
}

/// The workshop's card of the list, which the list may have made anew while a dialog stood over it.
Ref<WorkshopCard> FirstCard(EpisodeView& list) {
    // Cells of other kinds fail the cast and are passed over; the first card in list order wins.
    for (const Ref<EpisodeCellView>& cell : list.Cells()) {
        if (const Ref<WorkshopCard> card = cell.As<WorkshopCard>()) {
            return card;
        }
    }
    return nullptr;
}

// The season's state is asked first, so a reward that was reached but not collected stops counting
// as claimable here once the season is no longer active.
bool CanClaim(SeasonPassEventMessage& season, int64_t diyItemId) {
    if (!SeasonPassEvent::IsActive(season)) {
        return false;
    }
    const auto info = SeasonPassEvent::GetDIYRewardInfo(season, diyItemId);
    return info && SeasonPassEvent::CanCollectReward(season, info->rewardIndex, info->rewardType);
}

} // namespace

// The season lookups are lambdas that ask the manager at each call, so no season is fixed at
// registration. Designated initializers must keep the order in which the struct declares its
// members; a new entry has to go in its declared place.
CONTRIBUTE(WorkshopSeasons, 100, "season pass",
           {.open = &SeasonPassGates::IsSeasonPass,
            .running = [] { return SeasonPassManager::Instance().GetActiveEvent(true); },
            .coming = [] { return SeasonPassManager::Instance().GetUpcomingEvent(true); },
            .last = [] { return SeasonPassManager::Instance().GetPreviousEvent(true); },
            .startTime = &SeasonPassEvent::StartTime,
            .endTime = &SeasonPassEvent::EndTime,
            .unownedPieces = &UnownedPieces,
            .featuredPiece = &FeaturedPiece,
            .canClaim = &CanClaim});

// The part must sit on the same object as the card. Signal handlers and most buttons test _card,
// but Reconfigure relies on its callers for that.
void SeasonPassWorkshopPart::Awake() {
    _card = GetComponent<WorkshopCard>();
}

void SeasonPassWorkshopPart::OnEnable() {
    SeasonPassManager::OnSeasonPassPurchased() += Bind(this, &SeasonPassWorkshopPart::HandleSeasonPassPurchased);
    SeasonPassManager::OnSeasonPassRewardCollected() +=
        Bind(this, &SeasonPassWorkshopPart::HandleSeasonPassRewardCollected);
}

// Each removal names the same object and method as its addition in OnEnable. A handler added there
// but not removed here would stay subscribed, and would be added again at the next enable.
void SeasonPassWorkshopPart::OnDisable() {
    SeasonPassManager::OnSeasonPassPurchased() -= Bind(this, &SeasonPassWorkshopPart::HandleSeasonPassPurchased);
    SeasonPassManager::OnSeasonPassRewardCollected() -=
        Bind(this, &SeasonPassWorkshopPart::HandleSeasonPassRewardCollected);
}

// Nothing is added to the row yet: the returned handler does that when it is run. It may run later
// than this call, so it checks both the part and the card first, and it keeps hold of the season
// it was made for.
WorkshopCardPart::SetupHandler
SeasonPassWorkshopPart::SeasonAt(WorkshopCard& card, const Ptr<SeasonPassEventMessage>& season, int64_t priority) {
    const Ref<SeasonPassWorkshopPart> self(this);
    const Ref<WorkshopCard> shown(&card);
    return {[self, shown, season] {
                if (self && shown) {
                    self->AddSeason(*shown, season);
                }
            },
            priority};
}

void SeasonPassWorkshopPart::AddRunning(WorkshopCard& card, std::vector<SetupHandler>& into) {
    if (const Ptr<SeasonPassEventMessage> season = SeasonPassManager::Instance().GetActiveEvent(true)) {
        // A running season is ordered by its end and a coming one by its start, both on the same
        // clock. With a season ending at 500 and the next starting at 900, the priorities are 500
        // and 900.
        into.push_back(SeasonAt(card, season, SeasonPassEvent::EndTime(*season)));
    }
}

void SeasonPassWorkshopPart::AddComing(WorkshopCard& card, std::vector<SetupHandler>& into) {
    // The next season's pieces stay out of the row until this tutorial is completed; the running
    // season's are not held back by it.
    if (!HasCompletedTutorial(Tutorials::SeasonPassHUDIcon)) {
        return;
    }
    if (const Ptr<SeasonPassEventMessage> season = SeasonPassManager::Instance().GetUpcomingEvent(true)) {
        into.push_back(SeasonAt(card, season, SeasonPassEvent::StartTime(*season)));
    }
}

// Added at once, with no handler or priority. When there is no previous season, AddSeason returns
// on the null.
void SeasonPassWorkshopPart::AddPast(WorkshopCard& card) {
    AddSeason(card, SeasonPassManager::Instance().GetPreviousEvent(true));
}

// Passing no season matters when the piece is selected: the card is then set up without one, Show
// returns false, and this part lights nothing.
void SeasonPassWorkshopPart::AddOwnedPiece(WorkshopCard& card, const Ptr<DIYItemMessage>& item) {
    AddPiece(card, item, nullptr);
}

Ptr<DIYItemMessage> SeasonPassWorkshopPart::StudioHintPiece() const {
    const Ptr<SeasonPassEventMessage> season = SeasonPassManager::Instance().GetActiveOrExpiredDialogNotSeenEvent(true);
    if (!season) {
        return nullptr;
    }
    // The first owned piece in the season's order is the hint; a season with none owned gives
    // null.
    for (const SeasonPassEvent::DIYRewardInfo& info : SeasonPassEvent::GetAllDIYRewardInfo(*season, true, false)) {
        if (info.diyItem && RewardedFurniture::Owned(*info.diyItem)) {
            return info.diyItem;
        }
    }
    return nullptr;
}

void SeasonPassWorkshopPart::AddSeason(WorkshopCard& card, const Ptr<SeasonPassEventMessage>& season) {
    if (!season) {
        return;
    }
    for (const SeasonPassEvent::DIYRewardInfo& info : SeasonPassEvent::GetAllDIYRewardInfo(*season, true, true)) {
        AddPiece(card, info.diyItem, season);
    }
}

// Both callbacks run after this method has returned, so they capture what they need: the first
// fills the cell's view, the second handles its selection. The season captured is the one the
// piece was added with, or null for an owned piece.
void SeasonPassWorkshopPart::AddPiece(WorkshopCard& card, const Ptr<DIYItemMessage>& item,
                                      const Ptr<SeasonPassEventMessage>& season) {
    if (!item) {
        return;
    }
    const Ref<SeasonPassWorkshopPart> self(this);
    const int64_t id = item->id;
    card.AddDIYCell(
        kCellPrefabName,
        [item, season](const Ref<SelectableCellView>& view) {
            // A view that is missing, or a prefab without this component, leaves the cell
            // unconfigured.
            if (const Ref<SeasonPassDIYCellView> entry = view ? view->GetComponent<SeasonPassDIYCellView>() : nullptr) {
                entry->Configure(item, season);
            }
        },
        [self, id, season] {
            if (self) {
                self->Selected(id, season);
            }
        },
        card.DIYItemId() == id, id);
}

void SeasonPassWorkshopPart::Selected(int64_t diyItemId, const Ptr<SeasonPassEventMessage>& season) {
    if (!_card) {
        return;
    }
    // The setup comes first because the calls after it name no piece and work on the card as it
    // stands.
    _card->SetUpGivenPiece(RoomOf(_card->CatalogueItem(diyItemId)), season, diyItemId);
    _card->LoadAssetBundle();
    _card->RefreshDIYs(true);
    _card->PopulateRoomSelector();
}

// Show only switches containers on, so this list has to cover each one it can light. A container
// added to Show but not here would stay visible when the card moves on to a piece in another
// state.
void SeasonPassWorkshopPart::Hide() {
    for (const Ref<GameObject>& hidden :
         {_earnTextContainer, _claimTextContainer, _seasonPassActivateButtonContainer, _seasonPassPlayButtonContainer,
          _seasonPassClaimButtonContainer, _seasonPassActiveCannotClaimContainer, _seasonPassActiveCanClaimContainer,
          _seasonPassActiveLockedContainer, _seasonPassExpiredContainer}) {
        SetActiveIfNotNull(hidden, false);
    }
}

void SeasonPassWorkshopPart::ShowTimeLeft(const std::string& text) {
    SetTextIfNotNull(_seasonPassActiveTimerText, text);
}

// False means the card has no season and nothing was touched; true means this part has drawn the
// piece. The states are tested in order and the first match wins, so moving a branch changes what
// the player sees.
bool SeasonPassWorkshopPart::Show(WorkshopCard& card) {
    if (!card.SeasonPass()) {
        return false;
    }
    card.ShowRewardedPiece();
    SeasonPassEventMessage& pass = *card.SeasonPass();
    const auto info = RewardInfo(card);
    const Ptr<DIYItemMessage> item = card.DIYItem();
    const std::string name = item ? RewardedFurniture::Name(*item) : std::string();
    const bool active = SeasonPassEvent::IsActive(pass);
    // The missing purchase is tested before the points. A premium reward needing 300 points still
    // shows as locked to a player with 500 who has not bought the pass.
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
        // A piece already collected shows as owned even while its season runs.
        card.ShowOwnedState();
    } else if (active) {
        // Whatever is left of an active season lands here: usually a reward whose points are not
        // yet reached, but also a piece the season does not list.
        for (const Ref<GameObject>& shown :
             {_seasonPassActiveCannotClaimContainer, _earnTextContainer, _seasonPassPlayButtonContainer}) {
            SetActiveIfNotNull(shown, true);
        }
        // Without reward info the text shows 0 points, which avoids reading an empty optional.
        SetTextIfNotNull(_seasonPassActiveCannotClaimBodyText,
                         Localize("SEASON_PASS:EPISODE:ACTIVE_BODY", info ? info->pointsRequired : 0, name));
        card.StartEventEndTimer();
    } else if (SeasonPassEvent::IsExpired(pass)) {
        SetActiveIfNotNull(_seasonPassExpiredContainer, true);
        SetActiveIfNotNull(_earnTextContainer, true);
        SetTextIfNotNull(_seasonPassExpiredBodyText,
                         Localize("SEASON_PASS:EPISODE:EXPIRED_BODY", SeasonPassEvent::Name(pass)));
    } else if (TimeUtils::ServerTimeNow() < SeasonPassEvent::StartTime(pass)) {
        card.ShowComingSoon(SeasonPassEvent::StartTime(pass));
    } else {
        // Reached when the season has started but is neither active nor expired.
        card.ShowOwnedState();
    }
    // The theme is applied in every state above, since each of them belongs to a season.
    ApplyThemeIfNotNull(_seasonPassThemedObject, SeasonPassThemes::GetTheme(SeasonPassEvent::IsDeluxe(pass)
                                                                                ? SeasonPassThemeType::DeluxeSeason
                                                                                : SeasonPassThemeType::PremiumSeason));
    return true;
}

// Null without a card, without a season, or when the season is not active, so a button pressed
// after the season ends does nothing. A non-null result also proves _card is set, which the play
// and claim handlers rely on when they use it unchecked.
Ptr<SeasonPassEventMessage> SeasonPassWorkshopPart::ActiveSeason() const {
    const Ptr<SeasonPassEventMessage> season = _card ? _card->SeasonPass() : nullptr;
    return season && SeasonPassEvent::IsActive(*season) ? season : nullptr;
}

void SeasonPassWorkshopPart::PressedSeasonPassInfoButton() {
    const Ptr<SeasonPassEventMessage> pass = ActiveSeason();
    if (!pass) {
        return;
    }
    // The callback holds the season itself, so it opens the pass that was explained even if the
    // card has since moved to another piece.
    SeasonPassGenericView::Present(
        SeasonPassGenericView::ViewType::Info, pass,
        [pass] { SeasonPassManager::Instance().PresentSeasonPassView(pass, false, true, false); },
        Localize("SEASON_PASS_INFO_DIALOG:BUTTON_GO_TO"), {}, true);
}

// The card is not touched here; a purchase of its season reaches it through
// HandleSeasonPassPurchased.
void SeasonPassWorkshopPart::PressedSeasonPassActivateButton() {
    if (const Ptr<SeasonPassEventMessage> pass = ActiveSeason()) {
        SeasonPassManager::Instance().PresentSeasonPassPremiumInfoView(pass, "studio", {});
    }
}

void SeasonPassWorkshopPart::PressedSeasonPassPlayButton() {
    if (!ActiveSeason()) {
        return;
    }
    // The episode view is closed before the home's play button is triggered; either step is
    // skipped if its object is absent.
    if (const Ref<EpisodeView> view = _card->View()) {
        view->OnCloseButtonPressed();
    }
    if (const Ref<HomeController> home = HomeController::Instance()) {
        home->Dialogs().PlayButtonPressed();
    }
}

void SeasonPassWorkshopPart::PressedSeasonPassClaimButton() {
    const Ptr<SeasonPassEventMessage> pass = ActiveSeason();
    if (!pass || !SeasonPassEvent::UserEvent(*pass)) {
        return;
    }
    const int64_t id = _card->DIYItemId();
    const auto info = RewardInfo(*_card);
    // The state is checked again at the press, because it may have changed since Show lit the
    // button. The reward must also be the very piece on the card.
    if (!info || !info->diyItem || info->diyItem->id != id ||
        !SeasonPassEvent::CanCollectReward(*pass, info->rewardIndex, info->rewardType)) {
        return;
    }
    // The reward is collected before the dialog opens, so the dialog shows what was actually
    // received. Without the card's piece among those items, neither the dialog nor ReshowAsOwned
    // follows.
    const auto items = SeasonPassEvent::CollectReward(*pass, info->rewardIndex, info->rewardType);
    if (!items || items->empty() || !CarriesPiece(*items, id)) {
        return;
    }
    const Ref<SeasonPassWorkshopPart> self(this);
    SeasonPassRewardView::Present(
        SeasonPassRewardView::ViewType::DIYReward, *items,
        [self](SeasonPassEvent::PurchaseType) {
            // The part may be gone by the time the dialog calls back.
            if (self) {
                self->ReshowAsOwned();
            }
        },
        SeasonPassEvent::PurchaseType::None);
}

/// After a claim the card forgets the pass: the piece is the player's to place, and the room loads it.
void SeasonPassWorkshopPart::ReshowAsOwned() {
    if (!_card) {
        return;
    }
    // Both are read before the setup below replaces the card's state; the piece is needed again
    // afterwards for its name.
    const int64_t id = _card->DIYItemId();
    const Ptr<DIYItemMessage> item = _card->DIYItem();
    // With the season null, ActiveSeason returns null, so the pass buttons go quiet, and later
    // purchase or collection signals no longer match this card.
    _card->SetUpGivenPiece(RoomOf(item), nullptr, id);
    _card->RefreshDIYs(true);
    _card->PopulateRoomSelector();
    if (const Ref<HomeController> home = HomeController::Instance()) {
        home->SwitchToExpansion(UserRooms().ActiveExpansionID(), true, nullptr, false, {}, true);
    }
    // Until this tutorial is completed, a claim also opens the furniture's info view, whose
    // callback starts the tutorial on the card.
    if (!HasCompletedTutorial(Tutorials::SeasonPassFurnitureCollect)) {
        const Ref<EpisodeView> view = _card->View();
        const std::string name = item ? RewardedFurniture::Name(*item) : std::string();
        // The closure keeps the list and the name, not the card, and looks the card up only when
        // it runs.
        RewardedFurnitureInfoView::Present(id, false, [view, name] {
            if (const Ref<WorkshopCard> card = view ? FirstCard(*view) : nullptr) {
                card->ShowSeasonPassFurnitureCollectTutorial(name);
            }
        });
    }
}

// Needs a card: both callers make sure of it by first finding a season on it. The piece and its
// room stay the same, so unlike Selected this neither loads the asset bundle nor refills the room
// selector.
void SeasonPassWorkshopPart::Reconfigure() {
    _card->SetUpGivenPiece(RoomOf(_card->DIYItem()), _card->SeasonPass(), _card->DIYItemId());
    _card->RefreshDIYs(true);
}

void SeasonPassWorkshopPart::HandleSeasonPassPurchased(Ptr<SeasonPassEventMessage> season,
                                                       SeasonPassEvent::PurchaseType /*purchaseType*/) {
    const Ptr<SeasonPassEventMessage> shown = _card ? _card->SeasonPass() : nullptr;
    // Seasons are matched by id, not by pointer, so two message objects for the same season count
    // as one.
    if (!season || !shown || SeasonPassEvent::SeasonId(*season) != SeasonPassEvent::SeasonId(*shown)) {
        return;
    }
    Reconfigure();
}

void SeasonPassWorkshopPart::HandleSeasonPassRewardCollected(Ptr<SeasonPassEventMessage> season, int /*index*/,
                                                             SeasonPassEvent::RewardType /*rewardType*/,
                                                             std::vector<Ptr<RewardItemMessage>> rewardItems) {
    const Ptr<SeasonPassEventMessage> shown = _card ? _card->SeasonPass() : nullptr;
    // Only a collection that includes the card's piece matters. If the card shows piece 42 and the
    // reward carried piece 17, nothing is redrawn. Reading _card in the last test is sound because
    // a non-null season has already proved it is set.
    if (!season || !shown || SeasonPassEvent::SeasonId(*season) != SeasonPassEvent::SeasonId(*shown) ||
        !CarriesPiece(rewardItems, _card->DIYItemId())) {
        return;
    }
    Reconfigure();
}

// The fields are optional and the code above reaches them through helpers that accept null, so a
// card laid out without some of them still works; a new field needs the same handling. _card is
// not listed because Awake finds it.
DESCRIBE(SeasonPassWorkshopPart) {
    OPTIONAL_FIELD(_earnTextContainer);
    OPTIONAL_FIELD(_claimTextContainer);
    OPTIONAL_FIELD(_seasonPassActivateButtonContainer);
    OPTIONAL_FIELD(_seasonPassPlayButtonContainer);
    OPTIONAL_FIELD(_seasonPassClaimButtonContainer);
    OPTIONAL_FIELD(_seasonPassActiveCannotClaimContainer);
    OPTIONAL_FIELD(_seasonPassActiveCanClaimContainer);
    OPTIONAL_FIELD(_seasonPassActiveLockedContainer);
    OPTIONAL_FIELD(_seasonPassExpiredContainer);
    OPTIONAL_FIELD(_seasonPassActiveTimerText);
    OPTIONAL_FIELD(_seasonPassActiveCannotClaimBodyText);
    OPTIONAL_FIELD(_seasonPassActiveClaimBodyText);
    OPTIONAL_FIELD(_seasonPassActiveLockedBodyText);
    OPTIONAL_FIELD(_seasonPassExpiredBodyText);
    OPTIONAL_FIELD(_seasonPassThemedObject);
    HANDLER(PressedSeasonPassInfoButton);
    HANDLER(PressedSeasonPassActivateButton);
    HANDLER(PressedSeasonPassPlayButton);
    HANDLER(PressedSeasonPassClaimButton);
}

} // namespace velmora

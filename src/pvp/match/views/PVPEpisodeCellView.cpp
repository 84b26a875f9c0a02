/*
 * Puts the single match card into the matches' tab and keeps it in step with PVPManager, which
 * holds the match, the event and the points; the card stores no copy of them. Fill makes the cell,
 * Setup ties it to the list and draws it through ConfigureItem, and while the card is enabled each
 * DataUpdated draws it again. The press handlers read the manager afresh, turn the press away if a
 * check fails, and then either enter the room through the list or leave the list for another
 * screen. The rewards and boards come back through ReopenMatchesTab.
 */
#include "pvp/match/views/PVPEpisodeCellView.h"

#include "app/backend/WebSocketManager.h"
#include "app/dialogs/ToastManager.h"
#include "app/localization/LocalizationManager.h"
#include "config/player/CompletedTutorials.h"
#include "config/player/PlayerExpansions.h"
#include "config/player/PlayerTutorials.h"
#include "config/player/Tutorials.h"
#include "core/collections/ServiceLocator.h"
#include "core/extensions/GameObjectExtensions.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/widgets/Button.h"
#include "engine/canvas/widgets/Slider.h"
#include "engine/core/Log.h"
#include "hud/HUDButtons.h"
#include "hud/HUDView.h"
#include "hud/episodes/EpisodeView.h"
#include "hud/menu/BottomMenuHudView.h"
#include "messages/content/ExpansionMessage.h"
#include "messages/events/RewardMessages.h"
#include "messages/pvp/PVPMessages.h"
#include "profile/ProfileAvatarView.h"
#include "pvp/match/PVPAPI.h"
#include "pvp/match/PVPManager.h"
#include "pvp/match/PVPTab.h"
#include "pvp/match/views/PVPLeaderboardView.h"
#include "pvp/match/views/PVPLeagueBadgeView.h"
#include "pvp/match/views/PVPRewardMeterView.h"
#include "services/time/TimeUtils.h"
#include "ui/dialogs/BasicDialogViewController.h"
#include "ui/dialogs/DialogUnderlay.h"
#include "ui/dialogs/MessageViewController.h"
#include "ui/images/ImageExtensions.h"
#include "ui/text/CountdownLabel.h"
#include "ui/text/fonts/FontController.h"

namespace velmora {

namespace {

constexpr char kMessageDialog[] = "events/pvp/PVPMessageDialog";
/// The card's height with its ribbon, as its template gives it.
constexpr float kCardHeight = 678;

/// Before the player's first match the card's rewards and boards have nothing to show yet: a press says so.
bool OpenedAMatch() {
    // This tutorial is completed in OnEnterButtonPressed, so the first enter press that gets past
    // its checks opens the rewards and boards; no match has to be finished first.
    if (HasCompletedTutorial(Tutorials::PVPEnterEpisode)) {
        return true;
    }
    ToastManager::PresentLocalizedInfo("PVP:OPENS_AFTER_FIRST_DUEL");
    return false;
}

// Not a plain query: when the service is disabled it also asks for a reconnect and shows a
// warning. Call it only in answer to a press, and after the cheaper checks, so that a press
// refused for another reason starts no reconnect.
bool ApiUp() {
    if (IPVPAPI::Instance().IsEnabled()) {
        return true;
    }
    Locate<WebSocketManager>().ReconnectIfNeeded(true);
    ToastManager::PresentLocalizedWarning("TEAM:NETWORK_ERROR");
    return false;
}

/// Back from a screen that the card opened: the list on the matches' tab, with the menu's tab chosen.
void ReopenMatchesTab() {
    // The callbacks that lead here run when another screen closes, so the home's HUD is looked up
    // at that moment rather than captured on the press. Without one there is no list to reopen.
    const Ref<HUDView> hud = HUDView::AtHome();
    if (!hud) {
        return;
    }
    hud->Buttons().ShowEpisodeView(0, kPVPTab, false);
    if (const Ref<BottomMenuHudView> menu = hud->BottomMenuHUD()) {
        menu->SetFeatureTabActive(kPVPTab);
    }
}

} // namespace

// Eligibility counts as well as the two tutorials, since an ineligible player sees the locked card
// and has no match to be pointed at.
bool PVPEpisodeCellView::EnterHintDue() {
    return HasCompletedTutorial(Tutorials::PVPIntro) && !HasCompletedTutorial(Tutorials::PVPEnterEpisode) &&
           PVPManager::Instance().IsEligible();
}

// Returns null and appends nothing when the template gives no cell of this type. Setup comes
// before Append, so the card is already selected, scaled and filled in when it joins the list.
Ref<EpisodeCellView> PVPEpisodeCellView::Fill(EpisodeView& list) {
    const Ref<PVPEpisodeCellView> cell = list.MakeCell(kTemplate).As<PVPEpisodeCellView>();
    if (!cell) {
        return nullptr;
    }
    cell->Setup(Ref<EpisodeView>(&list));
    list.Append(cell, "PVP");
    return cell;
}

// Measures within the current step only, not from zero. With thresholds 10, 25 and 50, 16 points
// give previous 10 and next 25, so (16 - 10) / (25 - 10) = 0.4.
float PVPEpisodeCellView::RewardProgress(int points) {
    const Ptr<PVPEventMessage> event = PVPManager::Instance().ActiveEvent();
    if (!event || event->rewards.empty()) {
        return 0;
    }
    int next = kNoNextReward;
    int previous = 0;
    // The walk stops at the first threshold above the points and takes the one before it as
    // reached, so it relies on the rewards being listed in rising order.
    for (const Ptr<PVPRewardMessage>& tier : event->rewards) {
        if (!IsValid(tier)) {
            continue;
        }
        const int threshold = tier->levelReward->level;
        // The comparison is strict: a player exactly on a threshold has reached it. With 25 points
        // and thresholds 10, 25 and 50, previous becomes 25, next 50, and the progress starts
        // again at 0.
        if (threshold > points) {
            next = threshold;
            break;
        }
        previous = threshold;
    }
    // Keeps the division below from a zero or negative span. It applies, for example, when the
    // last reward is at 1000 and reached: next stays at 999, previous is 1000, and the bar is
    // full.
    if (next <= previous) {
        return 1;
    }
    // Past the last reward the bar heads for 999: with 50 as the last threshold, 60 points give 10
    // / 949, about 0.01. The clamp catches points beyond 999 or below zero, and the casts keep the
    // division from being an integer one.
    return std::clamp(static_cast<float>(points - previous) / static_cast<float>(next - previous), 0.f, 1.f);
}

// A null list skips the selection and the scaling, but the card is still filled in.
void PVPEpisodeCellView::Setup(const Ref<EpisodeView>& view) {
    _view = view;
    if (_view) {
        _view->SetSelectedCell(this);
        // The card stands alone in its tab and is never resized, but a list lower than the card and its ribbon, as on
        // a screen on its side, draws it smaller.
        const auto* rect = dynamic_cast<const RectTransform*>(GetTransform());
        // The cast gives null if the transform is not a RectTransform, and the template's height
        // of 678 then stands in for the measured one.
        GetTransform()->SetLocalScale(Vec3(_view->FitScale(rect ? rect->GetRect().height : kCardHeight)));
    }
    ConfigureItem();
}

Ptr<ExpansionMessage> PVPEpisodeCellView::Expansion() const {
    return PVPManager::Instance().CurrentExpansion();
}

// Logs the attempt, with -1 for a null room, and changes nothing: Expansion asks the manager on
// each call, so there is no field to set.
void PVPEpisodeCellView::SetExpansion(const Ptr<ExpansionMessage>& expansion) {
    Log::Warning("PVP: Attempting to set expansion for PVPEpisodeCellView to {0}", expansion ? expansion->id : -1);
}

void PVPEpisodeCellView::SetEnterButtonText(const std::string& text) {
    SetTextIfNotNull(_enterButtonText, text);
}

void PVPEpisodeCellView::SetEnterButtonEnabled(bool enabled) {
    if (_enterButton) {
        _enterButton->SetInteractable(enabled);
    }
}

// Only subscribes; the first drawing comes from Setup.
void PVPEpisodeCellView::OnEnable() {
    PVPManager::DataUpdated() += Bind(this, &PVPEpisodeCellView::ConfigureItem);
}

// The handler is found again by an equal Bind, so the object and method here must match those in
// OnEnable. If they differ, the subscription outlives the enabled card.
void PVPEpisodeCellView::OnDisable() {
    PVPManager::DataUpdated() -= Bind(this, &PVPEpisodeCellView::ConfigureItem);
}

// Draws one of three outcomes: player not eligible, match running, or no match running. The first
// two return early. It runs again on each data update, so containers shown by an earlier outcome
// are switched off explicitly.
void PVPEpisodeCellView::ConfigureItem() {
    PVPManager& manager = PVPManager::Instance();
    if (_playerAvatarView) {
        _playerAvatarView->Configure(ProfileFocus::General);
    }
    // The boards have an eligibility of their own, and this is set ahead of the early return below
    // so that it also holds for a player who may not play yet.
    SetActiveIfNotNull(_leaderboardContainer, manager.IsEligibleForLeaderboards());
    SetActiveIfNotNull(_enterHint, EnterHintDue());
    // The rewards and the boards open once the player has first gone into a match's room: until then their buttons
    // stand greyed, rather than looking ready, and a press says when they open rather than doing nothing.
    const bool entered = HasCompletedTutorial(Tutorials::PVPEnterEpisode);
    // Greys the icons and labels inside each button as well as the button itself, and a later run
    // with the tutorial completed turns the colour back on. The buttons stay pressable, which is
    // what lets OpenedAMatch answer. A missing button gives an empty list.
    for (const Ref<Button>& button : {_rewardsButton, _leaderboardButton}) {
        for (const Ref<Graphic>& graphic :
             button ? button->GetComponentsInChildren<Graphic>() : std::vector<Ref<Graphic>>{}) {
            graphic->SetGrey(!entered);
        }
    }
    const bool eligible = manager.IsEligible();
    SetActiveIfNotNull(_avatarEligibleContainer, eligible);
    SetActiveIfNotNull(_avatarIneligibleContainer, !eligible);
    if (!eligible) {
        if (_playerIneligibleAvatarView) {
            _playerIneligibleAvatarView->Configure(ProfileFocus::General);
        }
        // The locked card shows the level needed and returns before the match, points or opponent
        // are read.
        SetActiveIfNotNull(_activeContainer, false);
        SetActiveIfNotNull(_inactiveIneligibleContainer, true);
        SetActiveIfNotNull(_inactiveComingSoonContainer, false);
        SetTextIfNotNull(_inactiveIneligibleText, Locate<LocalizationManager>().GetStringForKey(
                                                      "GENERIC_MESSAGE:UNLOCK_TEXT", PVPManager::kMinLevel));
        Log::Error("PVP Ineligible");
        return;
    }
    SetActiveIfNotNull(_inactiveIneligibleContainer, false);
    const Ptr<UserPVPMatchMessage> match = manager.CurrentMatch();
    const int64_t left = TimeRemaining(match);
    if (_timeRemainingText) {
        // With no time left to count, the label shows the full length of a match instead of zeros.
        // Both branches use the same formatter, so the text keeps its shape when a countdown
        // begins.
        if (left <= 0) {
            _timeRemainingText->SetStaticText(TimeUtils::FormatTwoDigitDHMSString(PVPManager::kMatchLength));
        } else {
            _timeRemainingText->SetupCountdown(
                left, [](int seconds) { return TimeUtils::FormatTwoDigitDHMSString(seconds); }, nullptr, nullptr);
        }
    }
    LoadSprite(_currencyImage, CurrencyImagePath(match));
    const int points = manager.Points();
    if (_playerLeagueBadge) {
        _playerLeagueBadge->Configure(points);
    }
    if (_playerProgressSlider) {
        const float progress = RewardProgress(points);
        // Set without notifying, so that drawing the card does not set off the slider's change
        // listeners.
        _playerProgressSlider->SetValueWithoutNotify(progress);
        // A bar with nothing in it reads as a part left blank: it shows once the player is on the way to a reward.
        _playerProgressSlider->GetGameObject()->SetActive(progress > 0);
    }
    const int unclaimed = manager.NumberOfUnclaimedRewards();
    SetActiveIfNotNull(_playerRewardBadgeContainer, unclaimed > 0);
    SetTextIfNotNull(_playerRewardBadgeText, Locate<LocalizationManager>().GetStringForNumber(unclaimed));
    // True when no event is running, or when the player's next match is not ready. It matters only
    // without a running match: the branch for a running one hides this container whatever the
    // value.
    const bool comingSoon = !IsActive(manager.ActiveEvent()) || !IsReadyForNextMatch(match);
    const Ptr<PVPOpponentMessage> opponent = GetOpponent(match);
    const Ptr<ExpansionMessage> room = Expansion();
    // "Keep going" is for a player on the way; one who has decorated nothing in the match's room is asked to start.
    const bool started = room && UserRooms().GetExpansionCellCount(room->id) > 0;
    // The three conditions exclude one another, so exactly one of these texts is chosen: running
    // and started, running and not started, or not running.
    SetActiveIfNotNull(_inProgressPairedText, IsActive(match) && started);
    SetActiveIfNotNull(_inProgressFirstText, IsActive(match) && !started);
    SetActiveIfNotNull(_inProgressUnpairedText, !IsActive(match));
    if (IsActive(match)) {
        SetActiveIfNotNull(_opponentUnknown, false);
        if (_opponentAvatarView && opponent) {
            _opponentAvatarView->GetGameObject()->SetActive(true);
            _opponentAvatarView->Configure(*opponent, ProfileFocus::General);
            // The opponent's profile shows in its limited form.
            _opponentAvatarView->Tapped = Bind(this, &PVPEpisodeCellView::OnOpponentAvatarPressed);
        }
        if (_opponentLeagueBadge) {
            _opponentLeagueBadge->Configure(opponent ? opponent->points : 0);
        }
        SetActiveIfNotNull(_inactiveComingSoonContainer, false);
        SetActiveIfNotNull(_activeContainer, true);
        // A running match shows either the in-progress part or the finished one. A missing room
        // counts as not finished.
        const bool done = room && UserRooms().IsExpansionDone(room->id);
        SetActiveIfNotNull(_activeInProgressContainer, !done);
        SetActiveIfNotNull(_activeAllCellsCompleteContainer, done);
        return;
    }
    SetActiveIfNotNull(_opponentUnknown, true);
    if (_opponentAvatarView) {
        _opponentAvatarView->GetGameObject()->SetActive(false);
    }
    if (_opponentLeagueBadge) {
        _opponentLeagueBadge->GetGameObject()->SetActive(false);
    }
    // A player who is ready to be paired sees the same in-progress container as one in a match;
    // the unpaired text chosen above tells the two apart.
    SetActiveIfNotNull(_activeContainer, !comingSoon);
    SetActiveIfNotNull(_activeInProgressContainer, !comingSoon);
    SetActiveIfNotNull(_activeAllCellsCompleteContainer, false);
    SetActiveIfNotNull(_inactiveComingSoonContainer, comingSoon);
}

void PVPEpisodeCellView::LeaveList() {
    if (_view) {
        _view->TappedExit(true);
    }
}

// The order of the checks matters: a press stopped by the connection, by an unsupported match or
// by a match out of time returns before the tutorial is completed, so it does not count as the
// first entry. Having no match yet is no obstacle.
void PVPEpisodeCellView::OnEnterButtonPressed() {
    if (!ApiUp()) {
        return;
    }
    PVPManager& manager = PVPManager::Instance();
    const Ptr<UserPVPMatchMessage> match = manager.CurrentMatch();
    if (match && !IsSupported(match)) {
        const LocalizationManager& localization = Locate<LocalizationManager>();
        MessageViewController::Present({.header = localization.GetStringForKey("UPGRADE:DEVICE_NOT_SUPPORT_HEADER"),
                                        .message = localization.GetStringForKey("UPGRADE:DEVICE_NOT_SUPPORT_BODY"),
                                        .prefabName = kMessageDialog,
                                        .confirmPositive = Bind(this, [this] { LeaveList(); })});
        return;
    }
    // A match can still be marked active when its clock has run out, so both are asked.
    if (IsActive(match) && TimeRemaining(match) <= 0) {
        // The home's dialogs end the match once the list has gone.
        LeaveList();
        return;
    }
    if (!HasCompletedTutorial(Tutorials::PVPEnterEpisode)) {
        UserTutorials().Complete(Tutorials::PVPEnterEpisode);
    }
    // Hides the hint at once rather than waiting for the next data update to run ConfigureItem.
    SetActiveIfNotNull(_enterHint, false);
    if (_view) {
        _view->EnterPressed(this, nullptr, nullptr);
    }
}

// Opens the reward meter. It needs a first entry but, unlike the boards, no working connection.
// The list is left and the HUD sent back before the meter is presented.
void PVPEpisodeCellView::OnInfoButtonPressed() {
    if (!OpenedAMatch()) {
        return;
    }
    LeaveList();
    if (const Ref<HUDView> hud = HUDView::AtHome()) {
        hud->SendToBackground();
    }
    DialogUnderlay::HideImmediately();
    PVPRewardMeterView::Present(
        0, false,
        [](Ref<PVPRewardMeterView> meter) {
            // If the meter closed because it led on to the leaderboard, the list stays shut, so
            // that it does not open along with the board. A null meter counts as a plain close.
            if (!meter || !meter->ShowingLeaderboard) {
                DialogUnderlay::HideImmediately();
                ReopenMatchesTab();
            }
        },
        false);
}

void PVPEpisodeCellView::OnLeaderboardButtonPressed() {
    PVPManager& manager = PVPManager::Instance();
    // Evaluated left to right: the first check explains itself with a toast, the second refuses
    // silently, and ApiUp comes last because it can start a reconnect.
    if (!OpenedAMatch() || !manager.IsEligibleForLeaderboards() || !ApiUp()) {
        return;
    }
    LeaveList();
    if (const Ref<HUDView> hud = HUDView::AtHome()) {
        hud->SendToBackground();
    }
    DialogUnderlay::HideImmediately();
    PVPLeaderboardView::Present([] {
        DialogUnderlay::HideImmediately();
        ReopenMatchesTab();
    });
}

void PVPEpisodeCellView::OnOpponentAvatarPressed() {
    PVPManager::Instance().OnOpponentAvatarPressed();
}

// The dialog that the controller hands to its callback is dropped, so callers need only an action
// without arguments.
void PVPInfoDialog::Present(Action<> onViewDismiss) {
    BasicDialogViewController<PVPInfoDialog>::Present(
        kTemplate, {}, [onViewDismiss](Ref<PVPInfoDialog>) { onViewDismiss.InvokeIfSet(); });
}

void PVPInfoDialog::OnOKButtonPressed() {
    DialogUtil::FadeOutAndHide(this);
}

// The names tie the template's parts to the members. The code above tests each of these members
// for null before using it, optional or not, and a new one needs the same care.
DESCRIBE(PVPEpisodeCellView) {
    FIELD(_enterButton);
    OPTIONAL_FIELD(_rewardsButton);
    OPTIONAL_FIELD(_leaderboardButton);
    FIELD(_enterButtonText);
    FIELD(_timeRemainingText);
    OPTIONAL_FIELD(_leaderboardContainer);
    OPTIONAL_FIELD(_enterHint);
    OPTIONAL_FIELD(_currencyImage);
    FIELD(_inactiveIneligibleContainer);
    FIELD(_inactiveComingSoonContainer);
    FIELD(_activeContainer);
    FIELD(_activeInProgressContainer);
    OPTIONAL_FIELD(_inProgressPairedText);
    OPTIONAL_FIELD(_inProgressFirstText);
    OPTIONAL_FIELD(_inProgressUnpairedText);
    FIELD(_activeAllCellsCompleteContainer);
    FIELD(_inactiveIneligibleText);
    OPTIONAL_FIELD(_avatarEligibleContainer);
    OPTIONAL_FIELD(_avatarIneligibleContainer);
    OPTIONAL_FIELD(_playerIneligibleAvatarView);
    FIELD(_playerAvatarView);
    OPTIONAL_FIELD(_playerLeagueBadge);
    OPTIONAL_FIELD(_playerProgressSlider);
    OPTIONAL_FIELD(_playerRewardBadgeContainer);
    OPTIONAL_FIELD(_playerRewardBadgeText);
    FIELD(_opponentAvatarView);
    OPTIONAL_FIELD(_opponentLeagueBadge);
    FIELD(_opponentUnknown);
    HANDLER(OnEnterButtonPressed);
    HANDLER(OnInfoButtonPressed);
    HANDLER(OnLeaderboardButtonPressed);
    HANDLER(OnOpponentAvatarPressed);
}

DESCRIBE(PVPInfoDialog) {
    HANDLER(OnOKButtonPressed);
}

} // namespace velmora

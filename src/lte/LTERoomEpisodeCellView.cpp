/*
 * Draws an event room's card in the list of episodes and keeps it current as time passes. Setup
 * stores the view, event, part and room, and ConfigureItem then picks one state: done, locked, not
 * started, ended or running. The not-started and running states start a one-second routine, held
 * in _timer, that rewrites the time left and, once the start or end has passed, has ConfigureItem
 * run again. Entering records the room and event as the player's before the base class goes on. A
 * second, smaller card counts down to the next unlock weekend.
 */
#include "lte/LTERoomEpisodeCellView.h"

#include "app/App.h"
#include "app/localization/LocalizationManager.h"
#include "config/game/AppConfig.h"
#include "config/player/CompletedTutorials.h"
#include "config/player/PlayerExpansions.h"
#include "config/player/PlayerTutorials.h"
#include "config/player/Tutorials.h"
#include "core/extensions/GameObjectExtensions.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/layout/LayoutElement.h"
#include "engine/canvas/widgets/Button.h"
#include "engine/canvas/widgets/Slider.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/text/Unicode.h"
#include "home/rooms/RoomQueries.h"
#include "hud/HUDTutorialGuide.h"
#include "hud/episodes/EpisodeView.h"
#include "lte/LTE.h"
#include "lte/LTEEventDialogs.h"
#include "lte/LTEManager.h"
#include "lte/LTEUnlockManager.h"
#include "lte/PlayerLTE.h"
#include "messages/content/ExpansionMessage.h"
#include "messages/lte/LTEMessages.h"
#include "services/time/TimeUtils.h"
#include "sweepstakes/SweepstakesGates.h"
#include "ui/images/ImageExtensions.h"
#include "ui/text/CountdownLabel.h"
#include "ui/text/fonts/FontController.h"

namespace velmora {

namespace {

constexpr char kDropDescription[] = "LTE_DROP:DEFAULT_ROOM_DESCRIPTION";
constexpr char kExpired[] = "LTE:COUPONS_EXPIRED";
constexpr char kDropExpired[] = "LTE_DROP:COUPONS_EXPIRED";

std::string StartsIn(int64_t seconds) {
    return Format("{0} {1}", Localize("LTE:STARTS_IN"), TimeUtils::FormatTwoDigitDHMSString(seconds));
}

// Both the gate and the room must agree. A winner room with the gate shut is handled in
// LoadAssetBundle, which hides its character.
bool IsSweepstakesRoom(const Ptr<ExpansionMessage>& room) {
    return SweepstakesGates::IsSweepstakes() && SweepstakesGates::IsWinnerRoom(room);
}

} // namespace

void LTERoomEpisodeCellView::Setup(const Ref<EpisodeView>& view, const Ptr<ExpansionMessage>& expansion,
                                   const Ptr<LTE>& lte, int part, int64_t /*previousDIYPlacementExpansionId*/) {
    _view = view;
    _lte = lte;
    // A part number means something only within an event, so a card without one holds 0 whatever
    // the caller passed.
    _part = lte ? part : 0;
    _expansion = expansion;
    _layout = GetComponent<LayoutElement>();
    ConfigureItem();
    if (_expansion && _view && _expansion->id == _view->DefaultEpisodeID) {
        PlayCompletedAnimation();
    }
    RefreshItemOnScroll();
}

std::string LTERoomEpisodeCellView::ExpansionDescription() const {
    if (_lte && _lte->IsDropCurrency()) {
        return Localize(kDropDescription);
    }
    return RegularEpisodeCellView::ExpansionDescription();
}

// Safe to run repeatedly on the same card: it first hides the objects that mark a state, then the
// chosen Show method turns on its own. The order of the tests matters, as the first that holds
// decides the card.
void LTERoomEpisodeCellView::ConfigureItem() {
    // Stopped before anything else, so that a card set up again never has two countdowns writing
    // to it, and one left without a room has none.
    _timer.Stop();
    if (!_expansion) {
        return;
    }
    ShowLocation();
    _cachedName = ExpansionName();
    if (App::Config().IsRoomsBuild()) {
        _cachedName += RoomsBuildSuffix(*_expansion);
    }
    SetShownText(_descriptionText, ExpansionDescription());

    SetActiveIfNotNull(_info, true);
    SetObjectActiveIfNotNull(_descriptionText, true);
    for (const Ref<GameObject>& hidden : {_completed, _expired, _locked, _expiryTimer, _countdown, _newTag,
                                          _expired1Part, _unlockedContainer, _checkmark1Part}) {
        SetActiveIfNotNull(hidden, false);
    }
    ShowFirstPartOnly();
    SetActiveIfNotNull(_sweepstakesContainer, IsSweepstakesRoom(_expansion));
    if (_roomCompleteImage) {
        ShowRoomImages(true);
    }

    const int64_t now = TimeUtils::ServerTimeNow();
    // A finished room comes before any check of the event or the clock, so it shows as done even
    // when its event has ended or it has no event at all.
    if (UserRooms().IsExpansionDone(_expansion->id)) {
        ShowDone();
    } else if (!_lte) {
        SetActiveIfNotNull(_locked, true);
    } else if (now < _lte->startTime) {
        // The start second itself already counts as running, and the end second as ended. With a
        // start of 100 and an end of 200, the card waits at 99, runs from 100 to 199 and has ended
        // at 200.
        ShowNotStarted();
    } else if (_lte->endTime - now < 1) {
        ShowEnded();
    } else {
        ShowRunning();
    }

    // The name is written only now because ShowRunning may have added the part count to
    // _cachedName.
    SetShownText(_nameText, _cachedName);
    SetShownText(_nameText3D, _cachedName);
    if (_lte) {
        LoadSprite(_ltCurrencyImage, _lte->CurrencyImagePath());
    }
    SetObjectActiveIfNotNull(_loadingSlider, false);
    SetActiveIfNotNull(_lteUnlockInProgress, _lte && _lte->IsUnlockEvent() && !_lte->IsCompleted());
}

void LTERoomEpisodeCellView::ShowDone() {
    SetActiveIfNotNull(_completed, true);
    SetEnterButtonInteractable(true);
    HideEventDetails();
    SetActiveIfNotNull(_checkmark1Part, true);
    ShowFirstOverlay();
    if (_roomCompleteImage) {
        ShowRoomImages(false);
    }
}

// Only the event that the manager names as upcoming gets a countdown. An event further off, or one
// the manager doesn't return, shows as locked and starts no timer.
void LTERoomEpisodeCellView::ShowNotStarted() {
    const Ptr<LTE> upcoming = LTEManager::Instance().UpcomingLTERoom();
    if (!upcoming || upcoming->id != _lte->id) {
        SetActiveIfNotNull(_locked, true);
        return;
    }
    SetActiveIfNotNull(_info, false);
    SetActiveIfNotNull(_countdown, true);
    SetActiveIfNotNull(_hiddenWhenComingSoon, false);
    ShowComingSoonTime();
    _timer = StartCoroutine(ComingSoonTimer());
}

void LTERoomEpisodeCellView::ShowEnded() {
    HideEventDetails();
    // The hint at the enter button goes with the running event, unfinished, to come back with the next one.
    SetActiveIfNotNull(_enterLTETutorialContainer, false);
    // A purchased event leaves here with its enter button usable, before the expired marks are
    // shown and the _hiddenWhenExpired objects are switched off.
    if (_lte->IsPurchased()) {
        SetEnterButtonInteractable(true);
        SetActiveIfNotNull(_unlockedContainer, true);
        return;
    }
    SetActiveIfNotNull(_expired, true);
    SetShownText(_expiredText, Localize(_lte->IsDropCurrency() ? kDropExpired : kExpired));
    ShowFirstOverlay();
    SetActiveIfNotNull(_expired1Part, true);
    SetActiveIfNotNull(_hiddenWhenExpired, false);
}

// The first time left is written at once, since EndTimer waits a second before its first update.
// The enter button can be pressed only if the event says that this card's part is open.
void LTERoomEpisodeCellView::ShowRunning() {
    SetActiveIfNotNull(_expiryTimer, true);
    SetActiveIfNotNull(_newTag, true);
    ShowTimeLeft();
    _timer = StartCoroutine(EndTimer());
    SetEnterButtonInteractable(_lte->IsPartOpen(_part));
    // Parts are shown only when the event has a second or third room. The second of three, for
    // example, passes 2 and 3 to the text, which goes into the header if the card has one and
    // otherwise after the name and a colon.
    if (_lte->part2ExpansionId > 0 || _lte->part3ExpansionId > 0) {
        const std::string parts = Localize("LTE:PARTS", _part, _lte->TotalParts());
        if (_twoPartHeader) {
            SetActiveIfNotNull(_twoPartHeader, true);
            SetShownText(_twoPartDropShadowText, parts);
            SetShownText(_twoPart3DText, parts);
        } else {
            _cachedName += Concat(": ", parts);
        }
    } else {
        SetActiveIfNotNull(_twoPartHeader, false);
    }
    SetObjectActiveIfNotNull(_ltCurrencyImage, true);
}

void LTERoomEpisodeCellView::ShowComingSoonTime() {
    const int64_t left = _lte->startTime - TimeUtils::ServerTimeNow();
    SetShownText(_ltComingSoonTimerText, StartsIn(left));
}

void LTERoomEpisodeCellView::ShowTimeLeft() {
    SetShownText(_ltCurrencyTimerText, TimeUtils::FormatTwoDigitDHMSString(_lte->endTime - TimeUtils::ServerTimeNow()));
}

// Ends as soon as no time is left, which is the same moment at which ConfigureItem stops treating
// the event as not started.
Routine LTERoomEpisodeCellView::ComingSoonTimer() {
    while (_lte) {
        co_yield EpisodeView::WaitOneSecond();
        if (_lte->startTime - TimeUtils::ServerTimeNow() <= 0) {
            Reconfigure();
            co_return;
        }
        ShowComingSoonTime();
    }
}

Routine LTERoomEpisodeCellView::EndTimer() {
    while (_lte) {
        co_yield EpisodeView::WaitOneSecond();
        // With exactly 0 seconds left the label shows zero for one more tick, and the card is
        // redone once the difference is negative. ConfigureItem counts both as ended, so the card
        // doesn't return to running and start this timer again.
        if (_lte->endTime - TimeUtils::ServerTimeNow() < 0) {
            Reconfigure();
            co_return;
        }
        ShowTimeLeft();
    }
}

void LTERoomEpisodeCellView::Reconfigure() {
    // Started from the timer itself, which the new configuration replaces once it has finished this step.
    StartCoroutine(ReconfigureNextFrame());
}

Routine LTERoomEpisodeCellView::ReconfigureNextFrame() {
    co_yield NextFrame();
    ConfigureItem();
    LoadAssetBundle();
}

// The character is hidden after the base class has run, so nothing that the base call does to the
// image can override it.
void LTERoomEpisodeCellView::LoadAssetBundle() {
    RegularEpisodeCellView::LoadAssetBundle();
    if (!SweepstakesGates::IsSweepstakes() && SweepstakesGates::IsWinnerRoom(_expansion)) {
        SetObjectActiveIfNotNull(_characterImage, false);
    }
}

// Adds only a log line, for a selected card whose bundle isn't loaded yet; the refresh itself is
// the base class's.
void LTERoomEpisodeCellView::RefreshItemOnScroll() {
    const bool selected = _view && _view->SelectedCell() == Ref<EpisodeCellView>(this);
    if (selected && App::Config().UseBundleManagement() && !_uiLoaded && _expansion) {
        Log::Info("loading scrolling asset bundle {0}", _expansion->id);
    }
    RegularEpisodeCellView::RefreshItemOnScroll();
}

// The button can be hidden only if its own object is listed in _hiddenWhenExpired. When it is, and
// the event has expired without being bought, the button remains just for a finished room; in
// every other case it is shown.
void LTERoomEpisodeCellView::RefreshEnterButton() {
    const bool hiddenWhenExpired = std::ranges::any_of(_hiddenWhenExpired, [this](const Ref<GameObject>& object) {
        return _enterButton && object == _enterButton->GetGameObject();
    });
    // A room bought back after its event ran out stays open to enter, as its card says.
    if (_lte && _lte->IsExpired() && !_lte->IsPurchased() && hiddenWhenExpired) {
        SetObjectActiveIfNotNull(_enterButton, _expansion && UserRooms().IsExpansionDone(_expansion->id));
        return;
    }
    SetObjectActiveIfNotNull(_enterButton, true);
}

// Ignores the request, so the texts stay as ConfigureItem wrote them.
void LTERoomEpisodeCellView::RefreshVisibleText(bool /*showText*/) {}

// Affects only the button's text. Whether the button takes presses is set separately, through
// SetEnterButtonInteractable.
void LTERoomEpisodeCellView::SetEnterButtonEnabled(bool enabled) {
    if (_enterButtonText) {
        _enterButtonText->SetEnabled(enabled);
    }
}

bool LTERoomEpisodeCellView::EnterButtonInteractable() const {
    return _enterButton && _enterButton->IsInteractable();
}

void LTERoomEpisodeCellView::PressedEnterButton() {
    if (!_expansion) {
        return;
    }
    // The room and its event are set before the base class handles the press, so whatever that
    // call starts already finds them in place.
    SetLTEExpansionID(_expansion->id);
    SetPlayerLTE(_lte);
    RegularEpisodeCellView::PressedEnterButton();
}

void LTERoomEpisodeCellView::PressedUnlockButton() {
    if (_view) {
        LTEExpiredView::Present(_lte, {});
    }
}

void LTERoomEpisodeCellView::PressedLockedButton() {
    if (_view) {
        _view->LockedPressed(_lte != nullptr);
    }
}

void LTERoomEpisodeCellView::ConfigureHints() {
    const bool selected = _view && _view->IsLTE() && _view->SelectedCell() == Ref<EpisodeCellView>(this);
    const HUDTutorialGuide* const guide = HUDTutorialGuide::AtHome();
    // A tutorial in progress, whether the home guide's or the list's own, keeps the enter hint
    // from being shown on top of it.
    const bool otherTutorial = (guide && guide->TutorialActive()) || (_view && _view->TutorialActive());
    if (selected && LTEManager::Instance().ActiveLTERoom() && !HasCompletedTutorial(Tutorials::LTEEpisode)) {
        UserTutorials().Complete(Tutorials::LTEEpisode);
        SetActiveIfNotNull(_enterLTETutorialContainer,
                           !HasCompletedTutorial(Tutorials::LTEEnterEpisode) && !otherTutorial);
    }
    // Worked out afresh on each call, so the unlock hint goes away when another card is selected
    // or the weekend ends.
    SetActiveIfNotNull(_LTEUnlockTutorialContainer, selected && LTEUnlockManager::IsLTEUnlockActive() &&
                                                        !HasCompletedTutorial(Tutorials::LTEUnlock));
}

bool LTERoomEpisodeCellView::EnterHintShowing() const {
    return _enterLTETutorialContainer && _enterLTETutorialContainer->ActiveSelf();
}

void LTERoomEpisodeCellView::FinishEnterLTETutorial() {
    SetActiveIfNotNull(_enterLTETutorialContainer, false);
    UserTutorials().Complete(Tutorials::LTEEnterEpisode);
}

void LTERoomEpisodeCellView::HandleLTEUnlockTutorialTapped() {
    if (_view) {
        // The scroll runs as the view's routine, not this card's, because it moves the whole list
        // and visits other cards.
        _view->StartCoroutine(ShowWeekendsRooms(_view));
    }
    SetActiveIfNotNull(_LTEUnlockTutorialContainer, false);
    UserTutorials().Complete(Tutorials::LTEUnlock);
}

// Scrolls ahead to show the cards that follow, then back to the selected one. It does nothing when
// no card is selected.
Routine LTERoomEpisodeCellView::ShowWeekendsRooms(Ref<EpisodeView> view) {
    constexpr float kScrollFactor = 0.05f;
    constexpr std::ptrdiff_t kCardsOn = 5;
    const Ref<EpisodeCellView> selected = view ? view->SelectedCell() : nullptr;
    if (!selected) {
        co_return;
    }
    const std::vector<Ref<EpisodeCellView>>& cells = view->Cells();
    const std::ptrdiff_t at = std::ranges::find(cells, selected) - cells.begin();
    // The selected card is counted among the five, and the result is held to the last card. With
    // 10 cards, index 3 leads to 7 and index 8 to 9; an empty list gives -1 and ends the routine.
    const std::ptrdiff_t further = std::min<std::ptrdiff_t>(std::ssize(cells), at + kCardsOn) - 1;
    if (further < 0) {
        co_return;
    }
    if (Routine on = view->ScrollToCell(cells[size_t(further)], false, false, kScrollFactor)) {
        co_yield WaitUntil([on] { return !on.IsRunning(); });
    }
    // The view is tested again because it may have gone during the wait. The reference to its
    // cells is not used past that point either.
    if (Routine back = view ? view->ScrollToCell(selected, false, false, kScrollFactor) : Routine()) {
        co_yield WaitUntil([back] { return !back.IsRunning(); });
    }
}

// The button and slider are refreshed before the early return, so they are right even when no
// weekend is coming or the card has no timer text.
void LTEUnlockComingSoonEpisodeCellView::Setup(const Ref<EpisodeView>& view) {
    _view = view;
    _layout = GetComponent<LayoutElement>();
    RefreshItemOnScroll();
    const Ptr<LTEUnlockEventMessage> next = LTEUnlockManager::NextLTEUnlockEvent();
    if (!next || !_timerText) {
        return;
    }
    const int64_t left = LTEUnlockManager::StartTime(*next) - TimeUtils::ServerTimeNow();
    // With less than a second left no countdown is started, and the label stays fixed at zero in
    // the same wording that the countdown uses.
    if (left < 1) {
        _timerText->SetStaticText(StartsIn(0));
        return;
    }
    _timerText->SetupCountdown(left, [](int seconds) { return StartsIn(seconds); }, {}, {});
}

void LTEUnlockComingSoonEpisodeCellView::RefreshItemOnScroll() {
    _cellSelected = _view && _view->SelectedCell() == Ref<EpisodeCellView>(this);
    SetActiveIfNotNull(_enterButtonFake, _cellSelected);
    SetObjectActiveIfNotNull(_loadingSlider, false);
}

DESCRIBE(LTEUnlockComingSoonEpisodeCellView) {
    OPTIONAL_FIELD(_timerText);
    OPTIONAL_FIELD(_enterButtonFake);
}

// The fields listed here are optional, so a card may lack any of them, and code that uses one must
// allow for null as the methods above do.
DESCRIBE(LTERoomEpisodeCellView) {
    OPTIONAL_FIELD(_expiredText);
    OPTIONAL_FIELD(_ltComingSoonTimerText);
    OPTIONAL_FIELD(_twoPartDropShadowText);
    OPTIONAL_FIELD(_twoPart3DText);
    OPTIONAL_FIELD(_twoPartHeader);
    OPTIONAL_FIELD(_lteUnlockInProgress);
    OPTIONAL_FIELD(_sweepstakesContainer);
    OPTIONAL_FIELD(_enterLTETutorialContainer);
    OPTIONAL_FIELD(_LTEUnlockTutorialContainer);
    OPTIONAL_FIELD(_hiddenWhenExpired);
    OPTIONAL_FIELD(_hiddenWhenComingSoon);
    HANDLER(PressedUnlockButton);
    HANDLER(HandleLTEUnlockTutorialTapped);
}

} // namespace velmora

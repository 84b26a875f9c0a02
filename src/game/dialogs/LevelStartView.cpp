/*
 * Fills the level-start dialog for one level and passes its button presses on. Configure has to
 * hand over the controller first; Start then builds the boost row, goals, headers, event widgets
 * and toaster, and ends by settling the play buttons. RefreshPlayButtons turns the controller's
 * answers on energy, tutorial and coin bonus, with the state of the rewarded video, into visible
 * buttons, tips and tracking. It runs again when a video becomes available and when one ends
 * unwatched. The static methods reach the showing view through the registry, so their callers need
 * no reference to it.
 */
#include "game/dialogs/LevelStartView.h"

#include "app/content/AppContext.h"
#include "app/localization/LocalizationManager.h"
#include "config/game/ItemIds.h"
#include "config/player/PlayerLevel.h"
#include "core/collections/Contributions.h"
#include "core/collections/Registry.h"
#include "core/extensions/GameObjectExtensions.h"
#include "core/extensions/ListExtensions.h"
#include "engine/animation/Animator.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/RectUtility.h"
#include "game/dialogs/LevelGoalsDisplay.h"
#include "game/dialogs/LevelStartPanels.h"
#include "game/dialogs/LevelStartViewController.h"
#include "game/dialogs/LevelWinRows.h"
#include "game/levels/PuzzleItems.h"
#include "game/levels/PuzzleManager.h"
#include "messages/events/ScheduleMessages.h"
#include "messages/puzzle/PuzzleMessage.h"
#include "puzzle/control/LevelFeatures.h"
#include "puzzle/control/LevelKinds.h"
#include "puzzle/control/LevelRules.h"
#include "puzzle/control/PuzzleConfig.h"
#include "services/ads/InterstitialManager.h"
#include "services/ads/RewardedVideoManager.h"
#include "services/time/TimeUtils.h"
#include "ui/text/fonts/FontController.h"

namespace velmora {

namespace {

// In seconds: how often the countdown on the event tip is rewritten.
constexpr float kTimerInterval = 1;

using Views = Registry<LevelStartView>;

/// Whether a tip hanging from its parent, the play button, reaches below the screen once it has grown to its full size.
bool RunsOffTheFootOfTheScreen(const GameObject& tip) {
    // A parent that is no RectTransform, or one without height, counts as leaving room; this also
    // keeps a zero out of the division below.
    const auto* button = dynamic_cast<const RectTransform*>(tip.GetTransform()->Parent().Get());
    if (!button || button->GetRect().height <= 0) {
        return false;
    }
    const Rect face = RectUtility::ScreenBounds(*button);
    // The scale comes from the button, not from the tip, which may still be growing. A button 100
    // units high that covers 200 pixels gives 2 pixels per unit, so a tip of 80 units needs 160
    // pixels under the button; with the button's foot at 150 the result is -10 and the tip runs
    // off.
    const float pixelsPerUnit = face.height / button->GetRect().height;
    return face.y - RectTransform::Of(*tip.GetTransform()).GetRect().height * pixelsPerUnit < 0;
}

} // namespace

// Has to run before Start, which leaves the template untouched while no controller is set.
void LevelStartView::Configure(Ptr<LevelStartViewController> controller) {
    _controller = controller;
}

// Pairs with OnDisable: both bind the same object and method, so the handler added here is the one
// removed there.
void LevelStartView::OnEnable() {
    RewardedVideoManager::Instance().OnVideoAvailable += Bind(this, &LevelStartView::OnRewardedVideoAvailable);
}

void LevelStartView::OnDisable() {
    RewardedVideoManager::Instance().OnVideoAvailable -= Bind(this, &LevelStartView::OnRewardedVideoAvailable);
}

void LevelStartView::Start() {
    // Shown on its own, as in the template gallery, it stays as its template made it.
    if (!_controller) {
        return;
    }
    PuzzleMessage& puzzle = *_controller->puzzle;
    goalsHolder->SetActive(true);
    SetActiveIfNotNull(_goalsHolderLine, true);
    // Comes before SetupTutorial further down, which searches the boost ids and uses the picker
    // that this call makes the controller keep.
    SetupBoostRow();
    _controller->SetupGoals(goalsHolder);
    for (const Ref<Image>& star : _starImages) {
        star->SetEnabled(false);
    }
    GetComponent<DifficultyDisplay>()->Show(puzzle);
    // The plain and the hard header get their text whatever the level's difficulty; the super hard
    // one is optional in the template.
    _headerText->SetText(Localize("LEVEL_START:LEVEL", DisplayLevel(puzzle)));
    _hardHeaderText->SetText(Localize("LEVEL_START:HARD_LEVEL", DisplayLevel(puzzle)));
    if (_superHardHeaderText) {
        _superHardHeaderText->SetText(Localize("LEVEL_START:SUPER_HARD_LEVEL", DisplayLevel(puzzle)));
    }
    if (const Ref<Animator> animator = GetComponentInParent<Animator>()) {
        animator->SetTrigger("NotFromInfo");
    }
    ShowEventWidgets();
    ShowLevelStartToasterIfNeeded();
    RewardedVideoManager::Instance().Setup();
    InterstitialManager::Instance().Setup();
    for (const auto& item : Contributions<LevelStartOpens>::All()) {
        if (item.entry.opened) {
            item.entry.opened(puzzle);
        }
    }
    // Has to precede RefreshPlayButtons, which asks HasTutorial: a tutorial found here rules the
    // video offer out.
    _controller->SetupTutorial();
    // Reset before the refresh below, which records whether a video is on offer or why not; the
    // other way round that record would be lost.
    puzzle.ResetVideoTracking();
    RefreshPlayButtons();
}

// A level apart from the career swaps the usual pair of characters for the contest pair and gets
// no event strips.
void LevelStartView::ShowEventWidgets() {
    const bool apart = LevelKinds::ApartFromCareer(*_controller->puzzle);
    SetActiveIfNotNull(_leftCharacterContainer, !apart);
    SetActiveIfNotNull(_rightCharacterContainer, !apart);
    SetActiveIfNotNull(_leftCharacterContestContainer, apart);
    SetActiveIfNotNull(_rightCharacterContestContainer, apart);
    if (!_eventStripsContainer) {
        return;
    }
    // The strips are made anew on each call, so the old ones go first and none appears twice.
    DestroyAllChildren(_eventStripsContainer, true);
    // Shown while they are made, so that their countdowns start.
    _eventStripsContainer->SetActive(true);
    if (!apart) {
        for (const auto& item : Contributions<LevelStartStrips>::All()) {
            item.entry.show(*_controller->puzzle, _eventStripsContainer);
        }
    }
    // The result of the contributions is not used, so the child count tells whether any of them
    // made a strip; an empty container is hidden again.
    _eventStripsContainer->SetActive(_eventStripsContainer->GetTransform()->ChildCount() > 0);
}

bool LevelStartView::ShowLevelStartToasterIfNeeded() {
    if (!_bottomToasterViewContainer) {
        return false;
    }
    // Shown while a panel is made, so that its countdown starts; an empty container would leave a band in the dialog.
    _bottomToasterViewContainer->SetActive(true);
    // The test on the left keeps ShowFirst from running at all for a level apart from the career,
    // so no panel is made for it.
    const bool shown =
        !LevelKinds::ApartFromCareer(*_controller->puzzle) && LevelStartPanels::ShowFirst(_bottomToasterViewContainer);
    // Children that were already in the container also keep it open, even when this call adds no
    // panel.
    _bottomToasterViewContainer->SetActive(shown || _bottomToasterViewContainer->GetTransform()->ChildCount() > 0);
    return shown;
}

// Empties the container before the new walk, so that an earlier panel can neither stand beside the
// new one nor hold the container open through the child count.
void LevelStartView::RefreshToasters() {
    if (_bottomToasterViewContainer) {
        DestroyAllChildren(_bottomToasterViewContainer, true);
    }
    ShowLevelStartToasterIfNeeded();
}

void LevelStartView::RefreshLevelStartToasters() {
    // Nothing happens while no view is registered. The controller registers the view in its
    // Configure and removes it as hiding begins.
    if (const Ref<LevelStartView> view = Views::Instance().NamedObject(RegistryKey)) {
        view->RefreshToasters();
    }
}

void LevelStartView::HideLevelStartPanel() {
    if (const Ref<LevelStartView> view = Views::Instance().NamedObject(RegistryKey)) {
        // The controller is set here, because the dialog configures its view before it registers
        // it.
        view->_controller->HideDialog();
    }
}

void LevelStartView::OnRewardedVideoAvailable() {
    // OnEnable subscribes without asking for a controller, so the signal can reach a view that
    // stands on its own and has no puzzle to track.
    if (_controller) {
        ++_controller->puzzle->PreGameVideoTracking().LateRefreshCount;
        RefreshPlayButtons();
    }
}

// Chooses between the video offer, the coin bonus button and the plain button. The offer needs a
// playable level, a ready video and a kind of level that allows one, and gives way to a tutorial
// or a bonus. With a video ready and a coin bonus due, offer is false and bonus true: the bonus
// button shows, and the tracking takes the bonus's own reason.
void LevelStartView::RefreshPlayButtons() {
    const bool video = RewardedVideoManager::Instance().IsReadyForPlacement(Placement);
    const bool play = _controller->CanPlayLevel();
    const bool tutorial = _controller->HasTutorial();
    const LevelCoinBonuses::Entry* coinBonus = _controller->CoinBonus();
    const bool bonus = coinBonus != nullptr;
    const LevelKinds::Entry* kind = LevelKinds::Of(*_controller->puzzle);
    // A kind that names a reason against videos blocks them; a level of no kind, or of a kind with
    // an empty reason, allows them.
    const bool ownVideo = !kind || kind->noVideoReason.empty();
    const bool offer = play && video && ownVideo && !(tutorial || bonus);

    _playButtonContainer->SetActive(true);
    // The plain button gives way to the others only in a template that has the coin bonus
    // container; elsewhere it stays on.
    if (_playButtonCoinBonusContainer) {
        _playButtonContainer->SetActive(!offer && !bonus);
        _playButtonCoinBonusContainer->SetActive(!offer && bonus);
        // 0 stands for a bonus without an end time, which gets the plain tip instead of the one
        // with a countdown.
        const int64_t endsAt = coinBonus && coinBonus->endsAt ? coinBonus->endsAt() : 0;
        // Both tips go when their button is hidden or a tutorial is set up; otherwise one goes and
        // the other shows.
        if (!_playButtonCoinBonusContainer->ActiveSelf() || tutorial) {
            Dismiss2xCoinBonusTT();
            Dismiss2xCoinBonusEventTT();
        } else if (endsAt > 0) {
            Dismiss2xCoinBonusTT();
            if (_2xBonusEventTooltip) {
                Show2xCoinBonusEventToolTip();
                // A refresh can come while a countdown runs, so the old routine is stopped first;
                // otherwise two would write the same texts.
                _coinBonusTimer.Stop();
                _coinBonusTimer = StartCoroutine(UpdateCoinBonusEventTimer(endsAt));
            }
        } else {
            Show2xCoinBonusToolTip();
            Dismiss2xCoinBonusEventTT();
        }
    }
    _watchToEarnContainer->SetActive(offer);

    RewardedVideoTrackingMessage& tracking = _controller->puzzle->PreGameVideoTracking();
    if (offer) {
        tracking.Available = true;
    } else {
        // Only the first reason that applies is recorded: without energy and with a tutorial at
        // once, it is CantPlay. The order also guards the pointers: coinBonus is read only when
        // bonus is true, and kind only when ownVideo is false, which a null kind cannot cause.
        tracking.AddUnavailableReason(!play      ? "CantPlay"
                                      : tutorial ? "Tutorial"
                                      : bonus    ? std::string(coinBonus->noVideoReason)
                                      : !ownVideo
                                          ? std::string(kind->noVideoReason)
                                          : RewardedVideoManager::Instance().GetVideoUnavailbleReason(Placement));
    }
}

void LevelStartView::Show2xCoinBonusToolTip() {
    // ShowToolTip may have moved the tip above the button, so both places are checked; a refresh
    // while either shows starts no second routine.
    if (_2xBonusTooltip && !_2xBonusTooltip->ActiveSelf() &&
        !(_2xBonusTooltipAbove && _2xBonusTooltipAbove->ActiveSelf())) {
        StartCoroutine(ShowToolTip(_2xBonusTooltip, _2xBonusTooltipAbove));
    }
}

void LevelStartView::Show2xCoinBonusEventToolTip() {
    if (_2xBonusEventTooltip && !_2xBonusEventTooltip->ActiveSelf() &&
        !(_2xBonusEventTooltipAbove && _2xBonusEventTooltipAbove->ActiveSelf())) {
        StartCoroutine(ShowToolTip(_2xBonusEventTooltip, _2xBonusEventTooltipAbove));
    }
}

// Clears both places, since either may hold the tip by now.
void LevelStartView::Dismiss2xCoinBonusTT() {
    SetActiveIfNotNull(_2xBonusTooltip, false);
    SetActiveIfNotNull(_2xBonusTooltipAbove, false);
}

void LevelStartView::Dismiss2xCoinBonusEventTT() {
    SetActiveIfNotNull(_2xBonusEventTooltip, false);
    SetActiveIfNotNull(_2xBonusEventTooltipAbove, false);
}

Routine LevelStartView::ShowToolTip(Ref<GameObject> under, Ref<GameObject> above) {
    under->SetActive(true);
    // Laid out, though it has only begun to pop in: its own rect is whole while its scale is not.
    co_yield NextFrame();
    // The tip is tested again because a frame has passed. Without an upper tip in the template the
    // lower one stays, whatever room it has.
    if (under && above && RunsOffTheFootOfTheScreen(*under)) {
        under->SetActive(false);
        above->SetActive(true);
    }
    co_yield WaitForSeconds(kTooltipSeconds);
    // Hides both rather than recall which was chosen; the upper one may be null.
    SetActiveIfNotNull(under, false);
    SetActiveIfNotNull(above, false);
}

// Counts against the server's time, not the device's clock. At exactly 0 the routine still waits
// for another pass; the first pass below 0 hides the tip and ends it.
Routine LevelStartView::UpdateCoinBonusEventTimer(int64_t endsAt) {
    for (;;) {
        const int64_t remaining = endsAt - TimeUtils::ServerTimeNow();
        for (const Ref<FontController>& text : _coinBonusEventTimerTexts) {
            text->SetText(TimeUtils::FormatTwoDigitDHMSString(remaining));
        }
        if (remaining < 0) {
            Dismiss2xCoinBonusEventTT();
            co_return;
        }
        co_yield WaitForSeconds(kTimerInterval);
    }
}

std::vector<int> LevelStartView::OfferedBoostIds() const {
    const PuzzleMessage& puzzle = *_controller->puzzle;
    // A copy: the changes below must not reach the puzzle's own list, which the controller reads
    // again when it stages infinite boosts.
    std::vector<int> ids = puzzle.preGameItemIds;
    if (LevelFeatures::DisablesBoosts(puzzle)) {
        ids.clear();
    }
    const Ptr<PuzzleItemMessage> extraMoves = FindPuzzleItem(ItemIds::PreGameExtraMovesItemId);
    // Follows the clearing above, so owned extra moves are offered even where the level disables
    // boosts. They go to the front: 7, 8 with owned extra moves of id 3 become 3, 7, 8. An id
    // already in the list keeps its place and is not doubled.
    if (extraMoves && !ContainsItem(ids, extraMoves->id) && PuzzleManager::Instance().GetItemQuantity(extraMoves) > 0) {
        ids.insert(ids.begin(), extraMoves->id);
    }
    if (puzzle.tutorial) {
        // Comes last, so that a tutorial can also take out the extra moves inserted above. An id
        // without an item counts as BonusType::None and goes only if the tutorial lists that type.
        std::erase_if(ids, [&](int id) {
            const Ptr<PuzzleItemMessage> item = FindPuzzleItem(id);
            return ContainsItem(puzzle.tutorial->disabledBoostTypes, item ? item->bonusType : BonusType::None);
        });
    }
    return ids;
}

void LevelStartView::SetupBoostRow() {
    const std::vector<int> ids = OfferedBoostIds();
    for (const Ref<Transform>& child : boostsHolder->GetTransform()->Children()) {
        Destroy(child->GetGameObject());
    }
    // This is the ruleset of the dialog's own level, because the controller passes the puzzle to
    // PuzzleConfig before it configures the view.
    const Ruleset ruleset = PuzzleConfig::GetRuleset();
    // Under these three rulesets the row counts as empty, whatever ids are offered.
    const bool none = ids.empty() || ruleset == Ruleset::CollapseAlpha || ruleset == Ruleset::CollapseGamma ||
                      ruleset == Ruleset::CollapseComp;
    boostsContainer->SetActive(!none);
    noBoostsHolder->SetActive(none);
    // Called with an empty list too, so that the controller replaces the ids and the picker of any
    // earlier setup.
    _controller->SetupBoosts(boostsHolder, none ? std::vector<int>() : ids, _particle);
}

void LevelStartView::LevelStartButtonPressed() {
    // 0 starts the level without a boost of extra moves.
    _controller->CanPlayLevel() ? _controller->PlayLevel(0) : _controller->ShowOutOfEnergyDialog({});
}

void LevelStartView::LevelStartButtonRewardedVideoPressed() {
    // Asked again at the press, since energy may have changed after the last refresh of the
    // buttons.
    if (!_controller->CanPlayLevel()) {
        _controller->ShowOutOfEnergyDialog({});
        return;
    }
    const int level = PlayerLevel();
    // The attempt reported is the coming one: after 2 counted attempts it is 3.
    RewardedVideoManager::Instance().Show(
        Placement, level, PuzzleManager::Instance().GetAttempts(level) + 1, "preGame", Bind(this, [this](bool watched) {
            RewardedVideoTrackingMessage& tracking = _controller->puzzle->PreGameVideoTracking();
            if (watched) {
                ++tracking.WatchCount;
                // The reward for watching is the id passed here: the controller stages that item's
                // boost and starts the level.
                _controller->PlayLevel(ItemIds::ExtraMovesPreGameRVItemId);
            } else {
                // An unwatched video leaves the dialog open: the reason is noted, and the refresh
                // decides anew which button to show.
                tracking.AddFailureReason(RewardedVideoManager::Instance().GetVideoUnavailbleReason(Placement));
                RefreshPlayButtons();
            }
        }));
}

void LevelStartView::BoostInfoPressed() {
    _controller->ShowBoostInfo();
}

// The back button's Invoke ends here too.
void LevelStartView::CloseButtonPressed() {
    _controller->HideDialog();
}

// The controller calls this once it has preselected the bundle's boosts; the container then stays
// until it is pressed.
void LevelStartView::ShowInitialBoostBundleFTUE() {
    SetActiveIfNotNull(_initialBoostBundleFTUEContainer, true);
}

void LevelStartView::InitialBoostBundleFTUEPressed() {
    SetActiveIfNotNull(_initialBoostBundleFTUEContainer, false);
}

// The optional fields may be absent from a template, so the code above tests them or uses calls
// that accept null. The plain fields are used without a test and have to be present.
DESCRIBE(LevelStartView) {
    FIELD(goalsHolder);
    OPTIONAL_FIELD(_goalsHolderLine);
    FIELD(noBoostsHolder);
    FIELD(boostsHolder);
    FIELD(boostsContainer);
    FIELD(_particle);
    FIELD(_headerText);
    FIELD(_hardHeaderText);
    OPTIONAL_FIELD(_superHardHeaderText);
    OPTIONAL_FIELD(_starImages);
    FIELD(_playButtonContainer);
    FIELD(_watchToEarnContainer);
    OPTIONAL_FIELD(_leftCharacterContainer);
    OPTIONAL_FIELD(_rightCharacterContainer);
    OPTIONAL_FIELD(_bottomToasterViewContainer);
    OPTIONAL_FIELD(_eventStripsContainer);
    OPTIONAL_FIELD(_playButtonCoinBonusContainer);
    OPTIONAL_FIELD(_2xBonusTooltip);
    OPTIONAL_FIELD(_2xBonusTooltipAbove);
    OPTIONAL_FIELD(_2xBonusEventTooltip);
    OPTIONAL_FIELD(_2xBonusEventTooltipAbove);
    OPTIONAL_FIELD(_coinBonusEventTimerTexts);
    OPTIONAL_FIELD(_leftCharacterContestContainer);
    OPTIONAL_FIELD(_rightCharacterContestContainer);
    OPTIONAL_FIELD(_initialBoostBundleFTUEContainer);
    HANDLER(LevelStartButtonPressed);
    HANDLER(LevelStartButtonRewardedVideoPressed);
    HANDLER(CloseButtonPressed);
    HANDLER(BoostInfoPressed);
    HANDLER(InitialBoostBundleFTUEPressed);
}

} // namespace velmora

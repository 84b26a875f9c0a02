/*
 * Draws the streak chest as a row of reward cells with loss marks, a countdown and an info button.
 * Configure rebuilds the row from the saved record, hides the strip when it has nothing to show,
 * and starts the coroutines that scroll the row and tick the timer. On a win the cell just reached
 * is first drawn locked and kept in _toAnimate, so AnimateOnWin must come after Configure. When
 * the time runs out, the countdown calls Configure again.
 */
#include "events/streakchest/StreakChestProgressView.h"

#include "app/localization/LocalizationManager.h"
#include "core/collections/ServiceLocator.h"
#include "core/extensions/GameObjectExtensions.h"
#include "engine/animation/Animator.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/widgets/ScrollRect.h"
#include "events/streakchest/StreakChest.h"
#include "events/streakchest/StreakChestDialogView.h"
#include "game/levels/PuzzleItems.h"
#include "messages/content/PuzzleItemMessage.h"
#include "messages/events/RewardMessages.h"
#include "messages/events/StreakChestMessages.h"
#include "rewards/RewardListView.h"
#include "services/assets/PrefabLoader.h"
#include "services/time/TimeUtils.h"
#include "ui/images/ImageExtensions.h"
#include "ui/text/fonts/FontController.h"

namespace velmora {

namespace {

constexpr float kLockedAlpha = 0.5f;

// The box grows with the number of items: one or two take the first type, three the second, four
// or more the third.
EventRewardBoxType BoxTypeFor(size_t items) {
    return items <= 2   ? EventRewardBoxType::SocialReferral1
           : items == 3 ? EventRewardBoxType::SocialReferral2
                        : EventRewardBoxType::SocialReferral3;
}

} // namespace

void StreakChestRewardCellView::Configure(const StreakChestEventMessage& event, const LevelRewardMessage& reward,
                                          int rewardNumber, bool onLevelWin, bool purchased) {
    const Ptr<UserStreakChestMessage> record = StreakChest::UserStreakChest(event);
    const int wins = record ? record->streakWins : 0;
    _rewardNumber->SetText(Locate<LocalizationManager>().GetStringForNumber(rewardNumber));
    // With three wins, cells 1 to 3 are unlocked on an ordinary strip. On the win dialog cell 3
    // stays locked until AnimatorOnWin opens it, while 1 and 2 are drawn open.
    const bool unlocked = wins >= rewardNumber && !(onLevelWin && rewardNumber == wins);
    _iconLocked->SetActive(!unlocked);
    _checkMarkUnlocked->SetActive(unlocked && !purchased);
    const bool ready = record && StreakChest::ReadyToRedeem(*record, event);
    if (_canvas) {
        // Levels that were not reached fade only once the chest can be bought. On the win dialog
        // nothing fades.
        _canvas->SetAlpha(ready && !onLevelWin && !unlocked ? kLockedAlpha : 1);
    }
    // A level without items still shows its number and lock. Returning here also protects the call
    // to front() below.
    if (reward.items.empty()) {
        return;
    }
    if (_rewardListView) {
        _rewardListView->Config(reward.items, {}, true, "streakChest", BoxTypeFor(reward.items.size()));
        // Greying follows Config so that it acts on the images the list holds after being filled.
        Lock(!unlocked);
        return;
    }
    // Without a list view the cell has room for one reward, so only the first item is drawn.
    const RewardItemMessage& first = *reward.items.front();
    SetActiveIfNotNull(_iconUnlocked, unlocked);
    const Ptr<PuzzleItemMessage> puzzleItem = FindPuzzleItem(first.id);
    // Exactly one of the two thumbnails is visible. When the item is not a known puzzle item, the
    // thumbnail keeps the sprite it already has.
    for (const auto& [thumbnail, shown] : {std::pair{_thumbnailUnlocked, unlocked}, {_thumbnailLocked, !unlocked}}) {
        if (thumbnail) {
            thumbnail->GetGameObject()->SetActive(shown);
            if (puzzleItem) {
                LoadSprite(thumbnail, puzzleItem->icon);
            }
        }
    }
    SetTextIfNotNull(_amount, StreakChest::AmountText(first));
}

void StreakChestRewardCellView::Lock(bool locked) {
    if (!_rewardListView) {
        return;
    }
    for (const Ref<Image>& image : _rewardListView->GetGameObject()->GetComponentsInChildren<Image>(true)) {
        image->SetGrey(locked);
    }
}

// Undoes by hand the locked look that Configure gave the cell, then plays the unlocking. A cell
// without an animator stays as Configure drew it.
void StreakChestRewardCellView::AnimatorOnWin() {
    if (!_animator) {
        return;
    }
    Lock(false);
    SetActiveIfNotNull(_iconUnlocked, true);
    SetObjectActiveIfNotNull(_thumbnailUnlocked, true);
    SetObjectActiveIfNotNull(_thumbnailLocked, false);
    _iconLocked->SetActive(false);
    _animator->SetEnabled(true);
    _animator->SetTrigger("Unlock");
}

void StreakChestProgressView::Configure(Ptr<StreakChestEventMessage> streakChestEvent, bool onLevelWin, int level) {
    _streakChestEvent = std::move(streakChestEvent);
    _onLevelWin = onLevelWin;
    _level = level;
    // Cleared before any early return, so that AnimateOnWin cannot reach a cell of an earlier row.
    _toAnimate = nullptr;
    SetActiveIfNotNull(_lossContainerV3, true);
    SetActiveIfNotNull(_infoButton, !onLevelWin);
    const Ptr<UserStreakChestMessage> record =
        _streakChestEvent ? StreakChest::UserStreakChest(*_streakChestEvent) : nullptr;
    if (!record) {
        return;
    }
    // An ordinary strip gives way once the chest can be bought, while the win dialog follows the
    // rule for the level won. An inactive chest hides both.
    const bool hidden = !StreakChest::IsActive(*record, *_streakChestEvent) ||
                        (onLevelWin ? !StreakChest::ShowOnLevelWin(*record, *_streakChestEvent, level)
                                    : StreakChest::ReadyToRedeem(*record, *_streakChestEvent));
    if (hidden) {
        GetGameObject()->SetActive(false);
        return;
    }
    // Configure can run again on the same strip, and without this the new cells would join the old
    // ones.
    DestroyAllChildren(_cellsContainer, true);
    // With three wins the win dialog centres on cell 3, just reached, and an ordinary strip on
    // cell 4, the next goal. If that number lies past the last reward, no centre is found and the
    // row is not scrolled.
    const int centred = onLevelWin ? record->streakWins : record->streakWins + 1;
    Ref<Transform> centre;
    int number = 1;
    for (const Ptr<LevelRewardMessage>& reward : _streakChestEvent->rewards) {
        const Ref<GameObject> cell = PrefabLoader::InstantiateOnObject(_cellsContainer, kCellTemplate);
        if (cell) {
            cell->SetName(Concat(reward->level));
            const Ref<StreakChestRewardCellView> view = cell->GetComponent<StreakChestRewardCellView>();
            view->Configure(*_streakChestEvent, *reward, number, onLevelWin, false);
            if (number == centred) {
                centre = cell->GetTransform();
                _toAnimate = onLevelWin ? view : nullptr;
            }
        }
        // Counted even when a cell could not be created, so later cells keep the number of their
        // reward.
        ++number;
    }
    for (size_t i = 0; i < _lossesV3.size(); ++i) {
        // Two losses turn on the first two marks and turn off the rest.
        _lossesV3[i]->SetActive(record->streakLosses >= static_cast<int>(i) + 1);
    }
    // A strip that is hidden, or whose window has already closed, starts nothing: the countdown would only find the
    // time gone and set the strip up again, and again.
    if (!GetGameObject()->ActiveInHierarchy()) {
        return;
    }
    // Ends the coroutines of an earlier Configure, which would otherwise leave two countdowns
    // running.
    StopAllCoroutines();
    if (centre) {
        StartCoroutine(CentreOn(centre));
    }
    if (_streakTimer && _streakChestEvent->globalEndTime >= TimeUtils::ServerTimeNow()) {
        StartCoroutine(StreakCountdown());
    }
}

Routine StreakChestProgressView::CentreOn(Ref<Transform> cell) {
    // The cells were only just added, so their positions and the content's width are read a frame
    // later. The cell may be gone by then, hence the test that follows.
    co_yield NextFrame();
    if (!cell || !_scrollRect) {
        co_return;
    }
    // The shelf shows whole cells only: it stands a cell's step at a time, with the cell in question second in view
    // where the row allows, so that no cell is cut at an edge.
    const Ref<Transform> row = _cellsContainer->GetTransform();
    const int count = row->ChildCount();
    int index = 0;
    while (index < count && row->GetChild(index) != cell) {
        ++index;
    }
    const Ref<RectTransform> content = _scrollRect->Content();
    const float scrollable = content ? content->Width() - _scrollRect->Viewport().Width() : 0;
    // A single cell gives no step to measure, and a row that fits has nothing to scroll. Leaving
    // here also avoids dividing by zero below.
    if (count < 2 || scrollable <= 0) {
        _scrollRect->SetHorizontalNormalizedPosition(0);
        co_return;
    }
    // The distance between two neighbouring cells, so it includes the gap as well as the width.
    const float step = RectTransform::Of(*row->GetChild(1)).AnchoredPosition().x -
                       RectTransform::Of(*row->GetChild(0)).AnchoredPosition().x;
    // With a step of 120 and 600 to scroll, the cell at index 3 gives 240, a position of 0.4.
    // Index 0 stays at 0, and index 9 would give 960 but is held to 600, the end of the row.
    const float offset = std::clamp(step * static_cast<float>(std::max(0, index - 1)), 0.0f, scrollable);
    _scrollRect->SetHorizontalNormalizedPosition(offset / scrollable);
}

// Works out the remaining time from the server clock on each pass, so uneven waits do not add up.
// Zero seconds is still shown; only a negative rest ends the loop.
Routine StreakChestProgressView::StreakCountdown() {
    while (_streakChestEvent) {
        const int64_t remaining = _streakChestEvent->globalEndTime - TimeUtils::ServerTimeNow();
        if (remaining < 0) {
            co_yield NextFrame();
            // Configure decides afresh whether the strip still shows. It also stops this
            // coroutine, so nothing may follow but the return.
            Configure(_streakChestEvent, _onLevelWin, _level);
            co_return;
        }
        _streakTimer->SetText(TimeUtils::FormatTwoDigitDHMSString(remaining));
        co_yield WaitForSeconds(1);
    }
}

// Does nothing unless the last Configure was for a win and found the cell of that win.
void StreakChestProgressView::AnimateOnWin() {
    if (_toAnimate) {
        _toAnimate->AnimatorOnWin();
    }
}

void StreakChestProgressView::OnInfoButtonTapped() {
    // The info button is optional and hidden on the win dialog, so the handler checks the same
    // condition itself.
    if (!_onLevelWin && _streakChestEvent) {
        StreakChestInfoView::Present(_streakChestEvent, {});
    }
}

void StreakChestProgressViewUtils::ConfigureIfNotNull(const Ref<StreakChestProgressView>& view,
                                                      const Ptr<StreakChestEventMessage>& event, bool onLevelWin,
                                                      int level) {
    if (view) {
        view->Configure(event, onLevelWin, level);
    }
}

// The code tests each optional field before use, but uses the plain ones unchecked. Making one of
// those optional needs a null test in Configure and, for _iconLocked, in AnimatorOnWin too.
DESCRIBE(StreakChestRewardCellView) {
    FIELD(_rewardNumber);
    OPTIONAL_FIELD(_amount);
    FIELD(_iconLocked);
    OPTIONAL_FIELD(_iconUnlocked);
    FIELD(_checkMarkUnlocked);
    OPTIONAL_FIELD(_thumbnailLocked);
    OPTIONAL_FIELD(_thumbnailUnlocked);
    OPTIONAL_FIELD(_canvas);
    OPTIONAL_FIELD(_rewardListView);
    OPTIONAL_FIELD(_animator);
}

// The cell container and the loss marks are used without a test; a template may leave out the
// timer, scroll area, loss container or info button.
DESCRIBE(StreakChestProgressView) {
    FIELD(_cellsContainer);
    OPTIONAL_FIELD(_streakTimer);
    OPTIONAL_FIELD(_scrollRect);
    OPTIONAL_FIELD(_lossContainerV3);
    FIELD(_lossesV3);
    OPTIONAL_FIELD(_infoButton);
    HANDLER(OnInfoButtonTapped);
}

} // namespace velmora

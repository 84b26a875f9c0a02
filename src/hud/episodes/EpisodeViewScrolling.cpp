/*
 * Keeps one card of the room list selected and centred. Each scroll event makes the nearest shown
 * card the selected one; when the list has slowed down after a touch, WaitForIdle sends it to that
 * card through ScrollToCell. Taps, SelectNextCell and ScrollToExpansion set the selection first
 * and then scroll to it. While ScrollRoutine runs, the scroll rect is off and the selection is
 * frozen; _scrollingToCell, _movementDisabled and the two coroutine handles carry that state
 * between the methods.
 */
#include "app/App.h"
#include "config/game/AppConfig.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/widgets/ScrollRect.h"
#include "engine/canvas/widgets/Scrollbar.h"
#include "hud/episodes/EpisodeCellView.h"
#include "hud/episodes/EpisodeView.h"
#include "messages/content/ExpansionMessage.h"
#include "services/input/TouchInput.h"

// How the room list keeps one cell selected as it moves, moves itself to a cell and snaps once the player lets go.

namespace velmora {

namespace {

bool IsShown(const Ref<EpisodeCellView>& cell) {
    return cell && cell->IsActiveAndEnabled();
}

} // namespace

void EpisodeView::SetSelectedCell(const Ref<EpisodeCellView>& cell) {
    if (cell == _selectedCell) {
        return;
    }
    const Ref<EpisodeCellView> previous = _selectedCell;
    if (previous) {
        previous->TweenToSize(DefaultSize(), UnselectedCellScale() * FitScale());
    }
    if (cell) {
        cell->TweenToSize(SelectedSize(), FitScale());
    }
    // Set before the refreshes, because a card compares itself with the view's selected cell to
    // decide whether to show its buttons. A null cell only deselects the previous one.
    _selectedCell = cell;
    if (previous) {
        previous->RefreshItemOnScroll();
    }
    if (cell) {
        cell->RefreshItemOnScroll();
    }
}

void EpisodeView::UpdateSelectedCell() {
    // A scroll under way passes other cards, which would otherwise be selected and resized one
    // after another.
    if (_scrollToCellCoroutine.IsRunning()) {
        return;
    }
    Ref<EpisodeCellView> nearest;
    float nearestOffset = std::numeric_limits<float>::max();
    for (const Ref<EpisodeCellView>& cell : _cellList) {
        if (!IsShown(cell)) {
            continue;
        }
        const float offset = std::abs(Offset(*cell));
        // The strict comparison gives a tie to the card earlier in the list; with no card shown,
        // the old selection stays.
        if (offset < nearestOffset) {
            nearestOffset = offset;
            nearest = cell;
        }
    }
    if (nearest && nearest != _selectedCell) {
        SetSelectedCell(nearest);
    }
}

void EpisodeView::RefreshVisibleText() {
    if (!IsCareer() && !TabHas(&HomeTabs::Entry::fadesFarTexts)) {
        return;
    }
    const float reach = kVisibleTextReach * ViewportLength();
    for (const Ref<EpisodeCellView>& cell : _cellList) {
        if (IsShown(cell)) {
            cell->RefreshVisibleText(std::abs(Offset(*cell)) <= reach);
        }
    }
}

Routine EpisodeView::ScrollToCell(const Ref<EpisodeCellView>& cell, bool immediate, bool allowTouchInterrupt,
                                  float scrollFactor) {
    if (_scrollingToCell) {
        return {};
    }
    _scrollingToCell = true;
    StopMovement();
    _scrollToCellCoroutine.Stop();
    _waitForIdleCoroutine.Stop();
    _scrollToCellCoroutine = StartCoroutine(ScrollRoutine(cell, immediate, allowTouchInterrupt, scrollFactor));
    return _scrollToCellCoroutine;
}

Routine EpisodeView::ScrollRoutine(Ref<EpisodeCellView> cell, bool immediate, bool allowTouchInterrupt,
                                   float scrollFactor) {
    const float factor = immediate ? 1 : scrollFactor;
    if (_scrollRect) {
        _scrollRect->StopMovement();
    }
    const bool vertical = IsVerticalList();
    const int axis = vertical ? 1 : 0;
    while (true) {
        if ((allowTouchInterrupt && TouchInput::IsTouchDown()) || !cell || !_scrollRect || !_scrollRect->Content()) {
            _scrollToCellCoroutine = {};
            break;
        }
        RectTransform& content = *_scrollRect->Content();
        // The content moves opposite to the card: a card at 600 is centred with the content at
        // -600. It is worked out anew each frame, since cards that change size shift the chosen
        // one.
        const float target = -cell->GetTransform()->LocalPosition()[axis];
        Vec3 position = content.LocalPosition();
        if (std::abs(target - position[axis]) >= kSnapDistance) {
            // Each frame covers a share of what is left, so with a factor of 0.5 a way of 600
            // shrinks to 300, then 150, until it is below kSnapDistance. With immediate the factor
            // is 1 and the first step lands on the target.
            position[axis] += (target - position[axis]) * factor;
            content.SetLocalPosition(position);
            RefreshVisibleText();
            co_yield NextFrame();
            continue;
        }
        position[axis] = target;
        content.SetLocalPosition(position);
        // A short way can be covered before the cards have taken their new sizes, and each step of theirs moves the
        // chosen card; it is held at the middle until they are done.
        if (std::ranges::any_of(_cellList, [](const Ref<EpisodeCellView>& other) {
                return IsShown(other) && other->PerformingTween();
            })) {
            co_yield NextFrame();
            continue;
        }
        _scrollToCellCoroutine = {};
        _scrollingToCell = false;
        break;
    }
    // Movement comes back on each way out of the loop, if ShouldReenableScrolling allows it.
    if (ShouldReenableScrolling()) {
        EnableMovement();
    }
}

void EpisodeView::RestartWaitForIdle(const TouchEventData& /*touch*/) {
    // The moving flag is up whenever the list still moves, as it does after every flick: only a scroll to a cell under
    // way keeps the list from snapping, or a flicked list would come to rest wherever it slowed down.
    if (TabHas(&HomeTabs::Entry::restsWhereFlicked) || _scrollToCellCoroutine.IsRunning()) {
        return;
    }
    // Drops an earlier wait so that at most one runs. With a finger still down none is started, so
    // the wait begins with a call made after it is lifted.
    _waitForIdleCoroutine.Stop();
    if (!TouchInput::IsTouchDown() && !_scrollToCellCoroutine.IsRunning()) {
        _waitForIdleCoroutine = StartCoroutine(WaitForIdle());
    }
}

Routine EpisodeView::WaitForIdle() {
    while (_scrollRect && glm::length(_scrollRect->Velocity()) >= static_cast<float>(_snapMinVelocity)) {
        co_yield NextFrame();
    }
    // Emptied first, because ScrollToCell stops whatever this handle holds, and that would be the
    // routine now running.
    _waitForIdleCoroutine = {};
    // Slow enough to snap, though not yet still: the moving flag would refuse the snap that it waits for.
    _scrollingToCell = false;
    ScrollToCell(_selectedCell, false, false, kTapScrollFactor);
}

void EpisodeView::StopMovement() {
    if (_scrollRect) {
        _scrollRect->SetEnabled(false);
    }
    _movementDisabled = true;
}

void EpisodeView::EnableMovement() {
    if (_scrollRect) {
        _scrollRect->SetEnabled(true);
    }
    _movementDisabled = false;
}

void EpisodeView::CellTapped(const Ref<EpisodeCellView>& cell) {
    if (_movementDisabled || _scrollingToCell) {
        return;
    }
    SetSelectedCell(cell);
    ScrollToCell(cell, false, false, kTapScrollFactor);
}

void EpisodeView::SelectNextCell() {
    const auto found = std::ranges::find(_cellList, _selectedCell);
    // No selection and the last card both end here, so the list doesn't wrap round.
    if (found == _cellList.end() || found + 1 == _cellList.end()) {
        return;
    }
    const Ref<EpisodeCellView> next = *(found + 1);
    SetSelectedCell(next);
    ScrollToCell(next, false, false, kTapScrollFactor);
}

void EpisodeView::ScrollToExpansion(int64_t expansionId) {
    // Cards in the hierarchy are searched rather than _cellList, and an inactive one is passed
    // over; with no match the list stays where it is.
    for (const Ref<EpisodeCellView>& cell : GetComponentsInChildren<EpisodeCellView>()) {
        const Ptr<ExpansionMessage> room = cell->Expansion();
        if (room && room->id == expansionId && cell->GetGameObject()->ActiveInHierarchy()) {
            SetSelectedCell(cell);
            ScrollToCell(cell, false, false, kTapScrollFactor);
            return;
        }
    }
}

void EpisodeView::OnScroll(Vec2 position) {
    if (App::Config().IsRoomsBuild() && IsDIY()) {
        SetScrollBarPositionForDIY();
    } else if (App::Config().IsRoomsBuild() && _scrollbar) {
        // Set without notifying, so that moving the bar to match the list doesn't raise its change
        // event.
        _scrollbar->SetValueWithoutNotify(IsVerticalList() ? position.y : position.x);
    }
    UpdateSelectedCell();
    RefreshVisibleText();
}

void EpisodeView::SetScrollBarPositionForDIY() {
    if (!_scrollbar || !_selectedCell) {
        return;
    }
    const int count = _selectedCell->DIYCellCount();
    // With 5 pieces and the third selected, index 2 over 4 puts the bar at 0.5; a single piece
    // gives 0 instead of a division by zero.
    _scrollbar->SetValueWithoutNotify(
        count >= 2 ? static_cast<float>(_selectedCell->SelectedDIYIndex()) / static_cast<float>(count - 1) : 0.0f);
}

void EpisodeView::ScrollBarScroll() {
    if (App::Config().IsRoomsBuild() && IsDIY()) {
        // On the workshop's tab the bar runs along the card's own row of pieces.
        if (_scrollbar && _selectedCell) {
            _selectedCell->DebugScrollBarScroll(_scrollbar->GetValue());
        }
    } else if (App::Config().IsRoomsBuild() && _scrollbar && _scrollRect) {
        if (IsVerticalList()) {
            _scrollRect->SetVerticalNormalizedPosition(_scrollbar->GetValue());
        } else {
            _scrollRect->SetHorizontalNormalizedPosition(_scrollbar->GetValue());
        }
    }
    UpdateSelectedCell();
    RefreshVisibleText();
}

} // namespace velmora

/*
 * Turns touch events into a list of one or two slots, which stays until it is reset, replaced by
 * Play or overwritten by a later touch event. A touch picks a first slot, and moving on to a
 * neighbour completes a swap. Lifting without a swap gives the first slot alone, as a tap. Once a
 * swap is made, _moved shuts out further events until an end event clears it. In collapse there
 * are no swaps, and touching down is enough for a tap.
 */
#include "puzzle/states/SwapDetector.h"

#include "puzzle/board/PuzzleBoard.h"
#include "puzzle/control/BoardController.h"
#include "puzzle/control/LevelMoves.h"
#include "puzzle/control/PuzzleConfig.h"
#include "puzzle/tutorial/Tutorial.h"

namespace velmora {

namespace {

constexpr float kSecondsBetweenTaps = 0.2f;
/// A drag further than this many degrees from both axes is too diagonal to be a swap.
constexpr float kAxisTolerance = 15;
constexpr float kRightAngle = 90;
constexpr float kStraightAngle = 180;
/// Points looked at along one frame's movement, so that a quick swipe finds the slot it crossed first.
constexpr int kPathSamples = 16;

} // namespace

SwapDetector::SwapDetector(BoardController& controller, float tileSwapDistanceThreshold, float sideAngle)
    : _controller(&controller), _tileSwapDistanceThreshold(tileSwapDistanceThreshold), _sideAngle(sideAngle) {}

void SwapDetector::SetEnabled(bool enabled) {
    // A call that changes nothing stops here, so no handler is added twice.
    if (std::exchange(_enabled, enabled) == enabled) {
        return;
    }
    const auto listen = [&](auto& event, auto handler) {
        if (enabled) {
            event += Bind(this, handler);
        } else {
            event -= Bind(this, handler);
        }
    };
    listen(TouchInput::TouchBegin(), &SwapDetector::OnTouchBegan);
    listen(TouchInput::TouchMove(), &SwapDetector::OnTouchMoved);
    listen(TouchInput::TouchEnd(), &SwapDetector::OnTouchEnded);
    listen(TouchInput::TouchCancel(), &SwapDetector::OnTouchCanceled);
    listen(Tutorial::OnTutorialFinish(), &SwapDetector::OnTutorialFinish);
}

// Leaves _moved alone, so that once a swap has been consumed the rest of the same touch cannot
// make a second one.
void SwapDetector::Reset() {
    _firstSlotTouched = nullptr;
    _swappedSlots.clear();
}

void SwapDetector::Play(const SlotList& slots) {
    _firstSlotTouched = nullptr;
    _swappedSlots = slots;
}

void SwapDetector::OnTouchBegan(const TouchEventData& data) {
    OnTouchChanged(data, TouchPhase::Began);
}

void SwapDetector::OnTouchMoved(const TouchEventData& data) {
    OnTouchChanged(data, TouchPhase::Moved);
}

/// A swipe that has swapped keeps its swap until the board takes it: a quick one is released before the board is free.
void SwapDetector::OnTouchEnded(const TouchEventData& data) {
    if (std::exchange(_moved, false)) {
        _firstSlotTouched = nullptr;
        return;
    }
    OnTouchChanged(data, TouchPhase::Ended);
}

void SwapDetector::OnTouchCanceled(const TouchEventData& data) {
    OnTouchChanged(data, TouchPhase::Canceled);
}

void SwapDetector::OnTouchChanged(const TouchEventData& data, TouchPhase phase) {
    // While the board takes no moves the event is dropped whole, and the gesture stored before it
    // stays as it was.
    if (_controller && _controller->CanCurrentlyMakeMoves() && !_moved) {
        _swappedSlots = UpdateSwappedSlots(data.LastTouchPosition, data.TouchPosition, phase);
    }
}

/// The touch that closes a tutorial must not also pick a tile.
void SwapDetector::OnTutorialFinish() {
    // HoverSlotAt refuses a first slot for 0.2 seconds after this time.
    _lastTapTime = Time::Now();
}

SlotList SwapDetector::UpdateSwappedSlots(Vec2 lastPosition, Vec2 position, TouchPhase phase) {
    const bool tapsOnly = PuzzleConfig::IsCollapse();
    if (!tapsOnly && (phase == TouchPhase::Ended || phase == TouchPhase::Canceled)) {
        return Release();
    }
    if (phase == TouchPhase::Moved) {
        return tapsOnly ? SlotList() : Drag(lastPosition, position);
    }
    if (phase == TouchPhase::Began) {
        HoverSlotAt(position);
    }
    // In collapse both the begin and the end of a touch report the slot, unless Reset has cleared
    // it in between.
    return tapsOnly && _firstSlotTouched ? SlotList{_firstSlotTouched} : SlotList();
}

SlotList SwapDetector::Release() {
    const Ref<Slot> slot = std::exchange(_firstSlotTouched, nullptr);
    // The first slot is forgotten even when its tile is missing or busy and no tap comes of it.
    return slot && slot->HasTile() && slot->GetTile()->IsIdle() ? SlotList{slot} : SlotList();
}

SlotList SwapDetector::Drag(Vec2 lastPosition, Vec2 position) {
    // A touch that began where no slot could be played may still pick its first slot on the way,
    // and the drag is then measured from there.
    if (!_firstSlotTouched) {
        HoverSlotAt(position);
    }
    if (!_firstSlotTouched) {
        return {};
    }
    Ref<Slot> target = FirstSlotCrossed(lastPosition, position);
    // The sum is 1 only for direct neighbours: from (2,3), slot (3,3) swaps at once however short
    // the drag, while (3,4) gives 2 and must pass the tests of length and direction. An absent
    // target skips those tests, and the swap goes out with an empty second slot.
    if (target && std::abs(target->X - _firstSlotTouched->X) + std::abs(target->Y - _firstSlotTouched->Y) != 1) {
        target = SlotInDragDirection(position);
        if (!MovedEnoughToSwap(position) || !target || (target->HasTile() && !target->GetTile()->IsIdle())) {
            return {};
        }
    }
    _moved = true;
    return {_firstSlotTouched, target};
}

/// A slow drag is seen over each slot it passes; a quick one, under load, may be one long step that ends far away.
Ref<Slot> SwapDetector::FirstSlotCrossed(Vec2 from, Vec2 to) const {
    const PuzzleBoard& board = _controller->Board();
    // The samples lie at 1/16 to 15/16 of the step, so a step of 160 pixels is looked at every 10.
    // The end point comes last and may be the first slot itself, or none.
    for (int sample = 1; sample < kPathSamples; ++sample) {
        const Ref<Slot> slot = board.SlotAtTouchPosition(Lerp(from, to, static_cast<float>(sample) / kPathSamples));
        if (slot && slot != _firstSlotTouched) {
            return slot;
        }
    }
    return board.SlotAtTouchPosition(to);
}

void SwapDetector::HoverSlotAt(Vec2 position) {
    const Ref<Slot> slot = _controller->Board().SlotAtTouchPosition(position);
    if (slot && (SlotHasValidTap(slot) || SlotHasValidMove(slot)) && Time::Now() - _lastTapTime > kSecondsBetweenTaps) {
        _firstSlotTouched = slot;
        _touchBeganPosition = position;
        _lastTapTime = Time::Now();
    }
}

bool SwapDetector::SlotHasValidTap(const Ref<Slot>& slot) const {
    return LevelMoves::OfLevel().ValidTap(slot);
}

bool SwapDetector::SlotHasValidMove(const Ref<Slot>& slot) const {
    // One neighbour that would make a valid move is enough to start a drag here.
    return std::ranges::any_of(slot->Neighbors,
                               [&](const Ref<Slot>& neighbor) { return _controller->ValidMove({slot, neighbor}); });
}

bool SwapDetector::MovedEnoughToSwap(Vec2 position) const {
    const Vec2 drag = position - _touchBeganPosition;
    // Folds the four quadrants into 0 to 90 degrees. A drag of (30, 5) gives about 80.5, above 75,
    // and counts as horizontal, while (30, 20) gives about 56 and is too diagonal.
    const float fromVertical = glm::degrees(std::atan2(std::abs(drag.x), std::abs(drag.y)));
    return glm::length(drag) > _tileSwapDistanceThreshold &&
           (fromVertical < kAxisTolerance || fromVertical > kRightAngle - kAxisTolerance);
}

Ref<Slot> SwapDetector::SlotInDragDirection(Vec2 position) const {
    const Vec2 drag = position - _touchBeganPosition;
    const float angle = glm::degrees(std::atan2(drag.y, drag.x));
    const auto isNear = [this](float value, float direction) {
        return value >= direction - _sideAngle && value < direction + _sideAngle;
    };
    // The angle runs from -180 to 180, so leftward drags lie at both ends, and taking the absolute
    // value brings them into one band. With a side angle of 45, both 170 and -170 give a column
    // step of -1.
    const int columnStep = isNear(angle, 0) - isNear(std::abs(angle), kStraightAngle);
    // Rows are numbered downwards while the drag's y grows upwards, so an angle near 90 leads to
    // the row with the lower number.
    const int rowStep = isNear(angle, -kRightAngle) - isNear(angle, kRightAngle);
    return _controller->Board().SlotAtPosition(_firstSlotTouched->X + columnStep, _firstSlotTouched->Y + rowStep);
}

} // namespace velmora

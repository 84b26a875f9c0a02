#pragma once

#include "engine/core/Math.h"
#include "puzzle/PuzzleFwd.h"
#include "services/input/TouchInput.h"

namespace velmora {

/// Reduces the player's gestures on the board to slots: one for a tap, two for a swap.
class SwapDetector : public Object {
public:
    /// The threshold is in screen pixels. The side angle is the half-width, in degrees, of each direction's band.
    SwapDetector(BoardController& controller, float tileSwapDistanceThreshold, float sideAngle);

    void SetEnabled(bool enabled);
    /// The latest gesture, or nothing. A drag that left the board has an absent second slot.
    const SlotList& SwappedSlots() const { return _swappedSlots; }
    /// For whoever consumes the gesture.
    void Reset();
    /// A gesture made for the player, as a drag from the first slot to the second would, or a tap on a single one.
    void Play(const SlotList& slots);

private:
    void OnTouchBegan(const TouchEventData& data);
    void OnTouchMoved(const TouchEventData& data);
    void OnTouchEnded(const TouchEventData& data);
    void OnTouchCanceled(const TouchEventData& data);
    void OnTouchChanged(const TouchEventData& data, TouchPhase phase);
    void OnTutorialFinish();

    SlotList UpdateSwappedSlots(Vec2 lastPosition, Vec2 position, TouchPhase phase);
    SlotList Release();
    SlotList Drag(Vec2 lastPosition, Vec2 position);
    Ref<Slot> FirstSlotCrossed(Vec2 from, Vec2 to) const;
    void HoverSlotAt(Vec2 position);
    bool SlotHasValidTap(const Ref<Slot>& slot) const;
    bool SlotHasValidMove(const Ref<Slot>& slot) const;
    bool MovedEnoughToSwap(Vec2 position) const;
    Ref<Slot> SlotInDragDirection(Vec2 position) const;

    Ref<BoardController> _controller;
    float _tileSwapDistanceThreshold;
    float _sideAngle;
    Ref<Slot> _firstSlotTouched;
    Vec2 _touchBeganPosition{};
    float _lastTapTime = 0;
    /// This touch has produced its swap already.
    bool _moved = false;
    SlotList _swappedSlots;
    bool _enabled = false;
};

} // namespace velmora

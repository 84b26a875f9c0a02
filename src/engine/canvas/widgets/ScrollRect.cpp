/*
 * Moves the content's anchored position and reports changes late in the frame. Drags, the wheel
 * and Coast go through MoveContent, which holds still an axis that does not scroll; the normalized
 * setters, BringBottomTo and ShiftContent write the position themselves. ScrollRange supplies the
 * limits, measured from the current rectangles, so layout has to be settled before it is relied
 * on. LateUpdate flushes layout, coasts or tracks the drag's speed, and compares the geometry with
 * the last one it saw before it updates the scroll bars and raises onValueChanged.
 */
#include "engine/canvas/widgets/ScrollRect.h"

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/RectUtility.h"
#include "engine/canvas/layout/Layout.h"
#include "engine/canvas/widgets/Scrollbar.h"
#include "engine/core/Time.h"

namespace velmora {

namespace {

/// Below this speed, in units a second, and this distance, the content is at rest.
constexpr float kRestSpeed = 2;
// Also the longest range that counts as nothing to scroll, which keeps NormalizedPosition from
// dividing by a length near zero.
constexpr float kRestDistance = 0.05f;
/// A press on content that moves faster than this only stops it, and clicks nothing.
constexpr float kCatchSpeed = 200;
/// How quickly the fling speed follows the pointer's, per second.
constexpr float kVelocityResponse = 20;
constexpr float kRubberStiffness = 0.55f;

/// How far the content follows a drag that has gone `excess` past its end: ever less, and never a whole view.
float RubberBand(float excess, float viewSize) {
    if (viewSize <= 0) {
        return 0;
    }
    // In a view of 400, a drag 100 past the end shows as about 48, and one 10000 past as about
    // 373. The sign of the excess is kept.
    return std::copysign((1 - 1 / (std::abs(excess) * kRubberStiffness / viewSize + 1)) * viewSize, excess);
}

/// Advances a critically damped spring that pulls `excess` to zero.
void Spring(float& excess, float& velocity, float springSeconds, float seconds) {
    // The floor keeps an elasticity of zero from dividing by zero.
    const float frequency = 2 / std::max(springSeconds, std::numeric_limits<float>::epsilon());
    const float decay = std::exp(-frequency * seconds);
    // This is the exact solution for the time step, not a sum of small ones, so a long frame
    // cannot make the spring blow up. With 0.1 spring seconds, an excess of 100 at rest becomes
    // about 74 after 0.05 seconds.
    const float push = (velocity + frequency * excess) * seconds;
    velocity = (velocity - frequency * push) * decay;
    excess = (excess + push) * decay;
}

} // namespace

RectTransform& ScrollRect::Viewport() const {
    return _viewport ? *_viewport : GetRectTransform();
}

void ScrollRect::SetHorizontalScrollbar(const Ref<Scrollbar>& scrollbar) {
    ConnectScrollbar(_horizontalScrollbar, scrollbar, Bind(this, &ScrollRect::SetHorizontalNormalizedPosition));
}

void ScrollRect::SetVerticalScrollbar(const Ref<Scrollbar>& scrollbar) {
    ConnectScrollbar(_verticalScrollbar, scrollbar, Bind(this, &ScrollRect::SetVerticalNormalizedPosition));
}

Vec2 ScrollRect::NormalizedPosition() const {
    // Left and top: the answer without content, and on an axis too short to scroll.
    Vec2 normalized(0, 1);
    if (!_content) {
        return normalized;
    }
    const Range range = ScrollRange();
    for (int axis : {kHorizontal, kVertical}) {
        if (const float length = range.max[axis] - range.min[axis]; length > kRestDistance) {
            // The position runs against the anchored one: in a horizontal range from -300 to 0,
            // content at -75 gives 0.25.
            normalized[axis] = (range.max[axis] - _content->AnchoredPosition()[axis]) / length;
        }
    }
    return normalized;
}

void ScrollRect::SetNormalizedPosition(Vec2 position) {
    SetNormalizedOnAxis(kHorizontal, position.x);
    SetNormalizedOnAxis(kVertical, position.y);
}

void ScrollRect::SetHorizontalNormalizedPosition(float position) {
    SetNormalizedOnAxis(kHorizontal, position);
}

void ScrollRect::SetVerticalNormalizedPosition(float position) {
    SetNormalizedOnAxis(kVertical, position);
}

bool ScrollRect::CatchesPointer(Vec2 localPoint) const {
    return RectUtility::BoundsIn(Viewport(), GetRectTransform()).Contains(localPoint);
}

void ScrollRect::OnPotentialDrag(PointerEventData& event) {
    // The speed has to be read before StopMovement clears it.
    if (glm::length(_velocity) > kCatchSpeed) {
        event.eligibleForClick = false;
    }
    StopMovement();
}

bool ScrollRect::WantsDrag(const PointerEventData& event) const {
    const Vec2 moved = glm::abs(event.position - event.pressPosition);
    // The axis with the larger movement decides, and a tie counts as vertical.
    return _scrolls[moved.x > moved.y ? kHorizontal : kVertical];
}

void ScrollRect::OnBeginDrag(PointerEventData& event) {
    // A button that shares the scroll view's object must not take a drag for a click.
    event.eligibleForClick = false;
    const auto pointer = RectUtility::ScreenToLocalPoint(Viewport(), event.position, event.PressEventCamera());
    if (!_content || !pointer) {
        return;
    }
    _dragging = true;
    _dragStartPointer = *pointer;
    _dragStartPosition = _content->AnchoredPosition();
}

void ScrollRect::OnDrag(PointerEventData& event) {
    const auto pointer = RectUtility::ScreenToLocalPoint(Viewport(), event.position, event.PressEventCamera());
    if (!_dragging || !_content || !pointer) {
        return;
    }
    // Worked out from where the drag began, not from the last event, so the rubber band is not
    // applied on top of itself and a pointer that returns brings the content back.
    const Vec2 wanted = _dragStartPosition + *pointer - _dragStartPointer;
    Vec2 position = _movement == ScrollMovement::Unrestricted ? wanted : ScrollRange().Clamp(wanted);
    if (_movement == ScrollMovement::Elastic) {
        for (int axis : {kHorizontal, kVertical}) {
            position[axis] += RubberBand(wanted[axis] - position[axis], Viewport().RectSize()[axis]);
        }
    }
    MoveContent(position);
}

void ScrollRect::OnEndDrag(PointerEventData&) {
    _dragging = false;
}

void ScrollRect::OnScroll(PointerEventData& event) {
    if (!_content || _dragging) {
        return;
    }
    Vec2 step = -event.scrollDelta * _wheelStep;
    // Most mice have one wheel, so it also drives a view that only scrolls sideways.
    if (!Vertical()) {
        step.x -= step.y;
    }
    const Vec2 wanted = _content->AnchoredPosition() + step;
    StopMovement();
    MoveContent(_movement == ScrollMovement::Unrestricted ? wanted : ScrollRange().Clamp(wanted));
}

void ScrollRect::Awake() {
    // Passes each field back in as its own new value, which hooks up the listener of a bar that
    // was filled in without the setter.
    SetHorizontalScrollbar(_horizontalScrollbar);
    SetVerticalScrollbar(_verticalScrollbar);
}

void ScrollRect::OnDisable() {
    _dragging = false;
    StopMovement();
}

void ScrollRect::LateUpdate() {
    if (!_content) {
        return;
    }
    Layout::Flush();
    // Nothing to do while at rest. A velocity set from outside, a moved content or a changed size
    // ends the rest, as each fails one of these tests.
    if (_settled && _velocity == Vec2(0) && CurrentGeometry() == _lastGeometry) {
        return;
    }

    const float seconds = Time::UnscaledDeltaTime();
    if (!_dragging) {
        Coast(seconds);
    } else if (_inertia && seconds > 0) {
        // A shift is no speed of the reader's.
        const Vec2 speed = (_content->AnchoredPosition() - _lastGeometry.position - _shiftedSinceLastFrame) / seconds;
        // At 60 frames a second the velocity goes a third of the way to the measured speed. The
        // cap at 1 keeps frames longer than 0.05 seconds from overshooting it. After the drag
        // ends, Coast goes on from this velocity.
        _velocity = glm::mix(_velocity, speed, std::min(seconds * kVelocityResponse, 1.0f));
    }

    _shiftedSinceLastFrame = Vec2(0);
    const Geometry geometry = CurrentGeometry();
    _settled = !_dragging && geometry == _lastGeometry;
    // Stores the new geometry before listeners run, so if one of them moves the content, the next
    // frame sees the difference and reports it. The settled flag above needs the old geometry and
    // must be set first.
    if (std::exchange(_lastGeometry, geometry) == geometry) {
        return;
    }
    UpdateScrollbars();
    onValueChanged.Invoke(NormalizedPosition());
}

ScrollRect::Geometry ScrollRect::CurrentGeometry() const {
    return {_content->AnchoredPosition(), _content->RectSize(), Viewport().RectSize()};
}

ScrollRect::Range ScrollRect::ScrollRange() const {
    const Rect view = Viewport().GetRect();
    const Rect content = RectUtility::BoundsIn(*_content, Viewport());
    const Vec2 position = _content->AnchoredPosition();
    // Content smaller than the view rests where its pivot puts it.
    const Vec2 spare = glm::max(view.Size() - content.Size(), Vec2(0));
    // At max the content's min edge meets the view's, and at min their max edges meet. For a view
    // from -400 to 0 and content from -1000 to 0 at position 0, max is 600 and min is 0. Content
    // smaller than the view makes both equal.
    const Vec2 max = position + view.Min() - content.Min() + spare * _content->Pivot();
    return {max - glm::max(content.Size() - view.Size(), Vec2(0)), max};
}

void ScrollRect::SetNormalizedOnAxis(int axis, float position) {
    if (!_content || !std::isfinite(position)) {
        return;
    }
    Layout::Flush();
    const Range range = ScrollRange();
    if (range.max[axis] - range.min[axis] <= kRestDistance) {
        return;
    }
    Vec2 anchored = _content->AnchoredPosition();
    // The position is not clamped, so 1.2 lands past the end. Unless movement is unrestricted,
    // Coast then brings the content back.
    anchored[axis] = std::lerp(range.max[axis], range.min[axis], position);
    ++_placements;
    _content->SetAnchoredPosition(anchored);
    _velocity[axis] = 0;
}

void ScrollRect::BringBottomTo(const RectTransform& child, float y) {
    if (!_content || !Vertical()) {
        return;
    }
    Layout::Flush();
    const Rect content = RectUtility::ScreenBounds(*_content);
    if (content.height <= 0) {
        return;
    }
    // Screen pixels become the content's units by the content's own scale on the screen.
    const float unitsPerPixel = _content->RectSize().y / content.height;
    // A child whose bottom stands at pixel 200, with y at 260 and half a unit to a pixel, moves
    // the content up by 30 units, or less if the range ends sooner.
    const float below = y - RectUtility::ScreenBounds(child).y;
    const Range range = ScrollRange();
    Vec2 anchored = _content->AnchoredPosition();
    anchored.y = std::clamp(anchored.y + below * unitsPerPixel, range.min.y, range.max.y);
    ++_placements;
    _content->SetAnchoredPosition(anchored);
    _velocity.y = 0;
}

void ScrollRect::ShiftContent(Vec2 by) {
    if (!_content || by == Vec2(0)) {
        return;
    }
    Vec2 position = _content->AnchoredPosition() + by;
    // During a drag the content may rightly be past its end, held by the rubber band, so clamping
    // would make it jump.
    if (!_dragging && _movement != ScrollMovement::Unrestricted) {
        position = ScrollRange().Clamp(position);
    }
    const Vec2 moved = position - _content->AnchoredPosition();
    // OnDrag works from the drag's start, so without this the next event would undo the shift.
    // What was really moved is counted, after clamping.
    _dragStartPosition += moved;
    _shiftedSinceLastFrame += moved;
    _content->SetAnchoredPosition(position);
}

void ScrollRect::MoveContent(Vec2 position) {
    const Vec2 current = _content->AnchoredPosition();
    _content->SetAnchoredPosition({Horizontal() ? position.x : current.x, Vertical() ? position.y : current.y});
}

void ScrollRect::Coast(float seconds) {
    const Range range = ScrollRange();
    Vec2 position = _content->AnchoredPosition();
    for (int axis : {kHorizontal, kVertical}) {
        float& velocity = _velocity[axis];
        const float limit = range.Clamp(position)[axis];
        float excess = position[axis] - limit;
        if (!_scrolls[axis]) {
            velocity = 0;
        } else if (_movement == ScrollMovement::Elastic && std::abs(excess) > kRestDistance) {
            Spring(excess, velocity, _elasticity, seconds);
            const bool arrived = std::abs(excess) <= kRestDistance;
            position[axis] = arrived ? limit : limit + excess;
            velocity = arrived ? 0 : velocity;
        } else {
            // Raising the rate to the elapsed time makes the slowing independent of frame rate: at
            // 0.135, about 37% of the speed is left after half a second.
            velocity *= std::pow(_decelerationRate, seconds);
            velocity = _inertia && std::abs(velocity) >= kRestSpeed ? velocity : 0;
            position[axis] += velocity * seconds;
        }

        const float clamped = range.Clamp(position)[axis];
        // Clamped movement stops dead at the end. An elastic fling may run past it, and the spring
        // takes over with the remaining speed in the next frame.
        if (_movement == ScrollMovement::Clamped && std::abs(position[axis] - clamped) > kRestDistance) {
            position[axis] = clamped;
            velocity = 0;
        }
    }
    MoveContent(position);
}

void ScrollRect::ConnectScrollbar(Ref<Scrollbar>& field, const Ref<Scrollbar>& scrollbar, Action<float> follow) {
    if (field) {
        field->onValueChanged.RemoveListener(follow);
    }
    field = scrollbar;
    if (field) {
        field->onValueChanged.AddListener(follow);
    }
}

void ScrollRect::UpdateScrollbars() {
    const std::array<Scrollbar*, 2> scrollbars{_horizontalScrollbar.Get(), _verticalScrollbar.Get()};
    for (int axis : {kHorizontal, kVertical}) {
        if (!scrollbars[axis]) {
            continue;
        }
        const float contentSize = _content->RectSize()[axis];
        scrollbars[axis]->SetHandleSize(contentSize > 0 ? Viewport().RectSize()[axis] / contentSize : 1);
        // Must not notify: the bar's listener would come back through SetNormalizedOnAxis, which
        // clears the velocity and counts a placement, so a fling would end at its first frame.
        scrollbars[axis]->SetValueWithoutNotify(NormalizedPosition()[axis]);
    }
}

DESCRIBE(ScrollRect) {
    FIELD(_content);
    OPTIONAL_FIELD(_viewport);
    PROPERTY(Horizontal);
    PROPERTY(Vertical);
    OPTIONAL_FIELD(_movement);
    OPTIONAL_FIELD(_elasticity);
    OPTIONAL_FIELD(_inertia);
    OPTIONAL_FIELD(_decelerationRate);
    OPTIONAL_FIELD(_wheelStep);
    OPTIONAL_FIELD(_horizontalScrollbar);
    OPTIONAL_FIELD(_verticalScrollbar);
    NAMED_FIELD("onChange", onValueChanged);
}

} // namespace velmora

/*
 * Keeps a tooltip beside a target view and lets touches dismiss it. ShowOnView attaches a follower
 * and makes the tooltip transparent; Update then places it each frame, and the first placement
 * also reveals it. Place tries the current side, turns to the opposite one if the canvas edge is
 * in the way, slides by what still sticks out and moves the tail the other way. Once _isHiding is
 * set, placement stops.
 */
#include "ui/tooltips/Tooltip.h"

#include "core/extensions/GameObjectExtensions.h"
#include "core/extensions/RectExtensions.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/RectUtility.h"
#include "services/input/TouchInput.h"
#include "ui/behaviours/FollowRectTransformUIObject.h"

namespace velmora {

namespace {

// The way points from the target to the tooltip, with y upwards.
struct Side {
    Vec2 way;
    Direction opposite;
};

/// In the order of Direction.
constexpr Side kSides[] = {
    {{0, -1}, Direction::Up}, {{0, 1}, Direction::Down}, {{-1, 0}, Direction::Right}, {{1, 0}, Direction::Left}};

const Side& SideOf(Direction direction) {
    return kSides[static_cast<int>(direction)];
}

/// How far from the bubble's corners its tail keeps, in the bubble's units.
constexpr float kTailCornerRoom = 24;

} // namespace

void Tooltip::Awake() {
    ViewRole::Awake();
    // The touch may have begun before this tooltip could hear of it, so the drag distance is
    // measured from where the finger is now rather than from (0, 0).
    if (TouchInput::IsTouching()) {
        _touchDownPosition = TouchInput::TouchPosition();
    }
    StartingSize = RectTransform::Of(*this).GetRect();
}

void Tooltip::OnEnable() {
    TouchInput::UnvalidatedTouchBegin() += Bind(this, &Tooltip::OnTouchBegin);
    TouchInput::UnvalidatedTouchMove() += Bind(this, &Tooltip::OnTouchMove);
    TouchInput::UnvalidatedTouchEnd() += Bind(this, &Tooltip::OnTouchEnd);
}

void Tooltip::OnDisable() {
    TouchInput::UnvalidatedTouchBegin() -= Bind(this, &Tooltip::OnTouchBegin);
    TouchInput::UnvalidatedTouchMove() -= Bind(this, &Tooltip::OnTouchMove);
    TouchInput::UnvalidatedTouchEnd() -= Bind(this, &Tooltip::OnTouchEnd);
}

void Tooltip::ShowOnView(const Ref<RectTransform>& targetView, std::optional<Direction> direction) {
    if (!targetView) {
        Log::Error("Attempting to show a tooltip on a null view.");
        Destroy(GetGameObject());
        return;
    }
    _isHiding = _hasShown = false;
    _direction = direction;
    _follower = GetOrAddComponent<FollowRectTransformUIObject>(this);
    _follower->SetTargetTransform(targetView);
    // Stays invisible until Update has placed it, so it is not seen at its unplaced position.
    GetOrAddComponent<CanvasGroup>(this)->SetAlpha(0);
    Show();
}

void Tooltip::Hide() {
    if (!std::exchange(_isHiding, true)) {
        ViewRole::Hide();
    }
}

// Closes one tooltip per call and passes over those that are not yet placed, are already hiding or
// have no touch rule.
bool Tooltip::CloseOneOnScreen() {
    for (const Ref<Tooltip>& tooltip : FindObjectsOfType<Tooltip>()) {
        if (tooltip->_hasShown && !tooltip->_isHiding && tooltip->PlayerCanClose()) {
            tooltip->Hide();
            return true;
        }
    }
    return false;
}

void Tooltip::SetHideFlags(bool hideOnDrag, bool hideOnTouchDown, bool hideOnTouchUp, bool hideOnTouchOutside) {
    _hideOnDrag = hideOnDrag;
    _hideOnTouchDown = hideOnTouchDown;
    _hideOnTouchUp = hideOnTouchUp;
    _hideOnTouchOutside = hideOnTouchOutside;
}

void Tooltip::Update() {
    if (_isHiding || !_follower) {
        return;
    }
    Place();
    if (!std::exchange(_hasShown, true)) {
        GetComponent<CanvasGroup>()->SetAlpha(1);
    }
}

void Tooltip::Place() {
    RectTransform& rect = RectTransform::Of(*this);
    RectTransform& canvas = RectTransform::Of(*Canvas::Of(*rect.Parent()));
    const Vec2 size = glm::max(rect.RectSize(), StartingSize.Size());
    Direction direction = _direction.value_or(_defaultDirection);
    Vec2 offset = Offset;
    if (_direction) {
        // Adds half the bubble's size, scaled by the canvas, towards its side: 200 by 100 at scale
        // 0.5 on the Up side adds (0, 25).
        offset += SideOf(direction).way * size / 2.f * Vec2(canvas.LossyScale());
    }
    _follower->SetOffset(Vec3(offset, 0));

    const Vec2 corner = rect.GetRect().Min();
    const Rect wanted =
        Rect::FromMinMax(Vec2(rect.TransformPoint(Vec3(corner, 0))), Vec2(rect.TransformPoint(Vec3(corner + size, 0))));
    Vec2 backInside;
    TestCollision(wanted, GetWorldRect(&canvas), backInside);
    for (const int axis : {kHorizontal, kVertical}) {
        if (backInside[axis] != 0) {
            // Mirrors the offset on the axis that left the canvas; the side changes only if it
            // lies on that axis. Up with offset (0, 25) becomes Down with (0, -25), while running
            // off at the left keeps Up.
            offset[axis] = -offset[axis];
            direction = SideOf(direction).way[axis] != 0 ? SideOf(direction).opposite : direction;
        }
    }
    TurnTo(Container(direction) ? direction : _defaultDirection);

    _follower->SetOffset(Vec3(offset, 0));
    TestWorldCollision(&rect, &canvas, backInside);
    _follower->SetOffset(Vec3(offset + backInside, 0));
    PointTail(_direction.value_or(_defaultDirection), backInside);
}

void Tooltip::PointTail(Direction direction, Vec2 slide) {
    const Ref<GameObject> tail = Container(direction);
    if (!tail) {
        return;
    }
    const Ref<RectTransform> tailRect = tail->GetComponent<RectTransform>();
    const Ref<Transform> parent = tail->GetTransform()->Parent();
    const Ref<RectTransform> card = parent ? parent->GetComponent<RectTransform>() : nullptr;
    if (!tailRect || !card) {
        return;
    }
    std::optional<Vec2>& kept = _tailRests[static_cast<size_t>(direction)];
    // Recorded before the tail first moves and reused from then on, because adding each frame's
    // shift to an already moved position would make the tail drift.
    const Vec2 rest = kept ? *kept : *(kept = tailRect->AnchoredPosition());
    // The tail runs along the side that faces the target: across for a bubble above or below it, up and down for one
    // beside it. It stays clear of the bubble's rounded corners.
    const int along = SideOf(direction).way[kHorizontal] != 0 ? kVertical : kHorizontal;
    // The floor prevents a division by zero when the card is scaled to nothing.
    const float scale = std::max(std::abs(card->LossyScale()[along]), 1e-6f);
    const float reach = std::max(0.f, (card->RectSize()[along] - tailRect->RectSize()[along]) / 2 - kTailCornerRoom);
    Vec2 placed = rest;
    // Dividing by the scale turns world units into the card's. With a card of 200, a tail of 20
    // and scale 0.5, reach is 90 - 24 = 66: a slide of 15 moves the tail by -30, while one of 50
    // asks for -100 and stops at -66.
    placed[along] = rest[along] + std::clamp(-slide[along] / scale, -reach, reach);
    if (placed != tailRect->AnchoredPosition()) {
        tailRect->SetAnchoredPosition(placed);
    }
}

void Tooltip::TurnTo(Direction direction) {
    // Kept for the next frame, so a tooltip that has turned stays on its new side until that one
    // runs off the canvas.
    _direction = direction;
    for (const Direction side : {Direction::Down, Direction::Up, Direction::Left, Direction::Right}) {
        SetActiveIfNotNull(Container(side), side == direction);
    }
}

Ref<GameObject> Tooltip::Container(Direction direction) const {
    // Has to follow the order of Direction, as kSides does.
    return std::array{_downContainer, _upContainer, _leftContainer, _rightContainer}[static_cast<size_t>(direction)];
}

void Tooltip::OnTouchBegin(const TouchEventData& touch) {
    // Stored before the ignored areas are checked, since isTouched reads it and a drag that starts
    // in such an area is still measured.
    _touchDownPosition = touch.TouchPosition;
    auto isTouched = [this](const Ref<RectTransform>& area) {
        return area && RectUtility::ScreenBounds(*area).Contains(_touchDownPosition);
    };
    if (std::ranges::any_of(_ignoreTouchAreas, isTouched)) {
        return;
    }
    if (_hideOnTouchDown || (_hideOnTouchOutside && !isTouched(&RectTransform::Of(*this)))) {
        Hide();
    }
}

void Tooltip::OnTouchMove(const TouchEventData& touch) {
    // This is the straight distance from the start, not the path length: with a threshold of 50, a
    // move of (30, 40) is exactly 50 and does not hide the tooltip.
    if (_hideOnDrag && glm::distance(_touchDownPosition, touch.TouchPosition) > _dragThreshold) {
        Hide();
    }
}

void Tooltip::OnTouchEnd(const TouchEventData&) {
    if (_hideOnTouchUp) {
        Hide();
    }
}

DESCRIBE(Tooltip) {
    FIELD(_hideOnTouchUp);
    FIELD(_hideOnTouchDown);
    FIELD(_hideOnTouchOutside);
    FIELD(_hideOnDrag);
    FIELD(_dragThreshold);
    OPTIONAL_FIELD(_upContainer);
    OPTIONAL_FIELD(_downContainer);
    OPTIONAL_FIELD(_leftContainer);
    OPTIONAL_FIELD(_rightContainer);
    FIELD(_defaultDirection);
    FIELD(_ignoreTouchAreas);
}

} // namespace velmora

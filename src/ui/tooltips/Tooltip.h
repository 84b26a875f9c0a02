#pragma once

#include "core/extensions/RectTransformExtensions.h"
#include "ui/views/ViewRoles.h"

#include <array>
#include <optional>

namespace velmora {

class FollowRectTransformUIObject;
struct TouchEventData;

/// A view that points at a rectangle from one side and follows it. It changes sides, or slides, to stay on the canvas,
/// and goes when its target does. It is shown once.
class Tooltip : public ViewRole {
    DESCRIBED(Tooltip, ViewRole)
public:
    /// `direction` is the side of the target that the tooltip lies on.
    void ShowOnView(const Ref<RectTransform>& targetView, std::optional<Direction> direction = {});
    void Hide() override;
    /// A touch that begins there does not hide it by beginning.
    void AddIgnoreTouchArea(const Ref<RectTransform>& rectTransform) { _ignoreTouchAreas.push_back(rectTransform); }
    void SetHideFlags(bool hideOnDrag, bool hideOnTouchDown, bool hideOnTouchUp, bool hideOnTouchOutside);
    /// Whether a touch closes it.
    bool PlayerCanClose() const { return _hideOnDrag || _hideOnTouchDown || _hideOnTouchUp || _hideOnTouchOutside; }
    /// Closes a tooltip on screen that a touch would close, for a back key that reaches the screen under it; false
    /// when there is none.
    static bool CloseOneOnScreen();

    /// In world units.
    Vec2 Offset{0};
    /// It is placed as if it were at least this large.
    Rect StartingSize;

private:
    AfterHiding WhatFollowsHiding() const override { return AfterHiding::Destroy; }
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void Place();
    void TurnTo(Direction direction);
    /// Moves the tail on `direction`'s side against the bubble's `slide` (in world units), so that it still points at
    /// the target when the bubble has slid to stay on the canvas.
    void PointTail(Direction direction, Vec2 slide);
    Ref<GameObject> Container(Direction direction) const;
    void OnTouchBegin(const TouchEventData& touch);
    void OnTouchMove(const TouchEventData& touch);
    void OnTouchEnd(const TouchEventData& touch);

    bool _hideOnTouchUp = false;
    bool _hideOnTouchDown = false;
    bool _hideOnTouchOutside = true;
    bool _hideOnDrag = false;
    /// In screen pixels.
    float _dragThreshold = 50;
    /// The tails for each direction, on the side of the target.
    Ref<GameObject> _upContainer;
    Ref<GameObject> _downContainer;
    Ref<GameObject> _leftContainer;
    Ref<GameObject> _rightContainer;
    Direction _defaultDirection = Direction::Up;

    bool _isHiding = false;
    bool _hasShown = false;
    Vec2 _touchDownPosition{0};
    std::vector<Ref<RectTransform>> _ignoreTouchAreas;
    std::optional<Direction> _direction;
    Ref<FollowRectTransformUIObject> _follower;
    /// Where each tail stands before any slide.
    std::array<std::optional<Vec2>, 4> _tailRests;
};

} // namespace velmora

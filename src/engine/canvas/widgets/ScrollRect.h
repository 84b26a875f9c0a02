#pragma once

#include "engine/canvas/CanvasComponent.h"
#include "engine/canvas/Edges.h"
#include "engine/canvas/events/PointerEvents.h"
#include "engine/scene/BoundEvent.h"

namespace velmora {

class Scrollbar;

/// What happens when the content is dragged past its end.
NAMED_ENUM(ScrollMovement, Unrestricted, Elastic, Clamped);

/// Moves a content rectangle behind a viewport by drag, fling, wheel and scroll bar. It does not clip: give the
/// viewport a RectMask. Its whole viewport takes the pointer, with or without a graphic.
class ScrollRect : public CanvasComponent, public IDragHandler, public IScrollHandler {
    DESCRIBED(ScrollRect, CanvasComponent)

public:
    Ref<RectTransform> Content() const { return _content; }
    void SetContent(const Ref<RectTransform>& content) { _content = content; }
    /// The scroll view's own rectangle unless another is set.
    RectTransform& Viewport() const;
    void SetViewport(const Ref<RectTransform>& viewport) { _viewport = viewport; }
    void SetHorizontalScrollbar(const Ref<Scrollbar>& scrollbar);
    void SetVerticalScrollbar(const Ref<Scrollbar>& scrollbar);

    bool Horizontal() const { return _scrolls[kHorizontal]; }
    bool Vertical() const { return _scrolls[kVertical]; }
    void SetHorizontal(bool scrolls) { _scrolls[kHorizontal] = scrolls; }
    void SetVertical(bool scrolls) { _scrolls[kVertical] = scrolls; }
    ScrollMovement Movement() const { return _movement; }
    void SetMovement(ScrollMovement movement) { _movement = movement; }
    bool Inertia() const { return _inertia; }
    void SetInertia(bool inertia) { _inertia = inertia; }

    /// x is 0 at the left and y is 1 at the top. Setting it settles layout first, works while the component is
    /// disabled, and leaves alone an axis with nothing to scroll.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
    float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
    void SetHorizontalNormalizedPosition(float position);
    void SetVerticalNormalizedPosition(float position);
    /// Scrolls at once so that the bottom of `child`, somewhere in the content, stands at the screen's height `y`, as
    /// far as the content reaches.
    void BringBottomTo(const RectTransform& child, float y);
    /// Moves the content by `by`, in its parent's units, as what it holds moved within it: a drag goes on from the new
    /// place and a fling keeps its speed. Unless it is dragged, the content stays within its range.
    void ShiftContent(Vec2 by);
    /// How many times a caller or the scroll bar has put the content at a place of its own: through the positions
    /// above. A drag or the wheel, which move it from where it is, are not counted.
    int Placements() const { return _placements; }

    /// The content's speed in canvas units a second.
    Vec2 Velocity() const { return _velocity; }
    void SetVelocity(Vec2 velocity) { _velocity = velocity; }
    void StopMovement() { _velocity = Vec2(0); }
    bool IsDragging() const { return _dragging; }

    bool CatchesPointer(Vec2 localPoint) const override;
    void OnPotentialDrag(PointerEventData& event) override;
    bool WantsDrag(const PointerEventData& event) const override;
    void OnBeginDrag(PointerEventData& event) override;
    void OnDrag(PointerEventData& event) override;
    void OnEndDrag(PointerEventData& event) override;
    void OnScroll(PointerEventData& event) override;

    /// Raised with the normalised position, late in a frame in which the content moved or a size changed.
    BoundEvent<Vec2> onValueChanged;

protected:
    void Awake() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    /// The anchored positions between which the content covers the viewport; one position when it is smaller.
    struct Range {
        Vec2 min{0};
        Vec2 max{0};

        Vec2 Clamp(Vec2 position) const { return glm::clamp(position, min, max); }
    };

    /// What decides whether anything has changed since the last frame.
    struct Geometry {
        Vec2 position{0};
        Vec2 contentSize{0};
        Vec2 viewSize{0};

        bool operator==(const Geometry&) const = default;
    };

    Geometry CurrentGeometry() const;
    Range ScrollRange() const;
    void SetNormalizedOnAxis(int axis, float position);
    void MoveContent(Vec2 position);
    void Coast(float seconds);
    void ConnectScrollbar(Ref<Scrollbar>& field, const Ref<Scrollbar>& scrollbar, Action<float> follow);
    void UpdateScrollbars();

    Ref<RectTransform> _content;
    Ref<RectTransform> _viewport;
    Ref<Scrollbar> _horizontalScrollbar;
    Ref<Scrollbar> _verticalScrollbar;
    std::array<bool, 2> _scrolls{false, true};
    ScrollMovement _movement = ScrollMovement::Elastic;
    /// About how many seconds the content takes to spring back.
    float _elasticity = 0.1f;
    bool _inertia = true;
    /// The part of its speed that a fling keeps after a second.
    float _decelerationRate = 0.135f;
    /// Canvas units to a notch of the wheel.
    float _wheelStep = 80;

    Vec2 _velocity{0};
    int _placements = 0;
    bool _dragging = false;
    /// Whether the last frame left the content where it was.
    bool _settled = false;
    Vec2 _dragStartPointer{0};
    Vec2 _dragStartPosition{0};
    Vec2 _shiftedSinceLastFrame{0};
    Geometry _lastGeometry;
};

} // namespace velmora

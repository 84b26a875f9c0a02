#pragma once

#include "engine/canvas/widgets/ScrollRect.h"
#include "engine/core/Curve.h"

namespace velmora {

/// Min aims at a child's top left corner, Center at its pivot.
NAMED_ENUM(ChildAnchor, Min, Center);
/// What a padding is a fraction of.
NAMED_ENUM(PaddingType, VisibleArea, ChildRect);

/// Scrolls a scroll view to one of its children, at once or along a curve. The player cannot scroll meanwhile.
class ScrollSpatialHandler : public Component {
    DESCRIBED(ScrollSpatialHandler, Component)
public:
    using Padding = std::optional<float>;

    Vec2 Position() const { return _scrollRect->NormalizedPosition(); }
    void SetPosition(Vec2 position) { _scrollRect->SetNormalizedPosition(position); }

    void MoveToIndex(int index, Padding horizontalPadding = {}, Padding verticalPadding = {}, bool animated = false);
    void MoveToPosition(Vec2 target, bool animated, std::optional<float> scrollDuration = {});
    /// The top left for an index that names no child. An axis with nothing to scroll keeps its position.
    Vec2 GetTargetPosition(int index, Padding horizontalPadding = {}, Padding verticalPadding = {}) const;

private:
    void Awake() override;
    void OnDisable() override { StopScrolling(); }
    Routine ScrollTo(Vec2 target, float duration);
    void StopScrolling();

    Ref<ScrollRect> _scrollRect;
    Ref<RectTransform> _childContainer;
    ChildAnchor _childAnchor = ChildAnchor::Min;
    PaddingType _paddingType = PaddingType::ChildRect;
    float _horizontalPadding = 0;
    float _verticalPadding = 0;
    Curve _scrollAnimationCurve = Curve::Linear(0, 0, 1, 1);
    float _scrollDuration = 1;
    Routine _scrollCoroutine;
    bool _holdsScrollRect = false;
};

} // namespace velmora

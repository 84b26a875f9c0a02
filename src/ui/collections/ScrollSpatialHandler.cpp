/*
 * Works out the normalized position that brings a child into place and moves the scroll view
 * there, at once or over several frames. MoveToIndex finds the target and hands it to
 * MoveToPosition, which ends any earlier scroll first. An animated scroll disables the scroll
 * rect, and StopScrolling gives it back, whether the scroll finishes, is replaced or the component
 * is disabled.
 */
#include "ui/collections/ScrollSpatialHandler.h"

#include "core/extensions/GameObjectExtensions.h"
#include "engine/canvas/RectTransform.h"

namespace velmora {

void ScrollSpatialHandler::Awake() {
    if (!_scrollRect) {
        _scrollRect = GetRequiredComponent<ScrollRect>(GetGameObject());
    }
}

void ScrollSpatialHandler::MoveToIndex(int index, Padding horizontalPadding, Padding verticalPadding, bool animated) {
    MoveToPosition(GetTargetPosition(index, horizontalPadding, verticalPadding), animated);
}

void ScrollSpatialHandler::MoveToPosition(Vec2 target, bool animated, std::optional<float> scrollDuration) {
    StopScrolling();
    if (animated) {
        _scrollCoroutine = StartCoroutine(ScrollTo(target, scrollDuration.value_or(_scrollDuration)));
    } else {
        SetPosition(target);
    }
}

Vec2 ScrollSpatialHandler::GetTargetPosition(int index, Padding horizontalPadding, Padding verticalPadding) const {
    const Ref<RectTransform> container = _childContainer ? _childContainer : _scrollRect->Content();
    const bool exists = container && index >= 0 && index < container->ChildCount();
    const Ref<RectTransform> child = exists ? container->GetChild(index).As<RectTransform>() : nullptr;
    if (!child) {
        return {0, 1};
    }

    const RectTransform& view = _scrollRect->GetRectTransform();
    // A padding passed in takes the place of the field's value, and either is held between 0 and
    // 1.
    const Vec2 fractions(Clamp01(horizontalPadding.value_or(_horizontalPadding)),
                         Clamp01(verticalPadding.value_or(_verticalPadding)));
    const Vec2 padding = fractions * (_paddingType == PaddingType::ChildRect ? *child : view).RectSize();
    const Vec2 aim = _childAnchor == ChildAnchor::Center ? child->AnchoredPosition()
                                                         : Vec2(child->OffsetMin().x, child->OffsetMax().y);
    const Vec2 range = container->RectSize() - view.RectSize();
    // Vertically, 1 is the top. With content 1000 tall, a view of 400 and an aim at -300, the
    // range is 600 and the result 0.5; a padding of 100 gives about 0.67, which leaves 100 above
    // the child.
    return {range.x > 0 ? Clamp01((aim.x - padding.x) / range.x) : Position().x,
            range.y > 0 ? Clamp01(1 - (-aim.y - padding.y) / range.y) : Position().y};
}

Routine ScrollSpatialHandler::ScrollTo(Vec2 target, float duration) {
    _holdsScrollRect = true;
    _scrollRect->SetEnabled(false);
    const Vec2 start = Position();
    // A duration of 0 skips the loop, and with it the division, and goes straight to the target.
    for (float elapsed = 0; elapsed < duration; elapsed += Time::DeltaTime()) {
        SetPosition(Lerp(start, target, _scrollAnimationCurve.Evaluate(elapsed / duration)));
        co_yield NextFrame();
    }
    // Lands exactly on the target, whatever the curve's last value was.
    SetPosition(target);
    StopScrolling();
}

void ScrollSpatialHandler::StopScrolling() {
    _scrollCoroutine.Stop();
    // Enables the scroll rect only if a scroll here had disabled it, so one that was switched off
    // elsewhere stays off.
    if (std::exchange(_holdsScrollRect, false) && _scrollRect) {
        _scrollRect->SetEnabled(true);
    }
}

DESCRIBE(ScrollSpatialHandler) {
    OPTIONAL_FIELD(_scrollRect);
    OPTIONAL_FIELD(_childContainer);
    FIELD(_childAnchor);
    FIELD(_paddingType);
    FIELD(_horizontalPadding);
    FIELD(_verticalPadding);
    FIELD(_scrollAnimationCurve);
    FIELD(_scrollDuration);
}

} // namespace velmora

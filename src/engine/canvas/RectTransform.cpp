/*
 * Turns anchors, pivot, anchored position and size delta into a local position and a rectangle.
 * Setters change those inputs and end in Place, when only the position can differ, or in Resolve,
 * which also works out the rectangle and passes a change down to the children. Sizes fixed by the
 * user are kept apart in _ownSizes for layout to read; DriveSize and DrivePlace leave those alone.
 * A change that layout should know of goes through MarkLayout.
 */
#include "engine/canvas/RectTransform.h"

#include "engine/canvas/layout/Layout.h"
#include "engine/scene/GameObject.h"

namespace velmora {

namespace {

struct NamedAnchors {
    std::string_view name;
    Vec2 min;
    Vec2 max;
};

// Anchors are fractions of the parent, with y at 1 on the top side. Equal minimum and maximum pin
// a point; where they differ on an axis, the rectangle stretches along it.
constexpr NamedAnchors kNamedAnchors[] = {
    {"top-left", {0, 1}, {0, 1}},
    {"top", {0.5f, 1}, {0.5f, 1}},
    {"top-right", {1, 1}, {1, 1}},
    {"left", {0, 0.5f}, {0, 0.5f}},
    {"center", {0.5f, 0.5f}, {0.5f, 0.5f}},
    {"right", {1, 0.5f}, {1, 0.5f}},
    {"bottom-left", {0, 0}, {0, 0}},
    {"bottom", {0.5f, 0}, {0.5f, 0}},
    {"bottom-right", {1, 0}, {1, 0}},
    {"stretch", {0, 0}, {1, 1}},
    {"top-stretch", {0, 1}, {1, 1}},
    {"middle-stretch", {0, 0.5f}, {1, 0.5f}},
    {"bottom-stretch", {0, 0}, {1, 0}},
    {"left-stretch", {0, 0}, {0, 1}},
    {"center-stretch", {0.5f, 0}, {0.5f, 1}},
    {"right-stretch", {1, 0}, {1, 1}},
};

} // namespace

AnchorPreset AnchorPreset::Parse(std::string_view text) {
    if (const auto* named = std::ranges::find(kNamedAnchors, text, &NamedAnchors::name);
        named != std::end(kNamedAnchors)) {
        // The pivot is the middle of the anchors: "top-left" gives (0, 1), and "top-stretch" gives
        // (0.5, 1).
        return {named->min, named->max, (named->min + named->max) / 2.0f};
    }
    const std::vector<float> numbers = ParseNumbers(text);
    if (numbers.size() != 2 && numbers.size() != 4) {
        throw std::invalid_argument(Concat("\"", text, "\" is neither an anchor's name nor two or four numbers"));
    }
    // With two numbers, both ends read the same pair, which makes a point anchor. No pivot is
    // given, so SetAnchorPreset keeps the present one.
    return {{numbers[0], numbers[1]}, {numbers[numbers.size() - 2], numbers.back()}, std::nullopt};
}

RectTransform& RectTransform::Of(const Component& component) {
    auto* rect = dynamic_cast<RectTransform*>(component.GetTransform());
    if (!rect) {
        throw std::logic_error(
            Concat(TypeName(typeid(component)), " on \"", component.ObjectName(), "\" needs a rectangle"));
    }
    return *rect;
}

std::array<Vec3, 4> RectTransform::WorldCorners() const {
    return {TransformPoint({_rect.x, _rect.y, 0}), TransformPoint({_rect.x, _rect.YMax(), 0}),
            TransformPoint({_rect.XMax(), _rect.YMax(), 0}), TransformPoint({_rect.XMax(), _rect.y, 0})};
}

RectTransform* RectTransform::FindIn(const Transform& parent, std::string_view path) {
    const Ref<Transform> child = parent.Find(path);
    return child ? dynamic_cast<RectTransform*>(child.Get()) : nullptr;
}

RectTransform* RectTransform::ParentRect() const {
    const GameObject* parent = GetGameObject()->ParentObject();
    return parent ? dynamic_cast<RectTransform*>(parent->GetTransform()) : nullptr;
}

void RectTransform::SetAnchorMin(Vec2 anchor) {
    SetAnchors(anchor, _anchorMax);
}

void RectTransform::SetAnchorMax(Vec2 anchor) {
    SetAnchors(_anchorMin, anchor);
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    if (_anchorMin == min && _anchorMax == max) {
        return;
    }
    _anchorMin = min;
    _anchorMax = max;
    Resolve();
}

void RectTransform::SetAnchorPreset(const AnchorPreset& anchors) {
    _anchorMin = anchors.min;
    _anchorMax = anchors.max;
    _pivot = anchors.pivot.value_or(_pivot);
    // The new anchors must be in place before IsStretched is asked. An axis that is not stretched
    // keeps its size delta, position and fixed size.
    for (int axis : {kHorizontal, kVertical}) {
        if (IsStretched(axis)) {
            _sizeDelta[axis] = 0;
            _anchoredPosition[axis] = 0;
            ReleaseSize(axis);
        }
    }
    Resolve();
}

void RectTransform::Stretch() {
    // The anchors come first: on an axis not yet stretched, SetOffsets would fix the size instead
    // of releasing it.
    SetAnchors(Vec2(0), Vec2(1));
    SetOffsets(Vec2(0), Vec2(0));
}

void RectTransform::SetPivot(Vec2 pivot) {
    _pivot = pivot;
    Resolve();
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    _anchoredPosition = position;
    // The rectangle is relative to the pivot, so a move leaves it unchanged and the children need
    // no new one.
    Place();
}

void RectTransform::SetX(float x) {
    SetAnchoredPosition({x, Y()});
}

void RectTransform::SetY(float y) {
    SetAnchoredPosition({X(), y});
}

void RectTransform::SetSizeDelta(Vec2 sizeDelta) {
    for (int axis : {kHorizontal, kVertical}) {
        if (sizeDelta[axis] != _sizeDelta[axis]) {
            // Between joined anchors the delta is the whole size and can be fixed. On a stretched
            // axis the size follows the parent, so no fixed size is kept. An axis whose delta
            // stays the same keeps its state.
            FixSize(axis, IsStretched(axis) ? LayoutSizes::kUnset : std::max(sizeDelta[axis], 0.0f));
        }
    }
    _sizeDelta = sizeDelta;
    Resolve();
}

void RectTransform::SetSize(Vec2 size) {
    SetWidth(size.x);
    SetHeight(size.y);
}

void RectTransform::SetSizeOnAxis(int axis, float size) {
    FixSize(axis, std::max(size, 0.0f));
    DriveSize(axis, size);
}

void RectTransform::SetWidth(float width) {
    SetSizeOnAxis(kHorizontal, width);
}

void RectTransform::SetHeight(float height) {
    SetSizeOnAxis(kVertical, height);
}

void RectTransform::ReleaseSize(int axis) {
    FixSize(axis, LayoutSizes::kUnset);
}

Vec2 RectTransform::OffsetMin() const {
    // With a position of 10, a delta of 100 and a pivot of 0.5, the minimum offset is -40 and the
    // maximum 60.
    return _anchoredPosition - _sizeDelta * _pivot;
}

Vec2 RectTransform::OffsetMax() const {
    return _anchoredPosition + _sizeDelta * (1.0f - _pivot);
}

void RectTransform::SetOffsetMin(Vec2 offset) {
    SetOffsets(offset, OffsetMax());
}

void RectTransform::SetOffsetMax(Vec2 offset) {
    SetOffsets(OffsetMin(), offset);
}

Edges RectTransform::Inset() const {
    // The top and right offsets change sign, so that a positive inset points inward on all four
    // sides.
    return {OffsetMin().x, -OffsetMax().y, -OffsetMax().x, OffsetMin().y};
}

void RectTransform::SetInset(Edges inset) {
    const Vec2 min(inset.left, inset.bottom);
    const Vec2 max(-inset.right, -inset.top);
    // Only a stretched axis takes its size from the insets; any other keeps its size and is just
    // moved.
    for (int axis : {kHorizontal, kVertical}) {
        if (IsStretched(axis)) {
            _sizeDelta[axis] = max[axis] - min[axis];
        }
    }
    // The pivot weighs the two sides. Insets of 10 left and 20 right with a pivot of 0.5 give a
    // position of -5 and, when stretched, a delta of -30, which puts the offsets back at 10 and
    // -20.
    _anchoredPosition = min * (1.0f - _pivot) + max * _pivot;
    Resolve();
}

void RectTransform::SetFlexWidth(float share) {
    _ownSizes[kHorizontal].flexible = share;
    MarkLayout();
}

void RectTransform::SetFlexHeight(float share) {
    _ownSizes[kVertical].flexible = share;
    MarkLayout();
}

void RectTransform::SetIgnoresLayout(bool ignore) {
    _ignoreLayout = ignore;
    MarkLayout();
    // The parent is marked as well, since its group gains or loses a member to arrange.
    if (RectTransform* parent = ParentRect()) {
        parent->MarkLayout();
    }
}

void RectTransform::DriveSize(int axis, float size) {
    // Takes away what the anchors already span: a size of 300 in a parent of 400, stretched from 0
    // to 1, needs a delta of -100.
    _sizeDelta[axis] = size - ParentArea().Size()[axis] * (_anchorMax[axis] - _anchorMin[axis]);
    Resolve();
}

void RectTransform::DrivePlace(int axis, float distance, float size) {
    const bool horizontal = axis == kHorizontal;
    _anchorMin[axis] = _anchorMax[axis] = horizontal ? 0.0f : 1.0f;
    _sizeDelta[axis] = size;
    // The distance is to the near edge, but the position is that of the pivot. With a distance of
    // 20, a size of 100 and a pivot of 0.5, x becomes 70 and y becomes -70.
    _anchoredPosition[axis] = horizontal ? distance + size * _pivot.x : -distance - size * (1 - _pivot.y);
    Resolve();
}

void RectTransform::SetLocalPosition(Vec3 position) {
    // Works the anchored position back from the new place, so that the next Place does not undo
    // the move.
    _anchoredPosition = Vec2(position) - AnchorPoint();
    Transform::SetLocalPosition(position);
}

void RectTransform::OnEnable() {
    Layout::MarkForRebuild(*this);
}

void RectTransform::OnDisable() {
    Layout::MarkForRebuild(*this);
}

void RectTransform::OnTransformChildrenChanged() {
    // Only a group measures what an object holds: without one, the object asks its parent's group for the same size
    // whatever comes and goes under it (a long list's slot as its row is built into it or handed back), and each child
    // marks its own layout as it arrives.
    if (LayoutRoles::Of(*this).Group()) {
        MarkLayout();
    }
}

void RectTransform::OnParentSet() {
    // The anchors now refer to another parent's rectangle, so the position and size have to be
    // derived again.
    Resolve();
    MarkLayout();
}

Rect RectTransform::ParentArea() const {
    const RectTransform* parent = ParentRect();
    // Without a parent rectangle the area is empty: the anchors then add nothing, and the size is
    // the size delta alone.
    return parent ? parent->_rect : Rect{};
}

Vec2 RectTransform::AnchorPoint() const {
    const Rect parent = ParentArea();
    // Between spread anchors the pivot picks the point: in a parent from -200 to 200, anchors 0
    // and 1 with a pivot of 0.25 give -100.
    return parent.Min() + parent.Size() * (_anchorMin + (_anchorMax - _anchorMin) * _pivot);
}

Vec2 RectTransform::FixedSize() const {
    return {_ownSizes[kHorizontal].preferred, _ownSizes[kVertical].preferred};
}

void RectTransform::SetFixedSize(Vec2 size) {
    FixSize(kHorizontal, size.x);
    FixSize(kVertical, size.y);
}

void RectTransform::FixSize(int axis, float size) {
    LayoutSizes& sizes = _ownSizes[axis];
    if (sizes.preferred == size) {
        return;
    }
    // Minimum and preferred size change together, which is why comparing the preferred one above
    // is enough. The flexible share is left as it is.
    sizes.min = sizes.preferred = size;
    MarkLayout();
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
    // The position is stored first, because SetSizeDelta ends in Resolve, which places the
    // rectangle by it. Offsets of 10 and 110 with a pivot of 0.5 give a position of 60 and a delta
    // of 100.
    _anchoredPosition = min + (max - min) * _pivot;
    SetSizeDelta(max - min);
}

void RectTransform::MarkLayout() {
    // An inactive rectangle is not queued; OnEnable marks it when it comes back.
    if (IsActiveAndEnabled()) {
        Layout::MarkForRebuild(*this);
    }
}

void RectTransform::Place() {
    // The base method is called because the override would work the anchored position out again
    // from the result. Anchors say nothing about z, so it is kept.
    Transform::SetLocalPosition({AnchorPoint() + _anchoredPosition, LocalPosition().z});
}

void RectTransform::Resolve() {
    // The place is set before the early return below, since it can change while the rectangle
    // stays the same, as when a parent's resize moves an anchor.
    Place();
    const Vec2 size = ParentArea().Size() * (_anchorMax - _anchorMin) + _sizeDelta;
    // The pivot is the origin: a width of 200 with a pivot of 0.25 runs from -50 to 150.
    const Rect rect{-size.x * _pivot.x, -size.y * _pivot.y, size.x, size.y};
    if (rect == _rect) {
        return;
    }
    const bool resized = size != _rect.Size();
    // Must be stored before the children resolve, because they read it through ParentArea.
    // Children derive from this rectangle alone, so the walk down stops wherever one comes out
    // unchanged.
    _rect = rect;
    for (const Ptr<GameObject>& child : GetGameObject()->ChildObjects()) {
        if (auto* childRect = dynamic_cast<RectTransform*>(child->GetTransform())) {
            childRect->Resolve();
        }
    }
    // A new pivot shifts the rectangle without resizing it, and that needs no layout.
    if (resized) {
        MarkLayout();
    }
}

// Entries marked Derived can be worked out from the plain properties and the parent's rectangle.
DESCRIBE(RectTransform) {
    SETTER("anchor", SetAnchorPreset);
    PROPERTY(AnchorMin);
    PROPERTY(AnchorMax);
    PROPERTY(Pivot);
    PROPERTY(AnchoredPosition);
    PROPERTY(SizeDelta);
    PROPERTY(FixedSize);
    NAMED_PROPERTY("pos", AnchoredPosition, SetAnchoredPosition).Derived();
    PROPERTY(X).Derived();
    PROPERTY(Y).Derived();
    NAMED_PROPERTY("size", RectSize, SetSize).Derived();
    PROPERTY(Width).Derived();
    PROPERTY(Height).Derived();
    PROPERTY(Inset).Derived();
    PROPERTY(OffsetMin).Derived();
    PROPERTY(OffsetMax).Derived();
    PROPERTY(FlexWidth);
    PROPERTY(FlexHeight);
    NAMED_PROPERTY("ignoreLayout", IgnoresLayout, SetIgnoresLayout);
    PROPERTY(DrawnOverSiblings);
}

} // namespace velmora

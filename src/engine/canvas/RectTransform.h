#pragma once

#include "engine/canvas/Edges.h"
#include "engine/canvas/PaintRoles.h"
#include "engine/canvas/layout/LayoutRoles.h"
#include "engine/canvas/layout/LayoutSizes.h"
#include "engine/scene/Transform.h"

namespace velmora {

/// Anchors as a template writes them.
struct AnchorPreset {
    /// A name ("top-left", "stretch", "bottom-stretch"), which also gives the pivot, or two or four numbers.
    static AnchorPreset Parse(std::string_view text);

    Vec2 min;
    Vec2 max;
    std::optional<Vec2> pivot;
};

/// The transform of a canvas object: a rectangle held by anchors to its parent's rectangle. The y axis points up,
/// and the local origin is the pivot. A new one is 100 units square, in the middle of its parent.
class RectTransform : public Transform {
    DESCRIBED(RectTransform, Transform)

public:
    /// The rectangle of a component's object. Throws when the object has a plain transform.
    static RectTransform& Of(const Component& component);
    /// The rectangle of the object at that path under `parent`; null where there is none, or it has a plain transform.
    static RectTransform* FindIn(const Transform& parent, std::string_view path);

    /// The rectangle in the object's own space.
    const Rect& GetRect() const { return _rect; }
    Vec2 RectSize() const { return {_rect.width, _rect.height}; }
    float Width() const { return _rect.width; }
    float Height() const { return _rect.height; }
    /// Bottom-left, top-left, top-right, bottom-right.
    std::array<Vec3, 4> WorldCorners() const;
    RectTransform* ParentRect() const;

    Vec2 AnchorMin() const { return _anchorMin; }
    Vec2 AnchorMax() const { return _anchorMax; }
    void SetAnchorMin(Vec2 anchor);
    void SetAnchorMax(Vec2 anchor);
    void SetAnchors(Vec2 min, Vec2 max);
    /// On an axis that it stretches, the rectangle's sides move onto the anchors.
    void SetAnchorPreset(const AnchorPreset& anchors);
    bool IsStretched(int axis) const { return _anchorMin[axis] != _anchorMax[axis]; }
    /// Covers the parent exactly.
    void Stretch();

    Vec2 Pivot() const { return _pivot; }
    void SetPivot(Vec2 pivot);

    /// Where the pivot is, relative to the anchors.
    Vec2 AnchoredPosition() const { return _anchoredPosition; }
    void SetAnchoredPosition(Vec2 position);
    float X() const { return _anchoredPosition.x; }
    float Y() const { return _anchoredPosition.y; }
    void SetX(float x);
    void SetY(float y);

    /// The size beyond the distance between the anchors. An axis that it changes becomes fixed, as by SetSize.
    Vec2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vec2 sizeDelta);

    /// Gives the rectangle this size whatever its anchors, and fixes it: layout groups keep it too.
    void SetSize(Vec2 size);
    void SetSizeOnAxis(int axis, float size);
    void SetWidth(float width);
    void SetHeight(float height);
    /// Lets layout decide a size that was fixed.
    void ReleaseSize(int axis);

    /// The bottom-left corner relative to the minimum anchor, and the top-right one relative to the maximum anchor.
    Vec2 OffsetMin() const;
    Vec2 OffsetMax() const;
    void SetOffsetMin(Vec2 offset);
    void SetOffsetMax(Vec2 offset);

    /// The distances from the anchors' sides. On an axis that is not stretched, the distance from the anchored side.
    Edges Inset() const;
    void SetInset(Edges inset);

    /// What the rectangle itself asks of a layout group: its fixed size and its share of spare room.
    const LayoutSizes& OwnSizes(int axis) const { return _ownSizes[axis]; }
    float FlexWidth() const { return _ownSizes[kHorizontal].flexible; }
    float FlexHeight() const { return _ownSizes[kVertical].flexible; }
    void SetFlexWidth(float share);
    void SetFlexHeight(float share);
    /// Whether the parent's layout group leaves this rectangle to its anchors.
    bool IgnoresLayout() const { return _ignoreLayout; }
    void SetIgnoresLayout(bool ignore);
    /// Whether the canvas draws this rectangle after its siblings, over any of them that it overlaps, wherever it
    /// stands among them.
    bool DrawnOverSiblings() const { return _drawnOverSiblings; }
    void SetDrawnOverSiblings(bool over) { _drawnOverSiblings = over; }

    /// For layout controllers: sets a size without fixing it.
    void DriveSize(int axis, float size);
    /// For layout groups: anchors to the parent's top-left corner and lies `distance` from it, rightward or downward.
    void DrivePlace(int axis, float distance, float size);

    /// Also moves the anchored position to match.
    void SetLocalPosition(Vec3 position) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnTransformChildrenChanged() override;

protected:
    void OnParentSet() override;

private:
    friend class LayoutQueue;
    friend class PaintRoles;
    friend class LayoutRoles;

    Rect ParentArea() const;
    Vec2 AnchorPoint() const;
    /// The fixed width and height, negative where layout decides.
    Vec2 FixedSize() const;
    void SetFixedSize(Vec2 size);
    void FixSize(int axis, float size);
    void SetOffsets(Vec2 min, Vec2 max);
    void MarkLayout();
    /// Derives the local position from the anchors.
    void Place();
    /// Derives the local position and the rectangle, and those of the children.
    void Resolve();

    Vec2 _anchorMin{0.5f};
    Vec2 _anchorMax{0.5f};
    Vec2 _pivot{0.5f};
    Vec2 _anchoredPosition{0};
    Vec2 _sizeDelta{100};
    Rect _rect{-50, -50, 100, 100};
    std::array<LayoutSizes, 2> _ownSizes;
    bool _ignoreLayout = false;
    bool _layoutQueued = false;
    bool _drawnOverSiblings = false;
    /// Kept for the walks that visit every object under a canvas each frame.
    mutable PaintRoles _paintRoles;
    mutable LayoutRoles _layoutRoles;
};

} // namespace velmora

#pragma once

#include "engine/canvas/Edges.h"
#include "engine/canvas/layout/LayoutSizes.h"

namespace velmora {

class LayoutGroup;
class RectTransform;

/// Where several components of an object give the same size, the highest rank decides.
enum class LayoutRank { Graphic, Group, Rect, Element };

/// A component that says how large its object wants to be.
class ILayoutElement : public Interface {
public:
    /// Widths are settled before any height is measured, so a height may depend on the object's width.
    virtual LayoutSizes Measure(int axis) = 0;
    virtual LayoutRank GetLayoutRank() const = 0;
};

/// A component that sets its own object's size. It is not asked on an axis that the parent's group controls.
class ILayoutFitter : public Interface {
public:
    virtual void Fit(int axis) = 0;
};

/// Layout runs once a frame, after the late updates, and only for what was marked since the last time.
namespace Layout {

/// What the object asks for, merged from its rectangle and its enabled components. `min` is never negative; the
/// other two stay unset when nothing gives them.
LayoutSizes Measure(RectTransform& rect, int axis);
/// Runs the object's fitters.
void Fit(RectTransform& rect, int axis);
/// How tall the object asks to be when it is `width` wide: it takes the width, its tree is arranged across it, and
/// its height is measured, without waiting for the frame's layout. A list sizes a row from it before the row shows.
float PreferredHeightAt(RectTransform& rect, float width);

void MarkForRebuild(RectTransform& rect);
/// Has the group move some of its children again, without anything measured, once everything marked is laid out.
void MarkForRearranging(LayoutGroup& group);
/// Lays out this object now, with everything else that waits.
void ForceRebuild(RectTransform& rect);
/// Lays out everything that waits.
void Flush();

} // namespace Layout

} // namespace velmora

#pragma once

#include "engine/canvas/CanvasComponent.h"
#include "engine/canvas/layout/Layout.h"

namespace velmora {

/// Overrides the sizes that its object asks of layout. Each is -1 until it is set.
class LayoutElement : public LayoutComponent, public ILayoutElement {
    DESCRIBED(LayoutElement, LayoutComponent)

public:
    /// Whether the object's rectangle or one of its layout elements opts out of the parent's group.
    static bool IsIgnored(const RectTransform& rect);

    bool IgnoresLayout() const { return _ignoreLayout; }
    void SetIgnoresLayout(bool ignore);

    float MinWidth() const { return _sizes[kHorizontal].min; }
    float MinHeight() const { return _sizes[kVertical].min; }
    float PreferredWidth() const { return _sizes[kHorizontal].preferred; }
    float PreferredHeight() const { return _sizes[kVertical].preferred; }
    float FlexibleWidth() const { return _sizes[kHorizontal].flexible; }
    float FlexibleHeight() const { return _sizes[kVertical].flexible; }
    void SetMinWidth(float size) { SetForLayout(_sizes[kHorizontal].min, size); }
    void SetMinHeight(float size) { SetForLayout(_sizes[kVertical].min, size); }
    void SetPreferredWidth(float size) { SetForLayout(_sizes[kHorizontal].preferred, size); }
    void SetPreferredHeight(float size) { SetForLayout(_sizes[kVertical].preferred, size); }
    void SetFlexibleWidth(float share) { SetForLayout(_sizes[kHorizontal].flexible, share); }
    void SetFlexibleHeight(float share) { SetForLayout(_sizes[kVertical].flexible, share); }

    LayoutSizes Measure(int axis) override { return _sizes[axis]; }
    LayoutRank GetLayoutRank() const override { return LayoutRank::Element; }

protected:
    void OnEnable() override;

private:
    void MarkParent();

    std::array<LayoutSizes, 2> _sizes;
    bool _ignoreLayout = false;
};

} // namespace velmora

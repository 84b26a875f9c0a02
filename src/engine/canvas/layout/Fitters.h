#pragma once

#include "engine/canvas/CanvasComponent.h"
#include "engine/canvas/layout/Layout.h"

namespace velmora {

NAMED_ENUM(FitMode, Unconstrained, Min, Preferred);

/// Gives its object the size that its text, image, group or layout element asks for.
class ContentSizeFitter : public LayoutComponent, public ILayoutFitter {
    DESCRIBED(ContentSizeFitter, LayoutComponent)

public:
    FitMode HorizontalFit() const { return _modes[kHorizontal]; }
    FitMode VerticalFit() const { return _modes[kVertical]; }
    void SetHorizontalFit(FitMode mode) { SetForLayout(_modes[kHorizontal], mode); }
    void SetVerticalFit(FitMode mode) { SetForLayout(_modes[kVertical], mode); }

    void Fit(int axis) override;

private:
    std::array<FitMode, 2> _modes{FitMode::Unconstrained, FitMode::Unconstrained};
};

NAMED_ENUM(AspectMode, None, WidthControlsHeight, HeightControlsWidth, FitInParent, EnvelopeParent);

/// Keeps its object's width and height in one ratio.
class AspectRatioFitter : public LayoutComponent, public ILayoutFitter, public ILayoutElement {
    DESCRIBED(AspectRatioFitter, LayoutComponent)

public:
    AspectMode Mode() const { return _mode; }
    void SetMode(AspectMode mode) { SetForLayout(_mode, mode); }
    /// Width over height.
    float AspectRatio() const { return _aspectRatio; }
    void SetAspectRatio(float ratio);

    void Fit(int axis) override;
    LayoutSizes Measure(int axis) override;
    LayoutRank GetLayoutRank() const override { return LayoutRank::Element; }

private:
    void FitToParent();

    AspectMode _mode = AspectMode::FitInParent;
    float _aspectRatio = 1;
};

/// Anchors its object to the part of the screen that no notch or system bar covers. Its parent fills the screen.
class SafeAreaFitter : public CanvasComponent {
    DESCRIBED(SafeAreaFitter, CanvasComponent)

protected:
    void OnEnable() override;
    void Update() override;

private:
    void FollowSafeArea();

    bool _horizontal = true;
    bool _vertical = true;
};

/// Adjusts one value of its object every frame from where that value rested when the fitter was enabled, and puts it
/// back there when the fitter is disabled, so that a fitter switched off leaves its object as it found it.
class RestingValueFitter : public CanvasComponent {
    DESCRIBED(RestingValueFitter, CanvasComponent)

public:
    /// Moves where the value rests, as when its object is to stand elsewhere from now on, and fits it there at once.
    void MoveResting(float by);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    /// Where the value rested when the fitter was enabled.
    float Resting() const { return _resting; }
    virtual float ReadValue() const { return 0; }
    virtual void WriteValue(float) {}
    virtual void Fit() {}

private:
    float _resting = 0;
};

/// Moves its object down from where it rests, as far as needed to leave a band of `top` units at the top of its parent
/// clear, and no further than its bottom stays inside the parent. A short screen's counters stay in sight that way
/// while a tall screen sees no change.
class TopClearanceFitter : public RestingValueFitter {
    DESCRIBED(TopClearanceFitter, RestingValueFitter)

public:
    /// How far a dialog's ribbon and shadow reach beyond its panel, top and bottom together.
    static constexpr float kDefaultOverhang = 110;
    /// How far its shadow reaches under a dialog's panel.
    static constexpr float kShadowReach = 24;

    float Top() const { return _top; }
    void SetTop(float top) { _top = top; }
    /// A band at the parent's foot that stays clear as well, such as a menu that lies over a dialog's foot; none at
    /// first.
    float Bottom() const { return _bottom; }
    void SetBottom(float bottom) { _bottom = std::max(0.0f, bottom); }
    /// What stands out of the object, top and bottom together, such as a dialog's ribbon, and must fit beside it.
    float Overhang() const { return _overhang; }
    void SetOverhang(float overhang) { _overhang = overhang; }
    /// A part of the object, such as a list that scrolls, whose height gives way first, down to `shortest` units,
    /// before the object shrinks: the dialog keeps the size of its kind and shows fewer rows. The part takes its own
    /// height again as room comes back.
    void LetGive(RectTransform& part, float shortest);

protected:
    void OnDisable() override;
    float ReadValue() const override;
    void WriteValue(float y) override;
    void Fit() override;

private:
    /// The height that the object would have with its giving part at its own height.
    float HeightAtRest() const;
    void Give(float height);

    float _top = 0;
    float _bottom = 0;
    float _overhang = kDefaultOverhang;
    Ref<RectTransform> _part;
    float _partHeight = 0;
    float _partShortest = 0;
};

/// Keeps a horizontally stretched object no wider than `width` units, centred where its anchors and insets would put
/// it. A wide screen gets a column a reader can follow from line to line; a narrower one sees no change.
class MaxWidthFitter : public RestingValueFitter {
    DESCRIBED(MaxWidthFitter, RestingValueFitter)

public:
    float MaxWidth() const { return _maxWidth; }
    void SetMaxWidth(float width) { _maxWidth = width; }

protected:
    float ReadValue() const override;
    void WriteValue(float sizeDelta) override;
    void Fit() override;

private:
    float _maxWidth = 0;
};

/// Shrinks its object, never grows it, until its height and `margin` units more fit its parent's height. A strip of
/// cards that scrolls sideways keeps its cards whole on a short screen that way, and a tall screen sees no change.
class ShrinkToHeightFitter : public CanvasComponent {
    DESCRIBED(ShrinkToHeightFitter, CanvasComponent)

public:
    float Margin() const { return _margin; }
    void SetMargin(float margin) { _margin = margin; }
    /// The scale that fits the object into its parent now.
    float FittingScale() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Fit();

    float _margin = 0;
};

} // namespace velmora

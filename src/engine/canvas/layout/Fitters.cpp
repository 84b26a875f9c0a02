#include "engine/canvas/layout/Fitters.h"

#include "engine/app/Screen.h"
#include "engine/canvas/RectTransform.h"

namespace velmora {

namespace {
constexpr float kMinAspectRatio = 0.001f;
} // namespace

void ContentSizeFitter::Fit(int axis) {
    if (_modes[axis] == FitMode::Unconstrained) {
        return;
    }
    RectTransform& rect = GetRectTransform();
    rect.ReleaseSize(axis);
    const LayoutSizes sizes = Layout::Measure(rect, axis);
    rect.DriveSize(axis, _modes[axis] == FitMode::Min ? sizes.min : std::max(sizes.preferred, sizes.min));
}

void AspectRatioFitter::SetAspectRatio(float ratio) {
    SetForLayout(_aspectRatio, std::max(ratio, kMinAspectRatio));
}

void AspectRatioFitter::Fit(int axis) {
    if (_mode == AspectMode::FitInParent || _mode == AspectMode::EnvelopeParent) {
        FitToParent();
    } else if (const float size = Measure(axis).preferred; size >= 0) {
        GetRectTransform().DriveSize(axis, size);
    }
}

LayoutSizes AspectRatioFitter::Measure(int axis) {
    const RectTransform& rect = GetRectTransform();
    if (_mode == AspectMode::WidthControlsHeight && axis == kVertical) {
        return {.preferred = rect.Width() / _aspectRatio};
    }
    if (_mode == AspectMode::HeightControlsWidth && axis == kHorizontal) {
        return {.preferred = rect.Height() * _aspectRatio};
    }
    return {};
}

void AspectRatioFitter::FitToParent() {
    RectTransform& rect = GetRectTransform();
    const RectTransform* parent = rect.ParentRect();
    if (!parent) {
        return;
    }
    // Stretched anchors make every change of the parent's size resize this rectangle, which asks for another fit.
    rect.SetAnchors(Vec2(0), Vec2(1));
    rect.SetAnchoredPosition(Vec2(0));
    const float widthAtFullHeight = parent->Height() * _aspectRatio;
    const float width = _mode == AspectMode::FitInParent ? std::min(parent->Width(), widthAtFullHeight)
                                                         : std::max(parent->Width(), widthAtFullHeight);
    rect.DriveSize(kHorizontal, width);
    rect.DriveSize(kVertical, width / _aspectRatio);
}

void SafeAreaFitter::OnEnable() {
    GetRectTransform().Stretch();
    FollowSafeArea();
}

void SafeAreaFitter::Update() {
    FollowSafeArea();
}

void SafeAreaFitter::FollowSafeArea() {
    const Vec2 screen = Screen::Size();
    const Vec2 min = Screen::SafeArea().Min() / screen;
    const Vec2 max = Screen::SafeArea().Max() / screen;
    GetRectTransform().SetAnchors({_horizontal ? min.x : 0, _vertical ? min.y : 0},
                                  {_horizontal ? max.x : 1, _vertical ? max.y : 1});
}

void RestingValueFitter::OnEnable() {
    _resting = ReadValue();
    Fit();
}

void RestingValueFitter::OnDisable() {
    WriteValue(_resting);
}

void RestingValueFitter::Update() {
    Fit();
}

void RestingValueFitter::MoveResting(float by) {
    _resting += by;
    WriteValue(_resting);
    Fit();
}

float TopClearanceFitter::ReadValue() const {
    return GetRectTransform().Y();
}

void TopClearanceFitter::WriteValue(float y) {
    GetRectTransform().SetY(y);
}

void TopClearanceFitter::LetGive(RectTransform& part, float shortest) {
    Give(_partHeight);
    _part = &part;
    _partHeight = part.Height();
    _partShortest = std::min(shortest, _partHeight);
}

void TopClearanceFitter::OnDisable() {
    Give(_partHeight);
    RestingValueFitter::OnDisable();
}

float TopClearanceFitter::HeightAtRest() const {
    const float height = GetRectTransform().Height();
    return _part ? height + _partHeight - _part->Height() : height;
}

void TopClearanceFitter::Give(float height) {
    if (_part && _part->Height() != height) {
        _part->SetHeight(height);
    }
}

void TopClearanceFitter::Fit() {
    RectTransform& rect = GetRectTransform();
    RectTransform* parent = rect.ParentRect();
    if (!parent || rect.IsStretched(kVertical)) {
        return;
    }
    if (_part) {
        // The part gives as much as the object stands over the room it has, as far as it may; the object's own height
        // follows at the next layout, and the shrinking below makes up what the part could not give.
        const float room = std::min(parent->Height() - _overhang, parent->Height() - _top - _bottom - kShadowReach);
        const float over = std::max(0.0f, HeightAtRest() - room);
        Give(std::max(_partShortest, _partHeight - over));
    }
    // Taller than its parent with the ribbon above it, the object shrinks with its parent about the parent's middle
    // until it fits, so that its title and its buttons stay on screen; and further, until it fits with its shadow
    // under the band that is to stay clear, which keeps its size on the screen, rather than cover the band.
    const float height = rect.Height();
    const float fit = std::min({1.0f, parent->Height() / (height + _overhang),
                                std::max(0.0f, parent->Height() - _top - _bottom) / (height + kShadowReach)});
    if (fit <= 0) {
        return;
    }
    if (parent->LocalScale().y != fit) {
        parent->SetLocalScale(Vec3(fit, fit, 1));
    }
    // In the parent's own units, shrunk, the screen reaches beyond the parent's rectangle.
    const float frame = parent->Height() / fit;
    const float anchorY = parent->Height() * (rect.AnchorMin().y - 0.5f);
    const float pivot = rect.Pivot().y;
    const float highestClear = frame / 2 - _top / fit - (1 - pivot) * height - anchorY;
    const float lowestInside = pivot * height - frame / 2 - anchorY;
    float y = std::max(std::min(Resting(), highestClear), std::min(Resting(), lowestInside));
    if (_bottom > 0) {
        // Up, with its shadow, off the band at the foot; the shrinking above leaves it room under the top's band.
        y = std::max(y, lowestInside + _bottom / fit + kShadowReach);
    }
    if (y != rect.Y()) {
        rect.SetY(y);
    }
}

float MaxWidthFitter::ReadValue() const {
    return GetRectTransform().SizeDelta().x;
}

void MaxWidthFitter::WriteValue(float sizeDelta) {
    RectTransform& rect = GetRectTransform();
    rect.SetSizeDelta({sizeDelta, rect.SizeDelta().y});
}

void MaxWidthFitter::Fit() {
    RectTransform& rect = GetRectTransform();
    const RectTransform* parent = rect.ParentRect();
    if (!parent || !rect.IsStretched(kHorizontal) || _maxWidth <= 0) {
        return;
    }
    const float span = parent->Width() * (rect.AnchorMax().x - rect.AnchorMin().x) + Resting();
    const float sizeDelta = Resting() - std::max(0.0f, span - _maxWidth);
    if (sizeDelta != rect.SizeDelta().x) {
        rect.SetSizeDelta({sizeDelta, rect.SizeDelta().y});
    }
}

float ShrinkToHeightFitter::FittingScale() const {
    const RectTransform& rect = GetRectTransform();
    const RectTransform* parent = rect.ParentRect();
    if (!parent || rect.Height() <= 0) {
        return 1;
    }
    return std::clamp(parent->Height() / (rect.Height() + _margin), 0.0f, 1.0f);
}

void ShrinkToHeightFitter::OnEnable() {
    Fit();
}

void ShrinkToHeightFitter::OnDisable() {
    GetRectTransform().SetLocalScale(Vec3(1));
}

void ShrinkToHeightFitter::Update() {
    Fit();
}

void ShrinkToHeightFitter::Fit() {
    RectTransform& rect = GetRectTransform();
    if (const float fit = FittingScale(); rect.LocalScale().y != fit) {
        rect.SetLocalScale(Vec3(fit, fit, 1));
    }
}

DESCRIBE(ContentSizeFitter) {
    NAMED_PROPERTY("horizontal", HorizontalFit, SetHorizontalFit);
    NAMED_PROPERTY("vertical", VerticalFit, SetVerticalFit);
}

DESCRIBE(AspectRatioFitter) {
    PROPERTY(Mode);
    NAMED_PROPERTY("ratio", AspectRatio, SetAspectRatio);
}

DESCRIBE(SafeAreaFitter) {
    OPTIONAL_FIELD(_horizontal);
    OPTIONAL_FIELD(_vertical);
}

DESCRIBE(RestingValueFitter) {}

DESCRIBE(TopClearanceFitter) {
    PROPERTY(Top);
    PROPERTY(Overhang);
}

DESCRIBE(ShrinkToHeightFitter) {
    PROPERTY(Margin);
}

DESCRIBE(MaxWidthFitter) {
    NAMED_PROPERTY("width", MaxWidth, SetMaxWidth);
}

} // namespace velmora

#pragma once

#include "engine/canvas/CanvasComponent.h"

namespace velmora {

/// How a screen of another shape than the reference is filled. Expand never shows less than the reference
/// resolution, Shrink never more.
NAMED_ENUM(ScreenMatchMode, MatchWidthOrHeight, Expand, Shrink);

/// Makes a root canvas's units follow a reference resolution in place of the screen's pixels.
class CanvasScaler : public CanvasComponent {
    DESCRIBED(CanvasScaler, CanvasComponent)

public:
    Vec2 ReferenceResolution() const { return _referenceResolution; }
    void SetReferenceResolution(Vec2 resolution);
    ScreenMatchMode GetScreenMatchMode() const { return _matchMode; }
    void SetScreenMatchMode(ScreenMatchMode mode);
    /// 0 matches the width and 1 the height.
    float MatchWidthOrHeight() const { return _match; }
    void SetMatchWidthOrHeight(float match);

    /// Pixels to a canvas unit on a screen of this size.
    float ScaleFactor(Vec2 screenSize) const;
    /// Whether the reference turns with the screen.
    void SetFollowsOrientation(bool follow) { _followOrientation = follow; }

protected:
    void OnEnable() override;

private:
    void RefitCanvas();

    Vec2 _referenceResolution{1136, 640};
    ScreenMatchMode _matchMode = ScreenMatchMode::Expand;
    float _match = 0;
    /// Swaps the reference's width and height when the screen is turned the other way.
    bool _followOrientation = false;
};

} // namespace velmora

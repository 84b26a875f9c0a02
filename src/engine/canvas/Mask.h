#pragma once

#include "engine/canvas/CanvasComponent.h"
#include "engine/canvas/Edges.h"
#include "engine/canvas/RectTransform.h"

namespace velmora {

/// Hides, from the eye and from the pointer, whatever lies under its object and outside its rectangle. A canvas that
/// overrides sorting escapes the masks above it.
class RectMask : public CanvasComponent {
    DESCRIBED(RectMask, CanvasComponent)

public:
    Rect VisibleArea() const { return _padding.Shrink(GetRectTransform().GetRect()); }

private:
    Edges _padding;
};

/// Shows the objects under it only within the shape of its object's graphic. It costs more draw calls than a
/// RectMask. The pointer is held to its rectangle.
class Mask : public CanvasComponent {
    DESCRIBED(Mask, CanvasComponent)

public:
    bool ShowsGraphic() const { return _showGraphic; }
    void SetShowsGraphic(bool shows) { _showGraphic = shows; }

private:
    bool _showGraphic = true;
};

} // namespace velmora

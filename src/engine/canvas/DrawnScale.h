#pragma once

#include "engine/canvas/CanvasComponent.h"

namespace velmora {

/// Scales what its object and everything under it draw, around the object's centre, and nothing else: where it is
/// touched and how it is laid out stay as they are. A button that grows into its place as it shows takes a tap
/// anywhere on it from its first frame.
class DrawnScale : public CanvasComponent {
    DESCRIBED(DrawnScale, CanvasComponent)

public:
    float Scale() const { return _scale; }
    void SetScale(float scale) { _scale = scale; }

    void Restyle(PaintState& state) const override;

private:
    float _scale = 1;
};

} // namespace velmora

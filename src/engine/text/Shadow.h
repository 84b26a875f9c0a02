#pragma once

#include "engine/canvas/Graphic.h"

namespace velmora {

/// Draws a copy of its object's text behind it, in one colour and a fixed distance away. A text's own shadow and
/// outline look better; these two serve the labels that fall back to a device font.
class Shadow : public MeshModifier {
    DESCRIBED(Shadow, MeshModifier)
public:
    void ModifyMesh(CanvasMesh& mesh) override;

    Color effectColor{0, 0, 0, 0.5f};
    Vec2 effectDistance{1, -1};

protected:
    virtual std::vector<Vec2> Offsets() const { return {effectDistance}; }
};

/// A Shadow towards all four corners.
class Outline : public Shadow {
    DESCRIBED(Outline, Shadow)
protected:
    std::vector<Vec2> Offsets() const override;
};

} // namespace velmora

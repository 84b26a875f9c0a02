#pragma once

#include "engine/canvas/Graphic.h"

namespace velmora {

/// Global spreads over the whole graphic and multiplies its colours; Local replaces the colours of each quad.
NAMED_ENUM(GradientMode, Global, Local);
NAMED_ENUM(GradientDir, Vertical, Horizontal, DiagonalLeftToRight, DiagonalRightToLeft);

/// Colours its object's graphic with two colours.
class GradientEffect : public MeshModifier {
    DESCRIBED(GradientEffect, MeshModifier)
public:
    /// At the top.
    Color Vertex1() const { return _vertex1; }
    void SetVertex1(Color color) { _vertex1 = color; }
    /// At the bottom.
    Color Vertex2() const { return _vertex2; }
    void SetVertex2(Color color) { _vertex2 = color; }

    void ModifyMesh(CanvasMesh& mesh) override { ModifyVertices(mesh.vertices); }
    void ModifyVertices(std::span<Vertex> vertices);
    static bool CompareCarefully(Color a, Color b);

    GradientMode gradientMode = GradientMode::Global;
    GradientDir gradientDir = GradientDir::Vertical;
    /// Off, a vertex that does not have the graphic's own colour is left alone.
    bool overwriteAllColor = false;

protected:
    void Awake() override;

private:
    void ColorEachQuad(std::span<Vertex> vertices) const;
    void ColorWholeGraphic(std::span<Vertex> vertices);

    Color _vertex1 = Color::White();
    Color _vertex2 = Color::Black();
    Ref<Graphic> targetGraphic;
};

} // namespace velmora

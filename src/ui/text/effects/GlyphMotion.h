#pragma once

#include "engine/canvas/Graphic.h"
#include "engine/core/Curve.h"

namespace velmora {

/// Sends a wave through the glyphs of its object's text.
class TextSimpleWavePlain : public MeshModifier {
    DESCRIBED(TextSimpleWavePlain, MeshModifier)

public:
    void ModifyMesh(CanvasMesh& mesh) override { ModifyVertices(mesh.vertices); }
    void ModifyVertices(std::span<Vertex> vertices) const;

    /// The height of the wave, as a part of half the rectangle's size delta.
    Curve curveForText = Curve::Linear(0, 0, 1, 1);
    float Speed = 1;

protected:
    void FixedUpdate() override { SetVerticesDirty(); }
};

/// Swings each glyph of its object's text from its top edge, like a pendulum.
class TextSwingPlain : public MeshModifier {
    DESCRIBED(TextSwingPlain, MeshModifier)

public:
    void ModifyMesh(CanvasMesh& mesh) override { ModifyVertices(mesh.vertices); }
    void ModifyVertices(std::span<Vertex> vertices);

    /// Each glyph draws its amplitude, in degrees, and its speed from these ranges.
    Vec2 AngleRange{2, 3};
    Vec2 SpeedRange{1, 3};

protected:
    void Start() override;
    void FixedUpdate() override { SetVerticesDirty(); }

private:
    struct VertexAnim {
        float angleRange = 0;
        float angle = 0;
        float speed = 0;
    };

    std::vector<VertexAnim> vertexAnim;
};

// Templates may carry these three, which do nothing.

class TextSwingRich : public Component {
    DESCRIBED(TextSwingRich, Component)
};

class TextSimpleWaveRich : public Component {
    DESCRIBED(TextSimpleWaveRich, Component)
};

class TextFadeTypewriterRich : public Component {
    DESCRIBED(TextFadeTypewriterRich, Component)
};

} // namespace velmora

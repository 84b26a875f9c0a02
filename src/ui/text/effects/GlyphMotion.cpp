/*
 * Displaces text vertices as time passes, as a vertical wave or as a swing of each glyph. Both
 * effects mark the vertices dirty in every fixed update and do their work in ModifyVertices. They
 * change the positions they are given, so they need a freshly built mesh each time or the offsets
 * would add up.
 */
#include "ui/text/effects/GlyphMotion.h"

#include "engine/canvas/RectTransform.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace velmora {
namespace {

constexpr float kWavePhasePerUnit = 0.01f;
constexpr size_t kMostSwingingGlyphs = 1024;
constexpr size_t kTopLeft = 1;
constexpr size_t kTopRight = 2;

} // namespace

void TextSimpleWavePlain::ModifyVertices(std::span<Vertex> vertices) const {
    const float amplitude = GetRectTransform().SizeDelta().y / 2;
    for (Vertex& vertex : vertices) {
        // The phase rises from 0 to 1 over 100 units and falls back over the next 100. With a size
        // delta of 40, the default curve, time 0 and x = 150, it is 0.5, which lifts the vertex by
        // 10.
        const float phase = PingPong(vertex.position.x * kWavePhasePerUnit + Time::Now() * Speed, 1);
        vertex.position.y += amplitude * curveForText.Evaluate(phase);
    }
}

void TextSwingPlain::Start() {
    vertexAnim.resize(kMostSwingingGlyphs);
    for (VertexAnim& swing : vertexAnim) {
        swing.angleRange = Random::Cosmetic().Range(AngleRange.x, AngleRange.y);
        swing.speed = Random::Cosmetic().Range(SpeedRange.x, SpeedRange.y);
    }
}

void TextSwingPlain::ModifyVertices(std::span<Vertex> vertices) {
    // Nothing swings until Start has filled vertexAnim, and glyphs beyond its size stay still.
    const size_t count = std::min(vertices.size() / CanvasMesh::kQuadVertices, vertexAnim.size());
    for (size_t glyph = 0; glyph < count; ++glyph) {
        VertexAnim& swing = vertexAnim[glyph];
        // Uses the angle from the previous call, so a glyph's first pass leaves it upright.
        const Quat rotation = AngleAxis(swing.angle, kForward);
        swing.angle = SmoothStep(-swing.angleRange, swing.angleRange, PingPong(swing.speed * Time::Now(), 1));

        const std::span<Vertex> quad = vertices.subspan(glyph * CanvasMesh::kQuadVertices, CanvasMesh::kQuadVertices);
        // The pivot is the middle of the top edge, which relies on the quad's corner order.
        const Vec3 pivot((quad[kTopLeft].position.x + quad[kTopRight].position.x) / 2, quad[kTopLeft].position.y, 0);
        for (Vertex& vertex : quad)
            vertex.position = pivot + rotation * (vertex.position - pivot);
    }
}

DESCRIBE(TextSimpleWavePlain) {
    FIELD(curveForText);
    FIELD(Speed);
}

DESCRIBE(TextSwingPlain) {
    FIELD(AngleRange);
    FIELD(SpeedRange);
}

DESCRIBE(TextSwingRich) {}

DESCRIBE(TextSimpleWaveRich) {}

DESCRIBE(TextFadeTypewriterRich) {}

} // namespace velmora

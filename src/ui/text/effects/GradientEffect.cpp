/*
 * Recolours a mesh's vertices with a blend of two colours. ModifyVertices picks the mode: Local
 * gives each quad the full gradient by corner, while Global places each vertex between the
 * extremes of the whole mesh. Unless overwriteAllColor is set, both skip vertices whose colour
 * differs from the graphic's own, which keeps individually coloured characters.
 */
#include "ui/text/effects/GradientEffect.h"

namespace velmora {
namespace {

constexpr float kChannelTolerance = 0.003f;
constexpr float kExactToleranceSquared = 1e-10f;

/// How much of the second colour each corner of a quad takes (bottom left, top left, top right, bottom right), by
/// GradientDir.
constexpr std::array<std::array<float, CanvasMesh::kQuadVertices>, 4> kCornerShares{
    {{1, 0, 0, 1}, {0, 0, 1, 1}, {0.5f, 0, 0.5f, 1}, {1, 0.5f, 0, 0.5f}}};

} // namespace

void GradientEffect::Awake() {
    targetGraphic = GetComponent<Graphic>();
}

void GradientEffect::ModifyVertices(std::span<Vertex> vertices) {
    // The empty check also protects the search for the lowest and highest vertex, which needs at
    // least one.
    if (!IsActiveAndEnabled() || !targetGraphic || vertices.empty())
        return;
    if (gradientMode == GradientMode::Local)
        ColorEachQuad(vertices);
    else
        ColorWholeGraphic(vertices);
}

bool GradientEffect::CompareCarefully(Color a, Color b) {
    // Every channel, alpha included, must be within the tolerance. One step of 1/255, about
    // 0.0039, already counts as a different colour.
    return glm::all(glm::lessThan(glm::abs(a.ToVec4() - b.ToVec4()), Vec4(kChannelTolerance)));
}

void GradientEffect::ColorEachQuad(std::span<Vertex> vertices) const {
    // The direction is the row index, so the rows must stay in the order of GradientDir.
    const auto& shares = kCornerShares.at(static_cast<size_t>(gradientDir));
    for (size_t i = 0; i < vertices.size(); ++i) {
        if (overwriteAllColor || CompareCarefully(vertices[i].color, targetGraphic->GetColor()))
            vertices[i].color = Lerp(_vertex1, _vertex2, shares[i % shares.size()]);
    }
}

void GradientEffect::ColorWholeGraphic(std::span<Vertex> vertices) {
    // Diagonals exist only per quad. This changes the field itself, so a later switch to Local
    // stays vertical.
    if (gradientDir != GradientDir::Horizontal)
        gradientDir = GradientDir::Vertical;
    const int axis = gradientDir == GradientDir::Vertical ? kVertical : kHorizontal;
    const auto coordinate = [axis](const Vertex& vertex) { return vertex.position[axis]; };
    const auto [lowest, highest] = std::ranges::minmax(vertices, {}, coordinate);
    for (Vertex& vertex : vertices) {
        const Vec4 difference = vertex.color.ToVec4() - targetGraphic->GetColor().ToVec4();
        if (!overwriteAllColor && glm::dot(difference, difference) >= kExactToleranceSquared)
            continue;
        // From 10 to 30, a vertex at 25 gets t = 0.75: three quarters _vertex1 and one quarter
        // _vertex2.
        const float t = InverseLerp(coordinate(lowest), coordinate(highest), coordinate(vertex));
        vertex.color = vertex.color * Lerp(_vertex2, _vertex1, t);
    }
}

DESCRIBE(GradientEffect) {
    FIELD(gradientMode);
    FIELD(gradientDir);
    FIELD(overwriteAllColor);
    FIELD(_vertex1);
    FIELD(_vertex2);
}

} // namespace velmora

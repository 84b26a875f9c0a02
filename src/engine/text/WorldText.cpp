/*
 * Draws a text body as textured quads in the world: the inherited text mesh supplies the vertices,
 * split into runs by texture, and each run goes to the draw list under the object's transform.
 */
#include "engine/text/WorldText.h"

#include "engine/graphics/DrawList.h"
#include "engine/scene/Transform.h"
#include "engine/text/TextBodyFields.h"

namespace velmora {
namespace {

constexpr float kDefaultFontSize = 0.5f;
constexpr float kDefaultMinFontSize = 0.1f;

} // namespace

WorldText::WorldText() {
    SetFontSize(kDefaultFontSize);
    SetMinFontSize(kDefaultMinFontSize);
    SetWrap(false);
}

void WorldText::Draw(DrawList& list) {
    // A fully transparent text returns before its mesh is even asked for.
    if (_color.a <= 0)
        return;
    TextMesh& mesh = GetTextMesh();
    const CanvasMesh layers = mesh.Layers(mesh.Vertices(), 1);
    for (size_t run = 0; run < layers.runs.size(); ++run)
        list.AddQuads({.texture = layers.runs[run].texture.Get()}, layers.VerticesOf(run),
                      GetTransform()->LocalToWorld());
}

DESCRIBE(WorldText) {
    DescribeTextBody<WorldText>(type);
    NAMED_PROPERTY("color", GetColor, SetColor);
    PROPERTY(Alpha);
    PROPERTY(Size);
}

} // namespace velmora

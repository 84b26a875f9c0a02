/*
 * Measures a canvas text for layout and draws its quads. Measuring goes straight to TextLayout
 * with the current text and style, apart from the layout kept for drawing. Drawing takes the quads
 * from TextBody, passes them through the Graphic's mesh and splits the resulting vertices into
 * layers.
 */
#include "engine/text/Text.h"

#include <cmath>

#include "engine/canvas/CanvasPainter.h"
#include "engine/canvas/RectTransform.h"
#include "engine/text/TextBodyFields.h"

namespace velmora {

Text::Text() {
    SetRaycastTarget(false);
}

float Text::PreferredWidth() const {
    return TextLayout::Measure(GetText(), Style(), std::numeric_limits<float>::infinity()).x;
}

float Text::PreferredHeight() const {
    return TextLayout::Measure(GetText(), Style(), GetRectTransform().Width(), _maxLines).y;
}

float Text::PreferredHeightAt(float width) const {
    return TextLayout::Measure(GetText(), Style(), width, _maxLines).y;
}

float Text::NarrowestWidth() const {
    return TextLayout::WidestWord(GetText(), Style());
}

void Text::SetFontSizeKeepingWordsWhole(float size) {
    // Set first, because the widest word is measured at the current size.
    SetFontSize(size);
    const float width = GetRectTransform().Width();
    const float widest = NarrowestWidth();
    // A size of 40 with a word of 360 in a width of 300 becomes 33; rounding up could split the
    // word again. A rectangle without width leaves the size alone.
    if (width > 0 && widest > width) {
        SetFontSize(std::floor(size * width / widest));
    }
}

void Text::SetMaxLines(int lines) {
    if (_maxLines == lines)
        return;
    _maxLines = lines;
    OnTextLayoutChanged();
}

LayoutSizes Text::Measure(int axis) {
    return {.preferred = axis == kHorizontal ? PreferredWidth() : PreferredHeight()};
}

void Text::Draw(DrawList& list, const PaintState& state) {
    if (Alpha() <= 0 || GetText().empty())
        return;
    SetVerticesDirty();
    const std::vector<Vertex>& vertices = GetMesh().vertices;
    DrawMesh(list, state, GetTextMesh().Layers(vertices, state.alpha));
}

void Text::PopulateMesh(CanvasMesh& mesh) {
    mesh.vertices = GetTextMesh().Vertices();
}

Rect Text::TextBox() const {
    const Rect& rect = GetRectTransform().GetRect();
    // The scroll is part of the box, so GetLayout notices a change of it by comparison and
    // SetScroll has nothing to mark.
    return {rect.x + _scroll.x, rect.y + _scroll.y, rect.width, rect.height};
}

void Text::OnTextLayoutChanged() {
    if (IsActiveAndEnabled())
        SetLayoutDirty();
}

DESCRIBE(Text) {
    DescribeTextBody<Text>(type);
    PROPERTY(MaxLines);
}

} // namespace velmora

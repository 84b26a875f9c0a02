#pragma once

#include "engine/canvas/Graphic.h"
#include "engine/canvas/layout/Layout.h"
#include "engine/text/TextBody.h"

namespace velmora {

/// Text in a rectangle of a canvas. Its settings are TextBody's. Mesh modifiers see one quad a glyph, afresh each
/// time it is drawn.
class Text : public Graphic, public TextBody, public ILayoutElement {
    DESCRIBED(Text, Graphic)
public:
    Text();

    /// The width of the text unwrapped, and its height when wrapped to the rectangle's width.
    float PreferredWidth() const;
    float PreferredHeight() const;
    /// Its height wrapped to another width than its rectangle's.
    float PreferredHeightAt(float width) const;
    /// The narrowest width to which the text wraps without splitting a word.
    float NarrowestWidth() const;
    /// Sets the font size, or the largest smaller one at which the text's longest word fits a line of its rectangle,
    /// so that a language with long words has none split across two lines.
    void SetFontSizeKeepingWordsWhole(float size);
    /// Above 0, the most lines whose height the text asks of a layout group: a title that wraps onto a second line
    /// at its size, and shrinks, when auto-sized, only rather than take a third.
    int MaxLines() const { return _maxLines; }
    void SetMaxLines(int lines);
    /// Shifts the text within its rectangle, as an input field does to keep its caret in view.
    Vec2 Scroll() const { return _scroll; }
    void SetScroll(Vec2 scroll) { _scroll = scroll; }

    LayoutSizes Measure(int axis) override;
    LayoutRank GetLayoutRank() const override { return LayoutRank::Graphic; }
    void Draw(DrawList& list, const PaintState& state) override;
    void CheckContent() override { CheckTextContent(); }

protected:
    void PopulateMesh(CanvasMesh& mesh) override;
    Rect TextBox() const override;
    Color TextColor() const override { return GetColor(); }
    void OnTextLayoutChanged() override;

private:
    Vec2 _scroll{0};
    int _maxLines = 0;
};

} // namespace velmora

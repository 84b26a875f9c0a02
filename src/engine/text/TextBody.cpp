/*
 * Keeps a text's layout and quads, and rebuilds them only when asked for after something changed.
 * Setters just drop what they make stale: a layout setting drops the layout, a look setting only
 * the quads. The box and the colour come from the derived class, so they are compared with the
 * last ones used at each request.
 */
#include "engine/text/TextBody.h"

#include "engine/core/Strings.h"
#include "engine/graphics/PropertyBlock.h"

namespace velmora {
namespace {

using NamedStyle = std::pair<std::string_view, int>;

constexpr NamedStyle kStyleNames[] = {{"normal", FontStyles::kNormal},       {"bold", FontStyles::kBold},
                                      {"italic", FontStyles::kItalic},       {"underline", FontStyles::kUnderline},
                                      {"lower", FontStyles::kLowerCase},     {"upper", FontStyles::kUpperCase},
                                      {"strike", FontStyles::kStrikethrough}};

} // namespace

void TextBody::SetFontName(const std::string& name) {
    if (!Font::IsKnown(name))
        throw std::invalid_argument(Format("there is no font named \"{0}\"", name));
    SetFont(Font::Named(name));
}

std::string TextBody::FontStyleNames() const {
    std::vector<std::string> names;
    for (const auto& [name, flag] : kStyleNames) {
        if (_style.fontStyle & flag)
            names.emplace_back(name);
    }
    return Join(names, " ");
}

void TextBody::SetFontStyleNames(const std::string& names) {
    int flags = FontStyles::kNormal;
    for (const std::string& name : SplitWords(names)) {
        const auto* found = std::ranges::find(kStyleNames, name, &NamedStyle::first);
        if (found == std::end(kStyleNames))
            throw std::invalid_argument(Format("there is no font style named \"{0}\"", name));
        flags |= found->second;
    }
    // Reached only once every word is known, so an unknown one throws and leaves the style as it
    // was.
    SetFontStyle(flags);
}

void TextBody::SetGradientTop(Color color) {
    ChangeLook(_look.gradient, true);
    ChangeLook(_look.gradientTop, color);
}

void TextBody::SetGradientBottom(Color color) {
    ChangeLook(_look.gradient, true);
    ChangeLook(_look.gradientBottom, color);
}

void TextBody::CheckTextContent() const {
    if (_text.starts_with('@'))
        throw std::invalid_argument(Format("{0} would be shown as it stands: give it to a LocalizableText", _text));
}

const TextLayout& TextBody::GetLayout() {
    const Rect box = TextBox();
    if (!_layout || box != _layoutBox) {
        _layout.emplace(_text, _style, box.Size());
        _layoutBox = box;
        // The quads were made from the old layout. ChangeLayout clears only the layout, so this is
        // where they go.
        _mesh.reset();
    }
    return *_layout;
}

int TextBody::CharacterCount() const {
    // Needs only the shaped text, so it neither builds a layout nor depends on the box.
    return static_cast<int>(ShapedText::Of(_text, _style)->characters.size());
}

TextMesh& TextBody::GetTextMesh() {
    // Must come before the test below, as it may drop the quads and move `_layoutBox`, from which
    // they are placed.
    const TextLayout& layout = GetLayout();
    if (!_mesh || TextColor() != _meshColor) {
        _meshColor = TextColor();
        _mesh.emplace(layout, _look, _meshColor, Vec2(_layoutBox.x, _layoutBox.YMax()));
    }
    return *_mesh;
}

} // namespace velmora

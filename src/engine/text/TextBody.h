#pragma once

#include "engine/text/TextMesh.h"

namespace velmora {

class PropertyBlock;

/// What the canvas's Text and the world's WorldText share: the string, its settings, and the layout and quads made
/// from them on demand. The settings are explained in TextStyle.h.
class TextBody {
public:
    const std::string& GetText() const { return _text; }
    void SetText(const std::string& text) { ChangeLayout(_text, text); }
    const TextStyle& Style() const { return _style; }
    void SetStyle(const TextStyle& style) { ChangeLayout(_style, style); }
    const TextLook& Look() const { return _look; }
    void SetLook(const TextLook& look) { ChangeLook(_look, look); }

    std::string FontName() const { return std::string(_style.font.Name()); }
    /// Throws for a name that is none of the game's fonts.
    void SetFontName(const std::string& name);
    void SetFont(Font font) { ChangeLayout(_style.font, font); }
    void SetLanguage(const std::string& code) { ChangeLayout(_style.language, code); }

    float FontSize() const { return _style.fontSize; }
    void SetFontSize(float size) { ChangeLayout(_style.fontSize, size); }
    bool AutoSize() const { return _style.autoSize; }
    void SetAutoSize(bool on) { ChangeLayout(_style.autoSize, on); }
    float MinFontSize() const { return _style.minFontSize; }
    void SetMinFontSize(float size) { ChangeLayout(_style.minFontSize, size); }
    float MaxFontSize() const { return _style.maxFontSize; }
    void SetMaxFontSize(float size) { ChangeLayout(_style.maxFontSize, size); }
    TextAlignment Alignment() const { return _style.alignment; }
    void SetAlignment(TextAlignment alignment) { ChangeLayout(_style.alignment, alignment); }
    bool Wrap() const { return _style.wrap; }
    void SetWrap(bool wrap) { ChangeLayout(_style.wrap, wrap); }
    bool KeepLastWordsTogether() const { return _style.keepLastWordsTogether; }
    void SetKeepLastWordsTogether(bool keep) { ChangeLayout(_style.keepLastWordsTogether, keep); }
    bool BreakLongWords() const { return _style.breakLongWords; }
    void SetBreakLongWords(bool on) { ChangeLayout(_style.breakLongWords, on); }
    TextOverflow Overflow() const { return _style.overflow; }
    void SetOverflow(TextOverflow overflow) { ChangeLayout(_style.overflow, overflow); }
    bool IsRichText() const { return _style.richText; }
    void SetRichText(bool on) { ChangeLayout(_style.richText, on); }
    float LineSpacing() const { return _style.lineSpacing; }
    void SetLineSpacing(float factor) { ChangeLayout(_style.lineSpacing, factor); }
    float CharacterSpacing() const { return _style.characterSpacing; }
    void SetCharacterSpacing(float ems) { ChangeLayout(_style.characterSpacing, ems); }
    int FontStyle() const { return _style.fontStyle; }
    void SetFontStyle(int flags) { ChangeLayout(_style.fontStyle, flags); }
    /// The FontStyles flags as words: "bold upper".
    std::string FontStyleNames() const;
    void SetFontStyleNames(const std::string& names);

    float Weight() const { return _look.weight; }
    void SetWeight(float ems) { ChangeLook(_look.weight, ems); }
    float OutlineWidth() const { return _look.outlineWidth; }
    void SetOutlineWidth(float ems) { ChangeLook(_look.outlineWidth, ems); }
    Color OutlineColor() const { return _look.outlineColor; }
    void SetOutlineColor(Color color) { ChangeLook(_look.outlineColor, color); }
    Color ShadowColor() const { return _look.shadowColor; }
    void SetShadowColor(Color color) { ChangeLook(_look.shadowColor, color); }
    Vec2 ShadowOffset() const { return _look.shadowOffset; }
    void SetShadowOffset(Vec2 ems) { ChangeLook(_look.shadowOffset, ems); }
    float ShadowSoftness() const { return _look.shadowSoftness; }
    void SetShadowSoftness(float ems) { ChangeLook(_look.shadowSoftness, ems); }
    bool HasGradient() const { return _look.gradient; }
    void SetHasGradient(bool on) { ChangeLook(_look.gradient, on); }
    /// Setting either colour turns the gradient on.
    Color GradientTop() const { return _look.gradientTop; }
    void SetGradientTop(Color color);
    Color GradientBottom() const { return _look.gradientBottom; }
    void SetGradientBottom(Color color);
    bool OverrideColorTags() const { return _look.overrideColorTags; }
    void SetOverrideColorTags(bool on) { ChangeLook(_look.overrideColorTags, on); }
    int MaxVisibleCharacters() const { return _look.maxVisibleCharacters; }
    void SetMaxVisibleCharacters(int count) { ChangeLook(_look.maxVisibleCharacters, count); }

    /// The text as it lies in its box now.
    const TextLayout& GetLayout();
    /// Characters shown, spaces included and tags not.
    int CharacterCount() const;
    /// False when the text spills out of its box, is cut short or has a word split that its style does not allow.
    bool FitsBox() { return GetLayout().Fits(); }
    /// The quads, in the object's own space. What is written to them stays until the text, its box, its colour or a
    /// setting changes, or until ForceMeshUpdate.
    TextMesh& GetTextMesh();
    void ForceMeshUpdate() { _mesh.reset(); }

protected:
    virtual ~TextBody() = default;

    /// Throws when the text is a string key that nothing looks up.
    void CheckTextContent() const;

    virtual Rect TextBox() const = 0;
    virtual Color TextColor() const = 0;
    /// The size that the text asks for may have changed.
    virtual void OnTextLayoutChanged() {}

private:
    template <class T>
    void ChangeLook(T& field, const T& value) {
        if (field == value)
            return;
        field = value;
        _mesh.reset();
    }

    template <class T>
    void ChangeLayout(T& field, const T& value) {
        if (field == value)
            return;
        field = value;
        _layout.reset();
        OnTextLayoutChanged();
    }

    std::string _text;
    TextStyle _style;
    TextLook _look;

    std::optional<TextLayout> _layout;
    Rect _layoutBox;
    std::optional<TextMesh> _mesh;
    Color _meshColor;
};

} // namespace velmora

#pragma once

#include "engine/scene/Component.h"
#include "engine/text/TextStyle.h"

namespace velmora {

class EmojiSpriteSet;
class RectTransform;
class Text;

NAMED_ENUM(PlainFontStyle, Normal, Bold, Italic, BoldAndItalic);
NAMED_ENUM(TextAnchor, UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft,
           LowerCenter, LowerRight);

/// What views set a label's text through. It shows the text on the Text of its object, the rich label. When that
/// label's fonts cannot draw it, it downgrades to a plain child text in a device font, and upgrades again when they
/// can.
class FontController : public Component {
    DESCRIBED(FontController, Component)
public:
    /// A downgraded text reads back as it is shown: recased, without sprite tags, with break spaces.
    std::string GetText() const;
    /// Before the component is linked, the text is kept until it awakens.
    void SetText(std::string_view text);
    /// Shows the text as it was typed, reading no tags in it: for what players write, such as their names.
    void SetLiteralText(std::string_view text);
    /// The text that was set before the component awoke.
    const std::optional<std::string>& CachedText() const { return _cachedText; }
    Color GetColor() const;
    void SetColor(Color color);

    /// The rich label, for its font, outline and other settings.
    Ref<Text> RichLabel() const;
    /// Whichever of the two texts is showing.
    Ref<Text> ActiveLabel() const;
    bool HasDowngraded() const { return _hasDowngraded; }

    void SetAlwaysDownGrade(bool always) { _alwaysDowngrade = always; }
    void SetSkipDownGradeOffset(bool skip) { _skipDowngradeOffset = skip; }
    void SetAutosizeCJK(bool autosize) { _autosizeCJK = autosize; }
    void SetDowngradeCnKoFontSize(int size) { _downgradeCnKoFontSize = size; }
    void SetDowngradeJaFontSize(int size) { _downgradeJaFontSize = size; }
    void SetDowngradeFIGSFontSize(int size) { _downgradeFIGSFontSize = size; }
    /// A hexadecimal colour after "#" or "0x", or a colour word. Anything else leaves the label's own colour.
    void SetDowngradeFontColor(std::string_view color);

    void LinkComponents();
    bool AllCharactersSupported(std::string_view text) const;
    void DowngradeFont(std::string_view newText);
    void UpgradeFont();
    /// Adds the spaces at which the plain text may break a line of CJK characters.
    std::string InsertWhitespaceIfNeeded(std::string_view text) const;
    TextAnchor ConvertAlignmentRichToPlain(TextAlignment alignment) const;
    static PlainFontStyle ConvertStyleRichToPlain(int fontStyle);

    /// Each holds for every text while the game's language is such a one.
    static bool IsCJK(std::string_view text);
    static bool IsJapanese(std::string_view text);
    /// Removes each joiner that the emoji parser left over, with the tag or the character after it.
    static void DeleteUnmatchedEmoji(std::string& text);
    static void LoadEmojiAssetsIfNeeded();
    static void PreLoadEmojiAssets() { LoadEmojiAssetsIfNeeded(); }
    /// Absent until it has loaded.
    static Ptr<EmojiSpriteSet> EmojiSpriteAsset();
    static void LoadLineBreakingCharacterDataIfNeeded();

    PlainFontStyle DowngradeFontStyle = PlainFontStyle::Normal;
    /// Used when above 0.
    float DowngradeLineSpacing = 0;

protected:
    void Awake() override;
    void Update() override;

private:
    void ShowPlain(std::string text);
    void CreatePlainText(std::string_view newText);
    void ApplyOffsets(float height, bool isCJK);
    void CopySize(TextStyle& plain, std::string_view newText) const;
    void CopyStyle(std::string_view newText);
    void CopyEffects();
    void JoinParentLayout(TextAnchor anchor);
    void RedirectButton(const Ref<Text>& label) const;

    std::optional<std::string> _cachedText;
    Ref<Text> _richText;
    Ref<Text> _plainText;
    bool _hasDowngraded = false;
    bool _isLower = false;
    bool _isUpper = false;
    Ref<GameObject> _plainTextObject;
    bool _layoutGroupAdded = false;
    bool _contentSizeFitterAdded = false;
    Ref<RectTransform> _richTextRect;
    float _richTextHeight = 0;

    bool _alwaysDowngrade = false;
    bool _skipDowngradeOffset = false;
    bool _autosizeCJK = false;
    int _downgradeCnKoFontSize = 0;
    int _downgradeJaFontSize = 0;
    int _downgradeFIGSFontSize = 0;
    Color _downgradeFontColor = Color::Clear();
};

void SetTextIfNotNull(const Ref<FontController>& controller, std::string_view text);
void SetTextIfNotNull(const std::vector<Ref<FontController>>& controllers, std::string_view text);

} // namespace velmora

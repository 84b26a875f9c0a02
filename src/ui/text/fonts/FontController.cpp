/*
 * Shows each text on the rich label or, when its font lacks a character, on a plain fallback text.
 * SetText turns emoji into sprite tags, decides between the two labels and then writes to the
 * active one, with ShowPlain preparing text for the fallback. Text set before a label is linked
 * waits in a cache that Awake hands to SetText. Colour goes through ActiveLabel too, so callers
 * need not know which label is showing.
 */
#include "ui/text/fonts/FontController.h"

#include "app/localization/LocalizationManager.h"
#include "core/extensions/StringExtensions.h"
#include "core/maths/ColorUtils.h"
#include "engine/canvas/RectTransform.h"
#include "engine/text/Text.h"
#include "engine/text/Unicode.h"
#include "ui/text/fonts/EmojiSpriteSet.h"
#include "ui/text/fonts/OSFontManager.h"

namespace velmora {
namespace {

constexpr std::pair<std::string_view, Color> kColorWords[] = {
    {"red", {1, 0, 0, 1}},   {"yellow", {1, 0.92156863f, 0.015686275f, 1}},
    {"blue", {0, 0, 1, 1}},  {"green", {0, 1, 0, 1}},
    {"black", {0, 0, 0, 1}}, {"white", {1, 1, 1, 1}}};

// Clear doubles as the answer for no colour: malformed hex is caught here and does not reach the
// caller, and colour words match only in lower case, so "Red" gives Clear too.
Color ParseDowngradeColor(std::string_view text) {
    if (text.starts_with('#') || text.starts_with("0x")) {
        try {
            return ColorUtils::HexStringToColor(text);
        } catch (const std::invalid_argument&) {
            return Color::Clear();
        }
    }
    for (const auto& [word, color] : kColorWords) {
        if (word == text)
            return color;
    }
    return Color::Clear();
}

/// Each tag goes with the white space after it.
std::string WithoutSpriteTags(std::string_view text) {
    constexpr std::u32string_view kOpening = U"<sprite";
    std::u32string characters = Unicode::Decode(text);
    for (size_t begin = 0; (begin = characters.find(kOpening, begin)) != std::u32string::npos;) {
        // A tag that is never closed ends the search and stays in the text. After an erase the
        // search resumes at the same index, where a directly following tag now begins.
        const size_t close = characters.find(U'>', begin);
        if (close == std::u32string::npos)
            break;
        characters.erase(characters.begin() + begin,
                         std::find_if_not(characters.begin() + close + 1, characters.end(), Unicode::IsWhiteSpace));
    }
    return Unicode::Encode(characters);
}

bool NeedsGlyph(char32_t character) {
    // Beyond one UTF-16 unit lie the emoji, which never cause a downgrade.
    return Unicode::Utf16Length(character) == 1 && !Unicode::IsWhiteSpace(character) &&
           !Unicode::IsInvisible(character);
}

} // namespace

std::string FontController::GetText() const {
    if (_cachedText)
        return *_cachedText;
    const Ref<Text> label = ActiveLabel();
    return label ? label->GetText() : std::string();
}

void FontController::SetText(std::string_view newText) {
    // A linked label that has not awoken both keeps the text and shows it, as when SetLiteralText
    // is called early; Awake then sets it again.
    if (!_richText || !HasAwoken()) {
        _cachedText = newText;
    }
    if (!_richText) {
        return;
    }

    std::string text(newText);
    if (!_hasDowngraded) {
        // A literal label would show the tags; its font draws the emoji all the same.
        if (const Ptr<EmojiSpriteSet> emoji = EmojiSpriteAsset(); emoji && _richText->IsRichText()) {
            text = emoji->ReplaceWithTags(text);
            DeleteUnmatchedEmoji(text);
        }
        // _alwaysDowngrade acts on CJK text only; other text downgrades when a character is
        // missing.
        if ((_alwaysDowngrade && IsCJK(text)) || !AllCharactersSupported(text))
            DowngradeFont(text);
    } else if (!IsCJK(text) && AllCharactersSupported(text)) {
        // CJK text does not get here, so it stays in the plain label even if the rich font has all
        // its characters.
        UpgradeFont();
    }

    // Asked for only now, since the steps above may have switched labels.
    ActiveLabel()->SetLanguage(LocalizationManager::Instance().LanguageCode());
    if (_hasDowngraded)
        ShowPlain(std::move(text));
    else
        _richText->SetText(text);
}

void FontController::SetLiteralText(std::string_view text) {
    LinkComponents();
    if (_richText) {
        // Turned off before SetText, which reads it to leave out the emoji tags. The setting
        // belongs to the label, so it outlasts this call.
        _richText->SetRichText(false);
    }
    SetText(text);
}

// Lowering comes before the sprite tags are removed and raising after: the search is for a
// lower-case tag name, which raised text would no longer contain.
void FontController::ShowPlain(std::string text) {
    if (_isLower)
        text = Unicode::ToLower(text);
    // A literal label, such as another player's name, shows its text as typed in the fallback font too.
    const bool literal = _richText && !_richText->IsRichText();
    _plainText->SetRichText(!literal);
    if (!literal)
        text = WithoutSpriteTags(text);
    if (_isUpper)
        text = Unicode::ToUpper(text);
    // The font changes only when the old and new text differ in being Japanese, so the comparison
    // has to come before SetText replaces the old one.
    if (IsJapanese(_plainText->GetText()) != IsJapanese(text))
        _plainText->SetFont(OSFontManager::FallbackFont(IsJapanese(text)));
    _plainText->SetText(InsertWhitespaceIfNeeded(text));
}

Color FontController::GetColor() const {
    const Ref<Text> label = ActiveLabel();
    return label ? label->GetColor() : Color::White();
}

void FontController::SetColor(Color color) {
    LinkComponents();
    ActiveLabel()->SetColor(color);
}

Ref<Text> FontController::RichLabel() const {
    return _richText ? _richText : GetComponent<Text>();
}

Ref<Text> FontController::ActiveLabel() const {
    return _hasDowngraded ? _plainText : RichLabel();
}

void FontController::SetDowngradeFontColor(std::string_view color) {
    _downgradeFontColor = ParseDowngradeColor(color);
}

void FontController::LinkComponents() {
    if (_richText)
        return;
    _richText = GetComponent<Text>();
    _richTextRect = GetComponent<RectTransform>();
}

bool FontController::AllCharactersSupported(std::string_view text) const {
    if (!_richText)
        return true;
    int index = 0;
    for (char32_t character : Unicode::Decode(text.substr(0, text.find('\0')))) {
        if (NeedsGlyph(character) && !_richText->Style().font.HasCharacter(character)) {
            if (LocalizationManager::Instance().IsEnglish()) {
                // Four hex digits are enough, as NeedsGlyph lets through only characters of one
                // UTF-16 unit.
                Log::Warning("Character at index {0} (\\u{1:x4}) is missing from font atlas.", index,
                             static_cast<int>(character));
            }
            return false;
        }
        // Counts UTF-16 units, not bytes or code points: after one emoji and one letter the index
        // is 3.
        index += Unicode::Utf16Length(character);
    }
    return true;
}

bool FontController::IsCJK(std::string_view text) {
    return LocalizationManager::Instance().IsCJK() || ContainsCJK(text);
}

bool FontController::IsJapanese(std::string_view text) {
    return LocalizationManager::Instance().IsJapanese() || ContainsHiraganaOrKatakana(text);
}

void FontController::Awake() {
    // Has to come first: without a rich label SetText would only put the text back in the cache.
    LinkComponents();
    if (const std::optional<std::string> text = std::exchange(_cachedText, std::nullopt))
        SetText(*text);
    LoadEmojiAssetsIfNeeded();
}

void FontController::Update() {
    if (!_plainText || !_richTextRect || _richTextRect->Height() == _richTextHeight)
        return;
    // Recorded even when no offsets are applied, so each change of height is handled once.
    _richTextHeight = _richTextRect->Height();
    if (!_skipDowngradeOffset && IsCJK(_plainText->GetText()))
        ApplyOffsets(_richTextHeight, true);
}

void SetTextIfNotNull(const Ref<FontController>& controller, std::string_view text) {
    if (controller)
        controller->SetText(text);
}

void SetTextIfNotNull(const std::vector<Ref<FontController>>& controllers, std::string_view text) {
    for (const Ref<FontController>& controller : controllers)
        SetTextIfNotNull(controller, text);
}

DESCRIBE(FontController) {
    NAMED_PROPERTY("text", GetText, SetText).Derived();
    NAMED_PROPERTY("color", GetColor, SetColor).Derived();
    FIELD(_alwaysDowngrade);
    FIELD(_skipDowngradeOffset);
    FIELD(_autosizeCJK);
    FIELD(_downgradeCnKoFontSize);
    FIELD(_downgradeJaFontSize);
    FIELD(_downgradeFIGSFontSize);
    FIELD(_downgradeFontColor);
    FIELD(DowngradeFontStyle);
    FIELD(DowngradeLineSpacing);
}

} // namespace velmora

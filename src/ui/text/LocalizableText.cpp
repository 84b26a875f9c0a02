/*
 * Looks up a string key and writes its text, with the font settings, to the FontController on the
 * same object. Refresh is the central path: it pushes the settings, then fetches and assigns the
 * text unless the label is bypassed, filled by its view or without a key. Awake, a changed key and
 * RefreshAll all lead there. CheckContent rejects a setup that would show a raw placeholder.
 */
#include "ui/text/LocalizableText.h"

#include "app/localization/LocalizationManager.h"
#include "engine/core/Strings.h"
#include "engine/text/Text.h"

namespace velmora {

namespace {

/// The first "{N}" of a text, or nothing.
std::string FirstPlaceholder(std::string_view text) {
    // Accepts only digits between the braces: "{}" and "{name}" are passed over, and "Hi {name},
    // {12} left" gives "{12}". After a failed match the search resumes one character past the
    // brace, so "{{0}" still gives "{0}".
    for (size_t open = text.find('{'); open != text.npos; open = text.find('{', open + 1)) {
        size_t close = open + 1;
        while (close < text.size() && std::isdigit(static_cast<unsigned char>(text[close]))) {
            ++close;
        }
        if (close > open + 1 && close < text.size() && text[close] == '}') {
            return std::string(text.substr(open, close - open + 1));
        }
    }
    return {};
}

} // namespace

void LocalizableText::RefreshAll() {
    for (const Ref<LocalizableText>& text : FindObjectsOfType<LocalizableText>(true))
        text->Refresh();
}

void LocalizableText::SetLocalizationKey(const std::string& key) {
    // The exchange stores the new key and yields the old one, so setting the same key again does
    // no work.
    if (std::exchange(_localizationKey, key) != key)
        Refresh();
}

Ref<FontController> LocalizableText::GetFontController() {
    if (!_fontController) {
        _fontController = GetComponent<FontController>();
        // Done once, when the controller is first fetched, so that it is linked before anyone
        // receives it from here.
        _fontController->LinkComponents();
    }
    return _fontController;
}

void LocalizableText::Refresh() {
    FontController& label = *GetFontController();
    // The settings go first so that the text below is set with them in place. They are applied
    // even when this component does not write the text, since a label filled by its view needs
    // them as well.
    label.SetAlwaysDownGrade(alwaysDowngradeFont);
    label.SetSkipDownGradeOffset(skipDowngradeOffset);
    label.SetAutosizeCJK(autosizeCJK);
    label.SetDowngradeCnKoFontSize(downgradeCnKoFontSize);
    label.SetDowngradeJaFontSize(downgradeJaFontSize);
    label.SetDowngradeFIGSFontSize(downgradeFIGSFontSize);
    label.DowngradeFontStyle = downgradeFontStyle;
    label.DowngradeLineSpacing = downgradeLineSpacing;
    label.SetDowngradeFontColor(downgradeFontColor);
    if (bypassLocalization || filledByView || _localizationKey.empty())
        return;
    FetchLocalizedString();
    AssignLocalizedTextOnTextComponent();
}

void LocalizableText::FetchLocalizedString() {
    _localizedText = Localize(_localizationKey);
}

bool LocalizableText::AssignLocalizedTextOnTextComponent() {
    if (bypassLocalization)
        return true;
    // A missing translation keeps the label's present text instead of blanking it.
    if (!_localizedText || _localizedText->empty())
        return false;
    GetFontController()->SetText(*_localizedText);
    return true;
}

void LocalizableText::Awake() {
    // A text fetched before Awake, by SetLocalizationKey or RefreshAll, means that Refresh has
    // already done this work.
    if (_localizedText) {
        return;
    }
    // What a view wrote to the label while it was hidden is newer than the template's key.
    const std::optional<std::string> written = GetFontController()->CachedText();
    // The cached text has to be read before this call, which may replace it; it is then put back
    // so that the view's text wins over the key's.
    Refresh();
    if (written) {
        _fontController->SetText(*written);
    }
}

void LocalizableText::CheckContent() {
    if (!GetComponent<FontController>() || !GetComponent<Text>())
        throw std::invalid_argument("a LocalizableText needs a Text and a FontController on its object");
    // Placeholders are allowed where the view fills them, and without a key there is no text to
    // look up.
    if (filledByView || _localizationKey.empty()) {
        return;
    }
    if (const std::string placeholder =
            FirstPlaceholder(LocalizationManager::Instance().GetStringForKey(_localizationKey));
        !placeholder.empty()) {
        throw std::invalid_argument(Concat("the text ", _localizationKey, " would show its placeholder ", placeholder,
                                           " unfilled; a label that its view fills says filledByView=\"true\""));
    }
}

void LocalizableText::SetTemplateText(const std::string& text) {
    // "@TITLE" stores the key TITLE and blanks the Text until Refresh fills it. "OK" is written as
    // it stands and leaves the key empty, which makes Refresh keep its hands off it.
    const bool isKey = text.starts_with('@');
    _localizationKey = isKey ? text.substr(1) : std::string();
    GetComponent<Text>()->SetText(isKey ? std::string() : text);
}

DESCRIBE(LocalizableText) {
    SETTER("text", SetTemplateText);
    FIELD(_localizationKey);
    FIELD(bypassLocalization);
    FIELD(filledByView);
    FIELD(dynamicTextRequiringLocalization);
    FIELD(alwaysDowngradeFont);
    FIELD(skipDowngradeOffset);
    FIELD(autosizeCJK);
    FIELD(downgradeCnKoFontSize);
    FIELD(downgradeJaFontSize);
    FIELD(downgradeFIGSFontSize);
    FIELD(downgradeFontStyle);
    FIELD(downgradeLineSpacing);
    FIELD(downgradeFontColor);
    HANDLER(SetLocalizationKey);
}

} // namespace velmora

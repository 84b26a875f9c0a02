#pragma once

#include "ui/text/fonts/FontController.h"

namespace velmora {

/// Shows the text of a string key on its object's FontController, and carries that label's downgrade settings. Code
/// that writes the label itself clears the key first, or a change of language overwrites it.
class LocalizableText : public Component {
    DESCRIBED(LocalizableText, Component)
public:
    /// Relabels every text of the loaded scenes, the hidden ones too. For a change of language.
    static void RefreshAll();

    const std::string& LocalizationKey() const { return _localizationKey; }
    void SetLocalizationKey(const std::string& key);
    bool HasValidKey() const { return _localizationKey.size() > 1; }
    Ref<FontController> GetFontController();

    void Refresh();
    void FetchLocalizedString();
    /// False, leaving the label as it is, when no text was found.
    bool AssignLocalizedTextOnTextComponent();

    bool bypassLocalization = false;
    /// The view writes this label itself, filling the placeholders of its key's text: a key whose text has
    /// placeholders ("{0}") is only for such a label, which the key never overwrites, a change of language included.
    bool filledByView = false;
    /// A note to translators; nothing reads it.
    bool dynamicTextRequiringLocalization = false;
    bool alwaysDowngradeFont = false;
    bool skipDowngradeOffset = false;
    bool autosizeCJK = false;
    int downgradeCnKoFontSize = 0;
    int downgradeJaFontSize = 0;
    int downgradeFIGSFontSize = 0;
    PlainFontStyle downgradeFontStyle = PlainFontStyle::Normal;
    float downgradeLineSpacing = 0;
    std::string downgradeFontColor;

protected:
    void Awake() override;
    void CheckContent() override;

private:
    /// A template's `text`: "@KEY", or a text that is the same in every language.
    void SetTemplateText(const std::string& text);

    std::string _localizationKey;
    std::optional<std::string> _localizedText;
    Ref<FontController> _fontController;
};

} // namespace velmora

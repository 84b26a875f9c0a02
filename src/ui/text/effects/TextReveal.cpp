/*
 * Limits how many characters a text shows, on enabling and, if ShouldAutoUpdate is set, in each
 * frame.
 */
#include "ui/text/effects/TextReveal.h"

#include "engine/text/Text.h"

namespace velmora {

void TextReveal::RefreshVisibleCharacters() {
    if (!_richText)
        return;
    const float shown = _revealPercentage / 100 * static_cast<float>(_richText->CharacterCount());
    // Rounding up shows a first character as soon as the percentage exceeds 0: 25% of 10 gives 3.
    _richText->SetMaxVisibleCharacters(std::max(CeilToInt(shown), 0));
}

void TextReveal::Update() {
    if (ShouldAutoUpdate)
        RefreshVisibleCharacters();
}

DESCRIBE(TextReveal) {
    OPTIONAL_FIELD(_richText);
    FIELD(_revealPercentage);
    FIELD(ShouldAutoUpdate);
}

} // namespace velmora

/*
 * Enables either the image or the list of text objects when it awakens, depending on whether the
 * current language is English, so that the two never show together.
 */
#include "ui/text/LocalizableGraphicText.h"

#include "app/localization/LocalizationManager.h"
#include "engine/canvas/Image.h"

namespace velmora {

void LocalizableGraphicText::Awake() {
    const bool isEnglish = LocalizationManager::Instance().IsEnglish();
    _textImage->SetEnabled(isEnglish);
    for (const Ref<GameObject>& text : _curvedSystemTexts)
        text->SetActive(!isEnglish);
}

DESCRIBE(LocalizableGraphicText) {
    FIELD(_textImage);
    FIELD(_curvedSystemTexts);
}

} // namespace velmora

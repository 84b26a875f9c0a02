/*
 * Fills the warning views for currencies that a loss forfeits. The multiple view passes one entry
 * to each of its helpers, and each helper sets its own picture and texts.
 */
#include "game/dialogs/warnings/MultiWarningUpsellCurrencyIconViewHelper.h"

#include "engine/canvas/Image.h"
#include "ui/images/ImageExtensions.h"
#include "ui/text/fonts/FontController.h"

namespace velmora {

void MultiWarningUpsellCurrencyIconViewHelper::Configure(const std::string& imagePath, const std::string& quantityText,
                                                         const std::string& warningText) {
    LoadSprite(Icon, imagePath);
    QuantityText->SetText(quantityText);
    // The description below makes this field optional, so a view without it shows just the picture
    // and the amount.
    if (WarningText) {
        WarningText->SetText(warningText);
    }
}

void MultiWarningUpsellMultipleCurrencyIconViewHelper::Configure(const std::vector<CurrencyIconViewInfo>& infoList) {
    for (size_t i = 0; i < _iconHelpers.size(); ++i) {
        const Ref<MultiWarningUpsellCurrencyIconViewHelper>& helper = _iconHelpers[i];
        // Helpers past the end of the list are switched off: with three helpers and two entries,
        // the third goes inactive.
        helper->GetGameObject()->SetActive(i < infoList.size());
        if (i < infoList.size()) {
            helper->Configure(infoList[i].imagePath, infoList[i].quantityText, infoList[i].warningText);
        }
    }
}

DESCRIBE(MultiWarningUpsellCurrencyIconViewHelper) {
    FIELD(Icon);
    FIELD(QuantityText);
    OPTIONAL_FIELD(WarningText);
}

DESCRIBE(MultiWarningUpsellMultipleCurrencyIconViewHelper) {
    FIELD(_iconHelpers);
}

} // namespace velmora

#pragma once

#include "engine/scene/Component.h"

namespace velmora {

class FontController;
class Image;

/// One currency that a loss forfeits: its picture, the amount and a line saying what it is.
class MultiWarningUpsellCurrencyIconViewHelper : public Component {
    DESCRIBED(MultiWarningUpsellCurrencyIconViewHelper, Component)
public:
    void Configure(const std::string& imagePath, const std::string& quantityText, const std::string& warningText);

private:
    Ref<Image> Icon;
    Ref<FontController> QuantityText;
    Ref<FontController> WarningText;
};

/// Several forfeited currencies in one slot, one helper each, in the order given.
class MultiWarningUpsellMultipleCurrencyIconViewHelper : public Component {
    DESCRIBED(MultiWarningUpsellMultipleCurrencyIconViewHelper, Component)
public:
    struct CurrencyIconViewInfo {
        std::string imagePath;
        std::string quantityText;
        std::string warningText;
    };

    /// Entries beyond the number of helpers are not shown.
    void Configure(const std::vector<CurrencyIconViewInfo>& infoList);

private:
    std::vector<Ref<MultiWarningUpsellCurrencyIconViewHelper>> _iconHelpers;
};

} // namespace velmora

/*
 * Puts warnings for forfeited currencies and features into the slots of the lose dialog. Each
 * setup activates its slot and loads a template into it, then hands pictures, localized amounts
 * and texts to the helper component on that template. When no template object comes back, the
 * filling is skipped.
 */
#include "game/dialogs/warnings/MultiWarningUpsellWarningViewUtil.h"

#include "app/App.h"
#include "app/localization/LocalizationManager.h"
#include "game/dialogs/warnings/CurrencyLoseWarnings.h"
#include "game/dialogs/warnings/MultiWarningUpsellCurrencyIconViewHelper.h"
#include "services/assets/PrefabLoader.h"

namespace velmora::MultiWarningUpsellWarningViewUtil {

namespace {

using CurrencyIconViewInfo = MultiWarningUpsellMultipleCurrencyIconViewHelper::CurrencyIconViewInfo;

std::string Number(int amount) {
    return LocalizationManager::Instance().GetStringForNumber(amount);
}

/// Activates the slot and puts the warning of that word in it.
Ref<GameObject> Instantiate(const Ref<GameObject>& container, const std::string& prefabName) {
    // The slot is activated before the template is loaded, so it stays active even when the result
    // is null.
    container->SetActive(true);
    return PrefabLoader::InstantiateOnObject(container, prefabName);
}

} // namespace

void SetUpCurrency(const Ref<GameObject>& container, const std::string& imagePath, int quantity,
                   const std::string& warningText) {
    if (const Ref<GameObject> warning = Instantiate(container, GetPrefabName("Currency"))) {
        warning->GetComponent<MultiWarningUpsellCurrencyIconViewHelper>()->Configure(imagePath, Number(quantity),
                                                                                     warningText);
    }
}

// The word goes into a fixed path: "Currency" gives
// "features/MultiWarningUpsell/MultiWarningUpsell_Currency_IconView_Static".
std::string GetPrefabName(const std::string& warningName) {
    return Concat("features/MultiWarningUpsell/MultiWarningUpsell_", warningName, "_IconView_Static");
}

void SetUpMultipleCurrencyWarning(const Ref<GameObject>& container, const std::vector<ForfeitedCurrency>& currencies) {
    const Ref<GameObject> warning = Instantiate(container, kMultiCurrencyIconViewPrefab);
    std::vector<CurrencyIconViewInfo> entries;
    for (const ForfeitedCurrency& currency : currencies) {
        // Amounts of 0 or less are left out before helpers are assigned, so amounts 5, 0 and 2
        // fill the first two helpers without a gap. If nothing remains, every helper is switched
        // off.
        if (currency.amount > 0) {
            entries.push_back(
                {currency.imagePath, Number(currency.amount), LocalizeCount(currency.sharedTextKey, currency.amount)});
        }
    }
    if (warning) {
        warning->GetComponent<MultiWarningUpsellMultipleCurrencyIconViewHelper>()->Configure(entries);
    }
}

void SetUpCurrencyWarning(const Ref<GameObject>& container, const ForfeitedCurrency& currency) {
    SetUpCurrency(container, currency.imagePath, currency.amount, LocalizeCount(currency.textKey, currency.amount));
}

Ref<GameObject> AddWarning(const Ref<GameObject>& container, const std::string& warningName) {
    return Instantiate(container, GetPrefabName(warningName));
}

} // namespace velmora::MultiWarningUpsellWarningViewUtil

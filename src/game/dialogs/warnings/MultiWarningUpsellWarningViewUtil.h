#pragma once

#include "engine/scene/GameObject.h"

namespace velmora {

struct ForfeitedCurrency;

/// Fills one slot of the lose dialog's warning pages with what a loss would cost.
namespace MultiWarningUpsellWarningViewUtil {

inline constexpr const char* kMultiCurrencyIconViewPrefab =
    "features/MultiWarningUpsell/MultiWarningUpsell_Currency_Multi_IconView_Static";

std::string GetPrefabName(const std::string& warningName);
/// Activates the slot and puts the warning of that name in it; absent when it has no template.
Ref<GameObject> AddWarning(const Ref<GameObject>& container, const std::string& warningName);

/// One entry for each amount above 0.
void SetUpMultipleCurrencyWarning(const Ref<GameObject>& container, const std::vector<ForfeitedCurrency>& currencies);
void SetUpCurrencyWarning(const Ref<GameObject>& container, const ForfeitedCurrency& currency);
/// One amount of a currency with its picture and the text of what the loss would cost.
void SetUpCurrency(const Ref<GameObject>& container, const std::string& imagePath, int quantity,
                   const std::string& warningText);

} // namespace MultiWarningUpsellWarningViewUtil

} // namespace velmora

#pragma once

#include "engine/scene/GameObject.h"

namespace velmora {

struct ForfeitedCurrency;

class PuzzleMessage;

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
void SetupTeamAttempts(const Ref<GameObject>& container);
void SetupTeamFlags(const Ref<GameObject>& container, const PuzzleMessage& puzzle);

} // namespace MultiWarningUpsellWarningViewUtil

} // namespace velmora

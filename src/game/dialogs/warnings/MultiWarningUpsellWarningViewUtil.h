#pragma once

#include "engine/scene/GameObject.h"

namespace velmora {

class LTE;
class PuzzleMessage;

/// Fills one slot of the lose dialog's warning pages with what a loss would cost.
namespace MultiWarningUpsellWarningViewUtil {

inline constexpr const char* kMultiCurrencyIconViewPrefab =
    "features/MultiWarningUpsell/MultiWarningUpsell_Currency_Multi_IconView_Static";

std::string GetPrefabName(const std::string& warningName);
/// Activates the slot and puts the warning of that name in it; absent when it has no template.
Ref<GameObject> AddWarning(const Ref<GameObject>& container, const std::string& warningName);

/// One entry for each amount above 0; `lte` may be absent.
void SetUpMultipleCurrencyWarning(const Ref<GameObject>& container, const Ptr<LTE>& lte, int lteQuantity,
                                  int collectionPiecesQuantity, int seasonPassQuantity, int sweepstakesQuantity,
                                  int pvpCurrencyQuantity, int gdtCurrencyQuantity, int vipTicketQuantity,
                                  int infiniteEnergyBoostQuantity);
void SetUpLTEWarning(const Ref<GameObject>& container, const Ptr<LTE>& lte, int quantity);
void SetUpCollectionPiecesWarning(const Ref<GameObject>& container, int quantity);
void SetUpInfiniteEnergyBoostScoreWarning(const Ref<GameObject>& container, int quantity);
void SetUpSeasonPassPointsWarning(const Ref<GameObject>& container, int quantity);
void SetUpSweepstakesTicketWarning(const Ref<GameObject>& container, int quantity);
void SetUpPVPCurrencyWarning(const Ref<GameObject>& container, int quantity);
void SetUpGDTCurrencyWarning(const Ref<GameObject>& container, int quantity);
void SetUpVIPTicketsWarning(const Ref<GameObject>& container, int quantity);
void SetupTeamAttempts(const Ref<GameObject>& container);
void SetupTeamFlags(const Ref<GameObject>& container, const PuzzleMessage& puzzle);

} // namespace MultiWarningUpsellWarningViewUtil

} // namespace velmora

#include "game/dialogs/warnings/MultiWarningUpsellWarningViewUtil.h"

#include "app/App.h"
#include "app/localization/LocalizationManager.h"
#include "config/player/AppUser.h"
#include "events/booststreak/BoostStreakUpsellIconView.h"
#include "events/streakchest/StreakChestUpsellView.h"
#include "events/survivalstreak/SurvivalStreakUpsellView.h"
#include "game/dialogs/warnings/MultiWarningUpsellCurrencyIconViewHelper.h"
#include "leaderboards/races/ThreeRoundStreakUpsellView.h"
#include "lte/LTE.h"
#include "messages/puzzle/PuzzleMessage.h"
#include "puzzle/control/GameController.h"
#include "pvp/match/PVPManager.h"
#include "pvp/tournament/GDTManager.h"
#include "services/assets/PrefabLoader.h"
#include "teams/contest/TeamContestManager.h"
#include "vip/VIPManager.h"

namespace velmora::MultiWarningUpsellWarningViewUtil {

namespace {

using CurrencyIconViewInfo = MultiWarningUpsellMultipleCurrencyIconViewHelper::CurrencyIconViewInfo;

// TODO(events): the currency pictures of the live events, which come with their features.
constexpr const char* kInfiniteEnergyBoostImage = "eventArt/infenergyboostlb/infenergyboostlb_currency";
constexpr const char* kSeasonPassPointsImage = "featureArt/seasonpass/seasonpass_points_icon";
constexpr const char* kSweepstakesTicketImage = "eventArt/sweepstakes/sweepstakes_currency_ticket";
constexpr const char* kTeamAttemptImage = "featureArt/team/team_icon_small_contest_levelattempt";
constexpr const char* kTeamFlagImage = "featureArt/team/team_icon_small_contest_flag";

std::string Number(int amount) {
    return LocalizationManager::Instance().GetStringForNumber(amount);
}

std::string LTEWarningKey(const LTE& lte) {
    return lte.IsDIY()            ? "MULTI_WARNING_UPSELL:CURRENCY_GLOVES"
           : lte.IsDropCurrency() ? "MULTI_WARNING_UPSELL:CURRENCY_STARS"
                                  : "MULTI_WARNING_UPSELL:CURRENCY_COUPONS";
}

std::string PiecesImage() {
    return GameController::IsInstantiated() ? GameController::Instance().ColoredTileImagePath() : "";
}

std::string PVPCurrencyImage() {
    return CurrencyImagePath(PVPManager::Instance().CurrentMatch());
}

std::string GDTCurrencyImage() {
    return CurrentRoundCurrencyImagePath(GDTManager::Instance().UserEvent());
}

/// Activates the slot and puts the warning of that word in it.
Ref<GameObject> Instantiate(const Ref<GameObject>& container, const std::string& prefabName) {
    container->SetActive(true);
    return PrefabLoader::InstantiateOnObject(container, prefabName);
}

void SetUpCurrency(const Ref<GameObject>& container, const std::string& imagePath, int quantity,
                   const std::string& warningText) {
    if (const Ref<GameObject> warning = Instantiate(container, GetPrefabName("Currency"))) {
        warning->GetComponent<MultiWarningUpsellCurrencyIconViewHelper>()->Configure(imagePath, Number(quantity),
                                                                                     warningText);
    }
}

} // namespace

std::string GetPrefabName(const std::string& warningName) {
    return Concat("features/MultiWarningUpsell/MultiWarningUpsell_", warningName, "_IconView_Static");
}

void SetUpMultipleCurrencyWarning(const Ref<GameObject>& container, const Ptr<LTE>& lte, int lteQuantity,
                                  int collectionPiecesQuantity, int seasonPassQuantity, int sweepstakesQuantity,
                                  int pvpCurrencyQuantity, int gdtCurrencyQuantity, int vipTicketQuantity,
                                  int infiniteEnergyBoostQuantity) {
    const Ref<GameObject> warning = Instantiate(container, kMultiCurrencyIconViewPrefab);
    std::vector<CurrencyIconViewInfo> entries;
    const auto add = [&entries](int quantity, std::string imagePath, std::string_view key) {
        if (quantity > 0) {
            entries.push_back({std::move(imagePath), Number(quantity), Localize(key)});
        }
    };
    if (lte) {
        add(lteQuantity, lte->CurrencyImagePath(), LTEWarningKey(*lte));
    }
    add(collectionPiecesQuantity, PiecesImage(), "MULTI_WARNING_UPSELL:CURRENCY_PIECES");
    add(infiniteEnergyBoostQuantity, kInfiniteEnergyBoostImage, "MULTI_WARNING_UPSELL:INF_ENERGY_BOOST_RAINBOW");
    add(seasonPassQuantity, kSeasonPassPointsImage, "MULTI_WARNING_UPSELL:CURRENCY_SEASON_POINTS");
    add(sweepstakesQuantity, kSweepstakesTicketImage, "MULTI_WARNING_UPSELL:CURRENCY_SWEEPSTAKES_TICKETS");
    add(pvpCurrencyQuantity, pvpCurrencyQuantity > 0 ? PVPCurrencyImage() : "", "MULTI_WARNING_UPSELL:CURRENCY_STARS");
    add(gdtCurrencyQuantity, gdtCurrencyQuantity > 0 ? GDTCurrencyImage() : "",
        "MULTI_WARNING_UPSELL:CURRENCY_RIBBONS");
    add(vipTicketQuantity, VIPManager::CurrencyImagePath(), "MULTI_WARNING_UPSELL:CURRENCY_VIP_TICKETS");
    if (warning) {
        warning->GetComponent<MultiWarningUpsellMultipleCurrencyIconViewHelper>()->Configure(entries);
    }
}

void SetUpLTEWarning(const Ref<GameObject>& container, const Ptr<LTE>& lte, int quantity) {
    if (!lte) {
        Log::Warning("SetUpLTEWarning: no event");
        return;
    }
    SetUpCurrency(container, lte->CurrencyImagePath(), quantity, Localize(LTEWarningKey(*lte)));
}

void SetUpCollectionPiecesWarning(const Ref<GameObject>& container, int quantity) {
    SetUpCurrency(container, PiecesImage(), quantity, Localize("MULTI_WARNING_UPSELL:CURRENCY_PIECES"));
}

void SetUpInfiniteEnergyBoostScoreWarning(const Ref<GameObject>& container, int quantity) {
    SetUpCurrency(container, kInfiniteEnergyBoostImage, quantity,
                  Localize("MULTI_WARNING_UPSELL:INF_ENERGY_BOOST_RAINBOW"));
}

void SetUpSeasonPassPointsWarning(const Ref<GameObject>& container, int quantity) {
    SetUpCurrency(container, kSeasonPassPointsImage, quantity, Localize("MULTI_WARNING_UPSELL:CURRENCY_SEASON_POINTS"));
}

void SetUpSweepstakesTicketWarning(const Ref<GameObject>& container, int quantity) {
    SetUpCurrency(container, kSweepstakesTicketImage, quantity, Localize("LEVEL_LOSE:SWEEPSTAKES_WARNING"));
}

void SetUpPVPCurrencyWarning(const Ref<GameObject>& container, int quantity) {
    SetUpCurrency(container, PVPCurrencyImage(), quantity, Localize("MULTI_WARNING_UPSELL:CURRENCY_STARS"));
}

void SetUpGDTCurrencyWarning(const Ref<GameObject>& container, int quantity) {
    SetUpCurrency(container, GDTCurrencyImage(), quantity, Localize("MULTI_WARNING_UPSELL:CURRENCY_RIBBONS"));
}

void SetUpVIPTicketsWarning(const Ref<GameObject>& container, int quantity) {
    SetUpCurrency(container, VIPManager::CurrencyImagePath(), quantity,
                  Localize("MULTI_WARNING_UPSELL:CURRENCY_VIP_TICKETS"));
}

void SetupTeamAttempts(const Ref<GameObject>& container) {
    SetUpCurrency(container, kTeamAttemptImage, 1, Localize("TEAM_CONTEST_LEVEL_LOSE_UPSELL:ATTEMPTS"));
}

void SetupTeamFlags(const Ref<GameObject>& container, const PuzzleMessage& puzzle) {
    const int flags = TeamContestManager::Instance().GetPendingFlagsForLevel(puzzle.teamContestIndex);
    SetUpCurrency(container, kTeamFlagImage, flags,
                  Localize(flags < 2 ? "TEAM_CONTEST_LEVEL_LOSE_UPSELL:FLAGS_BODY_TEXT_ONE_FLAG"
                                     : "TEAM_CONTEST_LEVEL_LOSE_UPSELL:FLAGS_BODY_TEXT",
                           flags));
}

void SetUpSurvivalStreakWarning(const Ref<GameObject>& container, int wins, int winsNeeded) {
    if (const Ref<GameObject> warning = Instantiate(container, GetPrefabName("SurvivalStreak"))) {
        warning->GetComponent<SurvivalStreakUpsellView>()->Configure(wins, winsNeeded);
    }
}

void SetUpStreakChestWarning(const Ref<GameObject>& container, const Ptr<StreakChestEvent>& streakChestEvent) {
    if (const Ref<GameObject> warning = Instantiate(container, GetPrefabName("StreakChest"))) {
        if (const Ref<StreakChestUpsellView> view = warning->GetComponentInChildren<StreakChestUpsellView>(true)) {
            view->Config(streakChestEvent);
        }
    }
}

void SetUpBoostStreakWarning(const Ref<GameObject>& container) {
    const std::string word = App::User().IsNewPuzzleEngineAndEconomy() ? "BoostStreak_Arctic" : "BoostStreak";
    if (const Ref<GameObject> warning = Instantiate(container, GetPrefabName(word))) {
        warning->GetComponent<BoostStreakUpsellIconView>()->Configure(App::User().ActiveBoostStreakEvent());
    }
}

void SetUpFirstWinCoinBonusWarning(const Ref<GameObject>& container) {
    Instantiate(container, GetPrefabName("DoubleCoins"));
}

void SetUpRoundStreakWarning(const Ref<GameObject>& container, int score, int roundIndex) {
    if (const Ref<GameObject> warning = Instantiate(container, GetPrefabName("3RoundStreakRace"))) {
        warning->GetComponent<ThreeRoundStreakUpsellView>()->Configure(score, roundIndex);
    }
}

} // namespace velmora::MultiWarningUpsellWarningViewUtil

/*
 * Sells lives, unlimited lives and a season pass offer through one dialog, split between a
 * controller that makes the purchases and a view that holds the widgets. Present hands the
 * dialog's show step to the presentation manager, and the controller's Configure later receives
 * the root object. From then on the view's button handlers pass each press to the controller.
 * Whoever opens the store learns the outcome through the controller's two public actions, one for
 * success and one for cancelling.
 */
#pragma once

#include "app/dialogs/MaxEnergyOffers.h"
#include "core/interfaces/IConfigurable.h"
#include "ui/dialogs/BasicDialogViewController.h"

namespace velmora {

class FontController;
class PuzzleItemMessage;
class ThemedObject;
class Theme;
class Toggle;

/// Sells lives, and closes by itself once they are full. While an offer that raises the most lives a player can hold
/// runs (the season pass's tracks do), it offers that too.
class EnergyStoreViewController : public PresentedViewController {
public:
    static Ptr<PuzzleItemMessage> EnergyItem();
    static Ptr<PuzzleItemMessage> InfiniteEnergyItem();
    static int EnergyItemCost();
    static int InfiniteEnergyItemCost();
    static int CurrentEnergy();
    static std::string CurrentEnergyAsString();
    static std::string TimeToNextEnergy();
    static int GetSeasonPassMaxEnergyRewardAmount(MaxEnergyOffers::Track rewardType);
    static bool ShowSeasonPassGemReward();
    static bool IsDeluxeSeasonPass();

    EnergyStoreViewController() : PresentedViewController("app/Dialogs/OutOfEnergyDialog") {}

    // The step is handed over, not called here, so a caller should not count on the dialog being
    // up when this returns.
    void Present() { ViewPresentationManager::Instance().Push(ShowStep()); }
    void BuyEnergy();
    void BuyInfiniteEnergy();
    void Watch();
    void BuySeasonPass();
    void CancelPurchase();
    void HideViewIfFull();

    // Receives which track of the offer was bought. None is what Succeed passes by default, when
    // no track is named.
    Action<MaxEnergyOffers::Purchase> PostPurchaseSuccessAction;
    Action<> PostPurchaseCancelAction;
    std::string Origin;

private:
    void Configure(const Ref<GameObject>& root) override;
    // A view that cannot be shown is only reported: neither of the two actions above is run from
    // here.
    void OnFailed() override { detail::ReportMissingView(false, _prefabName); }
    bool CanAffordOrShop(int price);
    void Succeed(MaxEnergyOffers::Purchase purchase = MaxEnergyOffers::Purchase::None);
};

class EnergyStoreView : public Component, public IConfigurable<Ptr<EnergyStoreViewController>> {
    DESCRIBED(EnergyStoreView, Component)
public:
    static constexpr const char* Placement = "Energy_Store";

    void Configure(Ptr<EnergyStoreViewController> controller) override;
    void ConfirmPurchase() { _controller->BuyEnergy(); }
    void BuyInfiniteEnergy() { _controller->BuyInfiniteEnergy(); }
    void BuySeasonPassPremium() { _controller->BuySeasonPass(); }
    void CancelPurchase() { _controller->CancelPurchase(); }
    void Watch();

private:
    Routine UpdateEverySecond();
    void ShowSeasonPassOffer();
    void ChooseSecondOffer();

    // The forwarding handlers above dereference this without a check, so it must be set before a
    // button can reach them.
    Ptr<EnergyStoreViewController> _controller;
    Ref<FontController> _currentEnergyText;
    Ref<FontController> _energyRefillText;
    Ref<FontController> _energyCostText;
    std::vector<Ref<Toggle>> _lives;
    Ref<GameObject> _refillView;
    Ref<GameObject> _playButtonContainer;
    Ref<GameObject> _watchToEarnContainer;
    Ref<FontController> _w2eRefillCostText;
    Ref<GameObject> _infiniteEnergyContainer;
    Ref<FontController> _infiniteEnergyRefillCostText;
    Ref<FontController> _infiniteEnergyText;
    Ref<FontController> _infiniteEnergyCostText;
    Ref<GameObject> _seasonPassContainer;
    std::vector<Ref<GameObject>> _seasonPassPurchaseContainers;
    std::vector<Ref<GameObject>> _seasonPassUpgradeContainers;
    std::vector<Ref<FontController>> _seasonPassMaxEnergyIncreaseAmountTexts;
    std::vector<Ref<FontController>> _seasonPassDeluxeMaxEnergyIncreaseAmountTexts;
    std::vector<Ref<GameObject>> _seasonPassGemRewardContainers;
    std::vector<Ref<GameObject>> _seasonPassDeluxeOnlyContainers;
    std::vector<Ref<GameObject>> _seasonPassPremiumOnlyContainers;
    Ref<ThemedObject> _seasonPassTheme;
    Ptr<Theme> _seasonPassNewPuzzleEngineTheme;
    Ptr<Theme> _seasonPassOldPuzzleEngineTheme;
};

} // namespace velmora

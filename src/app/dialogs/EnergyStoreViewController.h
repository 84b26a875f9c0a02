#pragma once

#include "core/interfaces/IConfigurable.h"
#include "ui/dialogs/BasicDialogViewController.h"

namespace velmora {

class FontController;
class PuzzleItemMessage;
class Toggle;

/// Sells lives, and closes by itself once they are full.
// TODO(season-pass): the pass's offer of a higher maximum.
class EnergyStoreViewController : public PresentedViewController {
public:
    static Ptr<PuzzleItemMessage> EnergyItem();
    static Ptr<PuzzleItemMessage> InfiniteEnergyItem();
    static std::string CurrentEnergyAsString();
    static std::string TimeToNextEnergy();

    EnergyStoreViewController() : PresentedViewController("app/Dialogs/OutOfEnergyDialog") {}

    void Present() { ViewPresentationManager::Instance().Push(ShowStep()); }
    void BuyEnergy();
    void BuyInfiniteEnergy();
    void Watch();
    void CancelPurchase();
    void HideViewIfFull();

    Action<> PostPurchaseSuccessAction;
    Action<> PostPurchaseCancelAction;
    std::string Origin;

private:
    void Configure(const Ref<GameObject>& root) override;
    void OnFailed() override { detail::ReportMissingView(false, _prefabName); }
    void Succeed();
};

class EnergyStoreView : public Component, public IConfigurable<Ptr<EnergyStoreViewController>> {
    DESCRIBED(EnergyStoreView, Component)
public:
    static constexpr const char* Placement = "Energy_Store";

    void Configure(Ptr<EnergyStoreViewController> controller) override;
    void ConfirmPurchase() { _controller->BuyEnergy(); }
    void BuyInfiniteEnergy() { _controller->BuyInfiniteEnergy(); }
    void CancelPurchase() { _controller->CancelPurchase(); }
    void Watch();

private:
    Routine UpdateEverySecond();

    Ptr<EnergyStoreViewController> _controller;
    Ref<FontController> _currentEnergyText;
    Ref<FontController> _energyRefillText;
    Ref<FontController> _energyCostText;
    std::vector<Ref<Toggle>> _lives;
    Ref<GameObject> _refillView;
    Ref<GameObject> _watchToEarnContainer;
    Ref<GameObject> _infiniteEnergyContainer;
    Ref<FontController> _infiniteEnergyText;
    Ref<FontController> _infiniteEnergyCostText;
};

} // namespace velmora

#include "app/dialogs/EnergyStoreViewController.h"

#include "app/App.h"
#include "app/backend/ClientEventData.h"
#include "app/dialogs/ToastManager.h"
#include "app/localization/LocalizationManager.h"
#include "config/game/ItemIds.h"
#include "config/player/AppUser.h"
#include "engine/canvas/widgets/Toggle.h"
#include "game/levels/PuzzleItems.h"
#include "services/ads/RewardedVideoManager.h"
#include "services/time/TimeUtils.h"
#include "ui/text/FontController.h"

namespace velmora {

namespace {

// TODO(shop): while purchases are enabled, open the shop instead of warning.
bool CanAffordOrWarn(const PuzzleItemMessage& item) {
    const bool affordable = App::User().Gems() >= FavorCost(item);
    if (!affordable) {
        ToastManager::PresentLocalizedWarning("GENERIC:INSUFFICIENT_GEMS");
    }
    return affordable;
}

std::string PriceOf(const Ptr<PuzzleItemMessage>& item) {
    return LocalizationManager::Instance().GetStringForNumber(FavorCost(*item));
}

} // namespace

Ptr<PuzzleItemMessage> EnergyStoreViewController::EnergyItem() {
    return FindPuzzleItem(ItemIds::EnergyRefillItemId);
}

Ptr<PuzzleItemMessage> EnergyStoreViewController::InfiniteEnergyItem() {
    return FindPuzzleItem(ItemIds::InfiniteEnergyRefillItemId);
}

std::string EnergyStoreViewController::CurrentEnergyAsString() {
    return App::User().IsInfiniteEnergy() ? "∞" : Concat(App::User().Energy());
}

std::string EnergyStoreViewController::TimeToNextEnergy() {
    const int seconds = App::User().TimeUntilNextEnergy() % TimeUtils::Hour;
    return Localize("ENERGY_RECOVER_TIME", seconds / TimeUtils::Minute, seconds % TimeUtils::Minute);
}

void EnergyStoreViewController::Configure(const Ref<GameObject>& root) {
    root->GetComponent<EnergyStoreView>()->Configure(this);
    WireBackButton(root, nullptr);
}

void EnergyStoreViewController::BuyEnergy() {
    if (const Ptr<PuzzleItemMessage> item = EnergyItem(); CanAffordOrWarn(*item)) {
        App::User().RefillEnergy();
        App::User().SpendGems(FavorCost(*item),
                              ClientEventData("spend", item->v2, item->v3, item->v4, "", "", item->id));
        Succeed();
    }
}

void EnergyStoreViewController::BuyInfiniteEnergy() {
    if (const Ptr<PuzzleItemMessage> item = InfiniteEnergyItem(); CanAffordOrWarn(*item)) {
        App::User().StartInfiniteEnergy(item->bonusAmount);
        App::User().SpendGems(FavorCost(*item),
                              ClientEventData("spend", "infiniteEnergy", item->bonusAmount, "", "", "", item->id));
        Succeed();
    }
}

void EnergyStoreViewController::Watch() {
    App::User().AddEnergy(1);
    Succeed();
}

void EnergyStoreViewController::Succeed() {
    Dismiss();
    PostPurchaseSuccessAction.InvokeIfSet();
}

void EnergyStoreViewController::CancelPurchase() {
    Dismiss();
    PostPurchaseCancelAction.InvokeIfSet();
}

void EnergyStoreViewController::HideViewIfFull() {
    if (App::User().Energy() >= App::User().MaxEnergy() &&
        _role->ShowHideHelper()->CurrentState() == ViewState::ViewStateIdle) {
        Dismiss();
    }
}

void EnergyStoreView::Configure(Ptr<EnergyStoreViewController> controller) {
    _controller = controller;
    _energyCostText->SetText(PriceOf(controller->EnergyItem()));
    _infiniteEnergyText->SetText(Localize("TIME:H", 1));
    _infiniteEnergyCostText->SetText(PriceOf(controller->InfiniteEnergyItem()));
    StartCoroutine(UpdateEverySecond());
}

Routine EnergyStoreView::UpdateEverySecond() {
    while (true) {
        const int energy = App::User().Energy();
        _currentEnergyText->SetText(_controller->CurrentEnergyAsString());
        for (int i = 0; i < std::ssize(_lives); ++i) {
            _lives[i]->SetIsOn(i < energy);
        }
        _energyRefillText->SetText(_controller->TimeToNextEnergy());
        _refillView->SetActive(energy == 0);
        const bool hasVideo = RewardedVideoManager::Instance().IsReadyForPlacement(Placement);
        _watchToEarnContainer->SetActive(hasVideo);
        _infiniteEnergyContainer->SetActive(!hasVideo);
        _controller->HideViewIfFull();
        co_yield WaitForSeconds(1);
    }
}

void EnergyStoreView::Watch() {
    RewardedVideoManager::Instance().Show(Placement, App::User().Level(), "", "energy",
                                          Bind(this, [this](bool watched) {
                                              if (watched) {
                                                  _controller->Watch();
                                              }
                                          }));
}

DESCRIBE(EnergyStoreView) {
    FIELD(_currentEnergyText);
    FIELD(_energyRefillText);
    FIELD(_energyCostText);
    FIELD(_lives);
    FIELD(_refillView);
    FIELD(_watchToEarnContainer);
    FIELD(_infiniteEnergyContainer);
    FIELD(_infiniteEnergyText);
    FIELD(_infiniteEnergyCostText);
    HANDLER(ConfirmPurchase);
    HANDLER(BuyInfiniteEnergy);
    HANDLER(CancelPurchase);
    HANDLER(Watch);
}

} // namespace velmora

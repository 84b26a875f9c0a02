/*
 * Sells lives for gems, a rewarded video or an offer, and keeps the store's view up to date. The
 * controller holds the prices, checks and purchases; the view asks it for what to show and repeats
 * this every second. Purchases end in Succeed, which dismisses the store and tells the caller what
 * was bought. The offer comes from MaxEnergyOffers and may be missing, as may each of its
 * functions, so each use checks both.
 */
#include "app/dialogs/EnergyStoreViewController.h"

#include "app/App.h"
#include "app/backend/ClientEventData.h"
#include "app/dialogs/ToastManager.h"
#include "app/localization/LocalizationManager.h"
#include "config/game/AppConfig.h"
#include "config/game/ItemIds.h"
#include "config/player/PlayerAccount.h"
#include "config/player/PlayerLevel.h"
#include "config/player/PlayerLives.h"
#include "config/player/PlayerWallet.h"
#include "core/extensions/GameObjectExtensions.h"
#include "core/themes/ThemedObject.h"
#include "engine/canvas/widgets/Toggle.h"
#include "game/levels/PuzzleItems.h"
#include "services/ads/RewardedVideoManager.h"
#include "services/time/TimeUtils.h"
#include "store/CurrencyShopViewController.h"
#include "ui/text/fonts/FontController.h"

namespace velmora {

namespace {

using Track = MaxEnergyOffers::Track;

std::string PriceText(int price) {
    return LocalizationManager::Instance().GetStringForNumber(price);
}

} // namespace

Ptr<PuzzleItemMessage> EnergyStoreViewController::EnergyItem() {
    return FindPuzzleItem(ItemIds::EnergyRefillItemId);
}

Ptr<PuzzleItemMessage> EnergyStoreViewController::InfiniteEnergyItem() {
    return FindPuzzleItem(ItemIds::InfiniteEnergyRefillItemId);
}

int EnergyStoreViewController::EnergyItemCost() {
    const Ptr<PuzzleItemMessage> item = EnergyItem();
    // A missing item is priced at 0 for display only; the purchase itself looks the item up again
    // and refuses without it.
    return item ? FavorCost(*item) : 0;
}

int EnergyStoreViewController::InfiniteEnergyItemCost() {
    const Ptr<PuzzleItemMessage> item = InfiniteEnergyItem();
    return item ? FavorCost(*item) : 0;
}

int EnergyStoreViewController::CurrentEnergy() {
    return UserLives().Energy();
}

std::string EnergyStoreViewController::CurrentEnergyAsString() {
    // Only the text shows the unlimited state; CurrentEnergy still returns the plain count, which
    // drives the toggles.
    return UserLives().IsInfiniteEnergy() ? "∞" : Concat(CurrentEnergy());
}

std::string EnergyStoreViewController::TimeToNextEnergy() {
    // The remainder drops whole hours, as the text has room for minutes and seconds only: 1505
    // seconds gives 25 and 5.
    const int seconds = UserLives().TimeUntilNextEnergy() % TimeUtils::Hour;
    return Localize("ENERGY_RECOVER_TIME", seconds / TimeUtils::Minute, seconds % TimeUtils::Minute);
}

int EnergyStoreViewController::GetSeasonPassMaxEnergyRewardAmount(Track rewardType) {
    const MaxEnergyOffers::Entry* offer = MaxEnergyOffers::Offer();
    // Zero stands both for no offer and for a track that raises nothing; the view treats the two
    // alike.
    return offer && offer->raise ? offer->raise(rewardType) : 0;
}

bool EnergyStoreViewController::ShowSeasonPassGemReward() {
    const MaxEnergyOffers::Entry* offer = MaxEnergyOffers::Offer();
    return offer && offer->gemReward && offer->gemReward();
}

bool EnergyStoreViewController::IsDeluxeSeasonPass() {
    const MaxEnergyOffers::Entry* offer = MaxEnergyOffers::Offer();
    return offer && offer->deluxe && offer->deluxe();
}

void EnergyStoreViewController::Configure(const Ref<GameObject>& root) {
    // Asked for its effect alone: a season that should have started starts here.
    if (const MaxEnergyOffers::Entry* offer = MaxEnergyOffers::Offer(); offer && offer->running) {
        offer->running();
    }
    // Comes after the call above, because the view reads the offer's raises and rewards while it
    // is being configured.
    root->GetComponent<EnergyStoreView>()->Configure(this);
    WireBackButton(root, nullptr);
}

// More than a test: when the gems fall short it also tells the player, with a warning if purchases
// are off and with the currency shop if they are on. Callers must do nothing further on false.
bool EnergyStoreViewController::CanAffordOrShop(int price) {
    // A balance equal to the price is enough.
    if (UserWallet().Gems() >= price) {
        return true;
    }
    if (!App::Config().IsIAPEnabled()) {
        ToastManager::PresentLocalizedWarning("GENERIC:INSUFFICIENT_GEMS");
    } else {
        // The refill is not resumed after the shop, so the player has to press the button again.
        New<CurrencyShopViewController>()->Present();
    }
    return false;
}

void EnergyStoreViewController::BuyEnergy() {
    const Ptr<PuzzleItemMessage> item = EnergyItem();
    // Stops here with the store still open. Going on with a price of 0 would give the lives away.
    if (!item) {
        Log::Error("EnergyStoreViewController: the content has no refill item");
        return;
    }
    if (CanAffordOrShop(FavorCost(*item))) {
        // Reached only once the gems are known to suffice, so the lives are given and the price
        // taken in one go, without waiting for an answer.
        UserLives().RefillEnergy();
        UserWallet().SpendGems(FavorCost(*item),
                               ClientEventData("spend", item->v2, item->v3, item->v4, "", "", item->id));
        Succeed();
    }
}

void EnergyStoreViewController::BuyInfiniteEnergy() {
    const Ptr<PuzzleItemMessage> item = InfiniteEnergyItem();
    if (!item) {
        Log::Error("EnergyStoreViewController: the content has no infinite-energy item");
        return;
    }
    if (CanAffordOrShop(FavorCost(*item))) {
        // The length comes from the item's bonusAmount, and the same value goes into the spend
        // event.
        UserLives().StartInfiniteEnergy(item->bonusAmount);
        UserWallet().SpendGems(FavorCost(*item),
                               ClientEventData("spend", "infiniteEnergy", item->bonusAmount, "", "", "", item->id));
        Succeed();
    }
}

void EnergyStoreViewController::Watch() {
    // One life only, unlike the paid refill. The view calls this after the video has been watched.
    UserLives().AddEnergy(1);
    Succeed();
}

void EnergyStoreViewController::BuySeasonPass() {
    if (const MaxEnergyOffers::Entry* offer = MaxEnergyOffers::Offer(); offer && offer->buy) {
        // Nothing is closed yet: Succeed is handed over as the callback, and the store stays up
        // until the offer calls it with the purchase.
        offer->buy(Origin, BindOwning(this, &EnergyStoreViewController::Succeed));
    }
}

void EnergyStoreViewController::Succeed(MaxEnergyOffers::Purchase purchase) {
    // Dismissed before the action runs, so that a dialog the action presents comes after the store
    // has been told to go.
    Dismiss();
    PostPurchaseSuccessAction.InvokeIfSet(purchase);
}

// Mirrors Succeed, with the other action, so the caller can tell a refusal from a purchase.
void EnergyStoreViewController::CancelPurchase() {
    Dismiss();
    PostPurchaseCancelAction.InvokeIfSet();
}

// Lives can fill up by waiting while the store is open, which leaves nothing to sell. Neither the
// success nor the cancel action runs.
void EnergyStoreViewController::HideViewIfFull() {
    // The view calls this every second, also while it is moving in or out; the idle test keeps
    // Dismiss from being called during such a transition.
    if (UserLives().Energy() >= UserLives().MaxEnergy() &&
        _role->ShowHideHelper()->CurrentState() == ViewState::ViewStateIdle) {
        Dismiss();
    }
}

void EnergyStoreView::Configure(Ptr<EnergyStoreViewController> controller) {
    // Stored first, since the offer and the update routine below both work through it.
    _controller = controller;
    const std::string refillPrice = PriceText(controller->EnergyItemCost());
    _energyCostText->SetText(refillPrice);
    SetTextIfNotNull(_w2eRefillCostText, refillPrice);
    // This label marks a layout that offers unlimited lives; there the refill price appears a
    // second time, beside the other offer. Layouts without it skip the whole block.
    if (_infiniteEnergyRefillCostText) {
        _infiniteEnergyRefillCostText->SetText(refillPrice);
        SetTextIfNotNull(_infiniteEnergyText, Localize("TIME:H", 1));
        SetTextIfNotNull(_infiniteEnergyCostText, PriceText(controller->InfiniteEnergyItemCost()));
    }
    ShowSeasonPassOffer();
    StartCoroutine(UpdateEverySecond());
}

void EnergyStoreView::ShowSeasonPassOffer() {
    const int premium = _controller->GetSeasonPassMaxEnergyRewardAmount(Track::Premium);
    const int deluxe = _controller->GetSeasonPassMaxEnergyRewardAmount(Track::Deluxe);
    // One track with a raise is enough to show the offer.
    const bool offered = premium > 0 || deluxe > 0;
    // Returns with the container hidden, so the parts inside it need no update.
    if (!offered || App::Config().GetPortraitMode() == PortraitMode::V1) {
        SetActiveIfNotNull(_seasonPassContainer, false);
        return;
    }
    SetActiveIfNotNull(_seasonPassContainer, true);
    // No premium raise but a deluxe one means that only the step up is left to sell. Premium 2 and
    // deluxe 4 show the purchase part; premium 0 and deluxe 2 show the upgrade part; 0 and 0 never
    // get this far.
    const bool canUpgrade = premium < 1 && deluxe > 0;
    SetActiveIfNotNull(_seasonPassPurchaseContainers, !canUpgrade);
    SetActiveIfNotNull(_seasonPassUpgradeContainers, canUpgrade);
    SetTextIfNotNull(_seasonPassMaxEnergyIncreaseAmountTexts, Concat(premium));
    SetTextIfNotNull(_seasonPassDeluxeMaxEnergyIncreaseAmountTexts, Concat(deluxe));
    SetActiveIfNotNull(_seasonPassGemRewardContainers, _controller->ShowSeasonPassGemReward());
    const bool deluxePass = _controller->IsDeluxeSeasonPass();
    SetActiveIfNotNull(_seasonPassDeluxeOnlyContainers, deluxePass);
    SetActiveIfNotNull(_seasonPassPremiumOnlyContainers, !deluxePass);
    ApplyThemeIfNotNull(_seasonPassTheme, UserAccount().IsNewPuzzleEngineAndEconomy()
                                              ? _seasonPassNewPuzzleEngineTheme
                                              : _seasonPassOldPuzzleEngineTheme);
}

// Runs for as long as the view's coroutine does. The work comes before the wait, so the first pass
// fills the texts without a second's delay.
Routine EnergyStoreView::UpdateEverySecond() {
    while (true) {
        SetTextIfNotNull(_currentEnergyText, _controller->CurrentEnergyAsString());
        const int energy = _controller->CurrentEnergy();
        for (int i = 0; i < std::ssize(_lives); ++i) {
            // With 3 lives the toggles 0, 1 and 2 are on and the rest off; a count above the
            // number of toggles turns all of them on.
            _lives[i]->SetIsOn(i < energy);
        }
        _energyRefillText->SetText(_controller->TimeToNextEnergy());
        SetActiveIfNotNull(_refillView, energy == 0);
        ChooseSecondOffer();
        // Comes last and may dismiss the store, after the view has been brought up to date.
        _controller->HideViewIfFull();
        co_yield WaitForSeconds(1);
    }
}

// Shows exactly one of three: the video if one is ready, else unlimited lives if the layout has
// them, else the play button. It is chosen anew each second because a video can become ready, or
// stop being so, while the store is open.
void EnergyStoreView::ChooseSecondOffer() {
    // A layout without the container never asks for a video.
    if (_watchToEarnContainer && RewardedVideoManager::Instance().IsReadyForPlacement(Placement)) {
        _watchToEarnContainer->SetActive(true);
        _playButtonContainer->SetActive(false);
        SetActiveIfNotNull(_infiniteEnergyContainer, false);
        return;
    }
    SetActiveIfNotNull(_watchToEarnContainer, false);
    // The play button only fills in where the layout has no container for unlimited lives.
    _playButtonContainer->SetActive(!_infiniteEnergyContainer);
    SetActiveIfNotNull(_infiniteEnergyContainer, true);
}

void EnergyStoreView::Watch() {
    RewardedVideoManager::Instance().Show(Placement, PlayerLevel(), "", "energy", Bind(this, [this](bool watched) {
                                              // A video that was broken off gives nothing and
                                              // leaves the store open.
                                              if (watched) {
                                                  _controller->Watch();
                                              }
                                          }));
}

// _energyRefillText, _energyCostText and _playButtonContainer are used without a null check, so
// they must stay required. Each optional field is guarded where it is used, which lets layouts
// with different offers share this view.
DESCRIBE(EnergyStoreView) {
    OPTIONAL_FIELD(_currentEnergyText);
    FIELD(_energyRefillText);
    FIELD(_energyCostText);
    FIELD(_lives);
    OPTIONAL_FIELD(_refillView);
    FIELD(_playButtonContainer);
    OPTIONAL_FIELD(_watchToEarnContainer);
    OPTIONAL_FIELD(_w2eRefillCostText);
    OPTIONAL_FIELD(_infiniteEnergyContainer);
    OPTIONAL_FIELD(_infiniteEnergyRefillCostText);
    OPTIONAL_FIELD(_infiniteEnergyText);
    OPTIONAL_FIELD(_infiniteEnergyCostText);
    OPTIONAL_FIELD(_seasonPassContainer);
    FIELD(_seasonPassPurchaseContainers);
    FIELD(_seasonPassUpgradeContainers);
    FIELD(_seasonPassMaxEnergyIncreaseAmountTexts);
    FIELD(_seasonPassDeluxeMaxEnergyIncreaseAmountTexts);
    FIELD(_seasonPassGemRewardContainers);
    FIELD(_seasonPassDeluxeOnlyContainers);
    FIELD(_seasonPassPremiumOnlyContainers);
    OPTIONAL_FIELD(_seasonPassTheme);
    OPTIONAL_FIELD(_seasonPassNewPuzzleEngineTheme);
    OPTIONAL_FIELD(_seasonPassOldPuzzleEngineTheme);
    HANDLER(ConfirmPurchase);
    HANDLER(BuyInfiniteEnergy);
    HANDLER(BuySeasonPassPremium);
    HANDLER(CancelPurchase);
    HANDLER(Watch);
}

} // namespace velmora

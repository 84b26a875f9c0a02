/*
 * Offers a full rainbow charge in a dialog and holds the level paused from the dialog's creation
 * to its dismissal. Present queues ShowView with the presentation manager; the dialog that results
 * is configured with this controller, whose FillBoost decides whether the charge button appears.
 * The view passes its button presses back to the controller, which either sends the player to the
 * shop for gems or spends them, uses the boost, saves and hides the dialog. Dismissal takes the
 * entry out of the queue and resumes the level.
 */
#include "puzzle/boosts/ui/ChargeRainbowViewController.h"

#include "app/App.h"
#include "app/backend/ClientEventData.h"
#include "app/dialogs/ToastManager.h"
#include "app/localization/LocalizationManager.h"
#include "config/game/AppConfig.h"
#include "config/game/ItemIds.h"
#include "config/player/PlayerWallet.h"
#include "core/extensions/ListExtensions.h"
#include "messages/puzzle/PuzzleMessage.h"
#include "puzzle/boosts/Boost.h"
#include "puzzle/boosts/BoostController.h"
#include "puzzle/control/GameFlow.h"
#include "puzzle/control/LevelFlow.h"
#include "puzzle/control/LevelScreens.h"
#include "puzzle/control/RunningLevel.h"
#include "puzzle/screen/PuzzleViewController.h"
#include "ui/back/BackButtonBehaviours.h"
#include "ui/dialogs/Dialog.h"
#include "ui/dialogs/DialogUnderlay.h"
#include "ui/text/fonts/FontController.h"
#include "ui/views/ViewManager.h"
#include "ui/views/ViewManagerExtensions.h"
#include "ui/views/ViewPresentationManager.h"

namespace velmora {

namespace {

// Seconds between two readings of the gem balance.
constexpr float kBalanceRefresh = 1;

} // namespace

ChargeRainbowViewController::ChargeRainbowViewController() {
    const Ptr<PuzzleMessage> puzzle = LevelPuzzle();
    // FillBoost stays null without a puzzle, or when the puzzle's in-game items lack the charge.
    // The view then hides its button, and PurchaseBoost returns at once.
    if (puzzle && ContainsItem(puzzle->inGameItemIds, ItemIds::RainbowChargerFillItemId)) {
        FillBoost = BoostController::Instance().GetBoostForItemId(ItemIds::RainbowChargerFillItemId, true);
    }
}

void ChargeRainbowViewController::Present() {
    // OnViewDismiss removes the entry with the same binding, so the two must be changed together.
    ViewPresentationManager::Instance().Push(BindOwning(this, &ChargeRainbowViewController::ShowView));
}

void ChargeRainbowViewController::ShowView() {
    ViewManagerExtensions::Create<Dialog>(ViewManager::Main(), kTemplate,
                                          Bind(this, &ChargeRainbowViewController::OnCreated));
}

void ChargeRainbowViewController::OnCreated(Ref<Dialog> dialog) {
    _dialog = dialog;
    dialog->SetObjectActive(true);
    // Configured before it is shown, so that the price panel is already hidden and the charge
    // button decided when the dialog appears.
    dialog->GetComponent<ChargeRainbowView>()->Configure(this);
    dialog->GetGameObject()->AddComponent<AndroidBackDefaultHideBehavior>();
    dialog->SubscribeToViewEvents(this);
    dialog->Show();
    GameFlow::OfLevel().SetPaused(true);
}

void ChargeRainbowViewController::OnViewDismiss(Ref<GameObject> view) {
    // The manager and the level scene may have gone before the dialog does, so each is tested
    // before it is used.
    if (ViewPresentationManager::IsInstantiated()) {
        ViewPresentationManager::Instance().Remove(BindOwning(this, &ChargeRainbowViewController::ShowView));
    }
    if (const Ref<ViewRole> role = view ? view->GetComponent<ViewRole>() : nullptr) {
        role->UnsubscribeToViewEvents(this);
    }
    if (LevelSceneExists()) {
        GameFlow::OfLevel().SetPaused(false);
    }
}

/// The unit bought is used at once: the charge boost fills the meter, which arms itself a frame later. The level and
/// the gems are written together, so that a kill keeps both the charge and its price, or neither.
void ChargeRainbowViewController::PurchaseBoost() {
    if (!FillBoost) {
        return;
    }
    const PuzzleItemMessage& item = *FillBoost->Item;
    const int cost = LevelFlow::Current().FavorCost(item);
    if (UserWallet().Gems() < cost) {
        if (!App::Config().IsIAPEnabled()) {
            ToastManager::PresentLocalizedWarning("GENERIC:INSUFFICIENT_GEMS");
            return;
        }
        // The balance is read again when the shop calls back, since the player may return without
        // enough gems. At a cost of 900 with 400 gems, buying 500 reaches 900 and the purchase
        // starts again from the top; buying 300 gives 700, and the dialog simply stays.
        LevelScreens::Current().ShowShop(Bind(this, [this, cost] {
            if (UserWallet().Gems() >= cost) {
                DialogUnderlay::HideImmediately();
                PurchaseBoost();
            }
        }));
        return;
    }
    UserWallet().SpendGems(cost,
                           ClientEventData("spend", item.v2, item.v3, item.v4, "", "", item.id, item.purchaseQuantity));
    BoostController& boosts = BoostController::Instance();
    // The unit goes in first, because using a boost takes one out again.
    boosts.AddBoost(FillBoost, 1, false);
    boosts.AttemptToUseBoost(FillBoost, nullptr, nullptr);
    LevelFlow::Current().SavePuzzleToCache();
    BoostController::SaveInventory();
    if (_dialog) {
        _dialog->Hide();
    }
}

void ChargeRainbowViewController::ShowCurrencyShop() {
    if (!App::Config().IsIAPEnabled()) {
        ToastManager::PresentLocalizedWarning("GENERIC:INSUFFICIENT_GEMS");
        return;
    }
    // The empty callback means that no purchase follows this visit to the shop.
    LevelScreens::Current().ShowShop({});
}

void ChargeRainbowView::Configure(Ptr<ChargeRainbowViewController> controller) {
    _controller = controller;
    _boostPurchaseView->SetActive(false);
    _chargeButtonContainer->SetActive(static_cast<bool>(controller->FillBoost));
}

void ChargeRainbowView::OnFillTapped() {
    _boostPurchaseView->SetActive(true);
    StartCoroutine(ShowBalance());
    if (_controller->FillBoost) {
        // The price is worked out at the tap and not in Configure, so it is the level's cost at
        // that moment.
        _boostCostText->SetText(Concat(LevelFlow::Current().FavorCost(*_controller->FillBoost->Item)));
    }
}

// Polls the wallet, because the balance can change in the shop while this panel is open. The text
// is written again when the number differs; the starting value of -1 makes the first pass write it
// even for a balance of 0.
Routine ChargeRainbowView::ShowBalance() {
    for (;;) {
        const int gems = UserWallet().Gems();
        if (gems != _displayedFavorAmount) {
            _displayedFavorAmount = gems;
            _gemBalanceText->SetText(LocalizationManager::Instance().GetStringForNumber(gems));
        }
        co_yield WaitForSeconds(kBalanceRefresh);
    }
}

void ChargeRainbowView::PurchaseButtonPressed() {
    _controller->PurchaseBoost();
}

void ChargeRainbowView::CurrencyButtonPressed() {
    ChargeRainbowViewController::ShowCurrencyShop();
}

DESCRIBE(ChargeRainbowView) {
    FIELD(_chargeButtonContainer);
    FIELD(_boostPurchaseView);
    FIELD(_gemBalanceText);
    FIELD(_boostCostText);
    HANDLER(OnFillTapped);
    HANDLER(PurchaseButtonPressed);
    HANDLER(CurrencyButtonPressed);
}

} // namespace velmora

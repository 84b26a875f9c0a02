/*
 * Sells packs of one boost for gems and confirms the sale in a second dialog. Present opens the
 * offer and pauses a running level, and Configure picks the packs by size and hands them to the
 * buttons, whose taps come back to PurchaseItem. That spends the gems, credits the boosts, saves,
 * and shows the confirmation, whose hiding calls Dismiss(true) on the offer. The first Dismiss
 * settles the outcome and runs the stored callbacks; later ones return at once.
 */
#include "puzzle/boosts/BoostPurchasePackView.h"

#include "app/App.h"
#include "app/backend/ClientEventData.h"
#include "app/content/AppContext.h"
#include "app/control/ApplicationController.h"
#include "app/dialogs/ToastManager.h"
#include "app/localization/LocalizationManager.h"
#include "config/game/AppConfig.h"
#include "config/player/PlayerWallet.h"
#include "puzzle/boosts/Boost.h"
#include "puzzle/boosts/BoostController.h"
#include "puzzle/control/GameFlow.h"
#include "puzzle/control/LevelFlow.h"
#include "puzzle/control/LevelScreens.h"
#include "puzzle/control/PuzzleConfig.h"
#include "puzzle/control/RunningLevel.h"
#include "services/assets/PrefabLoader.h"
#include "ui/dialogs/BasicDialogViewController.h"
#include "ui/text/fonts/FontController.h"

namespace velmora {

namespace {

std::string Number(int number) {
    return LocalizationManager::Instance().GetStringForNumber(number);
}

// Replaces whatever the container holds with the boost's large icon. A boost that names no such
// prefab leaves the container as it is, children included.
void ShowLargeIcon(const Ref<GameObject>& container, const Ptr<Boost>& boost) {
    if (!container || boost->BoostLargeIconPrefabName().empty()) {
        return;
    }
    for (const Ref<Transform>& child : container->GetTransform()->Children()) {
        Destroy(child->GetGameObject());
    }
    PrefabLoader::InstantiateOnObject(container, boost->BoostLargeIconPrefabName());
}

void Show(const Ref<GameObject>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

// Does nothing unless a game is active and a level scene exists, so the same dialog can open
// before a level too.
void PauseLevel(bool paused) {
    if (ApplicationController::Instance().IsGameActive() && LevelSceneExists()) {
        GameFlow::OfLevel().SetPaused(paused);
    }
}

} // namespace

void BoostPurchasePackView::Present(const Ptr<Boost>& boost, bool inGame, Action<> successCallback, Action<> callback) {
    if (!boost) {
        return;
    }
    BasicDialogViewController<BoostPurchasePackView>::PresentUnique(
        "puzzle_ui/BoostPurchasePackDialog",
        [=](Ref<BoostPurchasePackView> view) {
            // The captures are copies, so they stay valid even when the dialog configures its view
            // after Present has returned.
            view->Configure(boost, inGame, successCallback, callback);
            PauseLevel(true);
        },
        [](Ref<BoostPurchasePackView> view) {
            // The view may be gone by the time the dialog closes. The level has to resume either
            // way, or it would stay paused with no dialog over it.
            if (view) {
                view->OnDismiss();
            } else {
                PauseLevel(false);
            }
        });
}

void BoostPurchasePackView::Configure(const Ptr<Boost>& boost, bool inGame, Action<> successCallback,
                                      Action<> callback) {
    // Stored before GetBoostPacks runs, which reads the item id from _boost.
    _boost = boost;
    _successCallback = std::move(successCallback);
    _callback = std::move(callback);
    Show(_headerInGame, inGame);
    Show(_headerPreGame, !inGame);
    _boostNameText->SetText(boost->GetName());
    _boostDescriptionText->SetText(boost->GetDescription());
    ShowLargeIcon(_boostIconContainer, boost);
    const auto packs =
        GetBoostPacks(inGame ? PuzzleConfig::ValidInGameBoostPacks() : PuzzleConfig::ValidPreGameBoostPacks());
    // Exactly one pack uses the single layout. None or several use the other one, where zero packs
    // leaves all buttons hidden.
    const bool single = packs.size() == 1;
    Show(_singlePackContainer, single);
    Show(_multiPackContainer, !single);
    if (single) {
        _singlePackButtonView->Configure(this, packs.front(), false);
        return;
    }
    for (size_t i = 0; i < _multiPackButtonViews.size(); ++i) {
        const Ref<BoostPurchasePackButtonView>& button = _multiPackButtonViews[i];
        // With 2 packs and 3 buttons the third button is hidden. Packs arrive smallest first, so
        // the buttons show rising sizes.
        button->GetGameObject()->SetActive(i < packs.size());
        if (i < packs.size()) {
            button->Configure(this, packs[i], true);
        }
    }
}

std::vector<Ptr<PuzzleItemMessage>> BoostPurchasePackView::GetBoostPacks(const std::set<int>& quantities) const {
    std::vector<Ptr<PuzzleItemMessage>> packs;
    for (const auto& [id, item] : App::Context()->puzzleItems) {
        if (item->primaryItemId == _boost->Item->primaryItemId && quantities.contains(item->purchaseQuantity)) {
            packs.push_back(item);
        }
    }
    // The sort is stable, so packs of equal size keep the order in which the content lists them.
    std::ranges::stable_sort(packs, {}, &PuzzleItemMessage::purchaseQuantity);
    return packs;
}

void BoostPurchasePackView::PurchaseItem(const Ptr<PuzzleItemMessage>& item) {
    if (_dismissed) {
        return;
    }
    if (UserWallet().Gems() < LevelFlow::Current().FavorCost(*item)) {
        if (!App::Config().IsIAPEnabled()) {
            ToastManager::PresentLocalizedWarning("GENERIC:INSUFFICIENT_GEMS");
            return;
        }
        // The retry enters PurchaseItem from the top, so an offer dismissed in the meantime buys
        // nothing and the cost is read anew. Checking the wallet first matters: with a cost of 90
        // and 60 gems still in hand, an unconditional retry would open the shop again.
        LevelScreens::Current().ShowShop(Bind(this, [this, item] {
            if (UserWallet().Gems() >= LevelFlow::Current().FavorCost(*item)) {
                PurchaseItem(item);
            }
        }));
        return;
    }
    UserWallet().SpendGems(
        LevelFlow::Current().FavorCost(*item),
        ClientEventData("spend", item->v2, item->v3, item->v4, "", "", item->id, item->purchaseQuantity));
    // A purchase quantity of 0 or less still credits one boost; 3 credits 3.
    const int quantity = item->purchaseQuantity < 2 ? 1 : item->purchaseQuantity;
    const Ptr<Boost> boost = BoostController::Instance().GetBoostForItemId(item->primaryItemId, true);
    // Credited with the spending and saved with it, so that no moment exists in which the gems are gone and the
    // boosts not yet there.
    BoostController::Instance().AddBoost(boost, quantity, false);
    BoostController::SaveInventory();
    // Dismiss(true) waits until the confirmation hides, so the success callback does not run while
    // the player is still reading it.
    BoostPurchasedView::Present(boost, quantity, Bind(this, [this] { Dismiss(true); }));
}

void BoostPurchasePackView::Dismiss(bool success) {
    // The flag is set before the callbacks run, so a callback that leads back here returns at
    // once. It also makes PurchaseItem refuse taps while the dialog fades out.
    if (std::exchange(_dismissed, true)) {
        return;
    }
    // The success callback comes first and only after a purchase; the general one follows on both
    // outcomes. Each is moved out of its member before it is called.
    if (success) {
        std::exchange(_successCallback, {}).InvokeIfSet();
    }
    std::exchange(_callback, {}).InvokeIfSet();
    DialogUtil::FadeOutAndHide(this);
}

void BoostPurchasePackView::ShowCurrencyStore() {
    if (App::Config().IsIAPEnabled()) {
        // The callback is empty, so gems bought from here do not start a purchase by themselves,
        // unlike the shop visit in PurchaseItem.
        LevelScreens::Current().ShowShop({});
    }
}

void BoostPurchasePackView::OnDismiss() {
    PauseLevel(false);
}

void BoostPurchasePackButtonView::Configure(const Ref<BoostPurchasePackView>& parent,
                                            const Ptr<PuzzleItemMessage>& item, bool forceShowPackLabel) {
    _parentView = parent;
    _item = item;
    // A pack of 1 has no label in the single layout, which passes false, but shows one beside
    // other packs, where true is passed.
    Show(_packLabelContainer, item->purchaseQuantity > 1 || forceShowPackLabel);
    _packQuantityText->SetText(Number(item->purchaseQuantity));
    const int originalCost = LevelFlow::Current().OriginalFavorCost(*item);
    // An original cost of 0 or less means there is no earlier price to show next to the current
    // one.
    Show(_originalCostContainer, originalCost > 0);
    SetTextIfNotNull(_originalCostText, Number(originalCost));
    _costText->SetText(Number(LevelFlow::Current().FavorCost(*item)));
    Show(_mostPopularTagObject, item->mostPopularTag > 0);
    Show(_bestValueTagObject, item->bestValueTag > 0);
}

void BoostPurchasePackButtonView::PurchaseItem() {
    // Both are set by Configure, so a button that was never configured ignores its tap.
    if (_parentView && _item) {
        _parentView->PurchaseItem(_item);
    }
}

void BoostPurchasedView::Present(const Ptr<Boost>& boost, int quantity, Action<> callback) {
    BasicDialogViewController<BoostPurchasedView>::Present(
        "app/Dialogs/BoostPurchasedDialog", [=](Ref<BoostPurchasedView> view) {
            view->Configure(boost, quantity, callback);
            if (const Ref<ViewRole> role = view->GetComponent<ViewRole>()) {
                // This subscription is what leads to OnViewHideBegin, and through it to the
                // callback that dismisses the offer.
                role->SubscribeToViewEvents(view.Get());
            }
        });
}

void BoostPurchasedView::Configure(const Ptr<Boost>& boost, int quantity, Action<> callback) {
    ShowLargeIcon(_boostIconContainer, boost);
    const bool extraMoves = boost->GetBonusType() == BonusType::ExtraMoves;
    // Extra moves show the name alone, without the quantity. Another boost bought three at a time
    // reads "+3" and its name.
    _purchasedText->SetText(extraMoves ? boost->GetName() : Format("+{0} {1}", quantity, boost->GetName()));
    _callback = callback ? std::move(callback) : Action<>([] {});
}

void BoostPurchasedView::OnViewHideBegin(Ref<GameObject> view) {
    // The callback is taken out before it runs, so a second hide event finds nothing to call.
    std::exchange(_callback, {}).InvokeIfSet();
    if (const Ref<ViewRole> role = view ? view->GetComponent<ViewRole>() : nullptr) {
        role->UnsubscribeToViewEvents(this);
    }
}

DESCRIBE(BoostPurchasePackView) {
    FIELD(_headerInGame);
    FIELD(_headerPreGame);
    FIELD(_boostNameText);
    FIELD(_boostDescriptionText);
    FIELD(_boostIconContainer);
    FIELD(_singlePackContainer);
    FIELD(_singlePackButtonView);
    FIELD(_multiPackContainer);
    FIELD(_multiPackButtonViews);
    HANDLER(ShowCurrencyStore);
    HANDLER(CloseButtonPressed);
}

DESCRIBE(BoostPurchasePackButtonView) {
    FIELD(_packLabelContainer);
    FIELD(_packQuantityText);
    FIELD(_originalCostContainer);
    FIELD(_originalCostText);
    FIELD(_costText);
    FIELD(_mostPopularTagObject);
    FIELD(_bestValueTagObject);
    HANDLER(PurchaseItem);
}

DESCRIBE(BoostPurchasedView) {
    FIELD(_boostIconContainer);
    FIELD(_purchasedText);
}

} // namespace velmora

/*
 * Shows a piggy bank, sells it and thanks the player for it. Configure reads the running bank and
 * its record from the manager and sets up the dialog from them; Refresh repeats that after pending
 * purchases have been looked at. A tap on either buy button has to pass CanStartPurchase and then
 * ReadyForNewPurchase before Purchase hands the package to the store, whose answer comes back
 * through one of three callbacks. _purchasing refuses a second order while one is out, and _hiding
 * makes closing a one-time step. The info and purchased dialogs can each run a callback when they
 * close.
 */
#include "piggybank/PiggyBankView.h"

#include "app/App.h"
#include "app/backend/WebstoreClient.h"
#include "app/control/AppController.h"
#include "app/dialogs/ToastManager.h"
#include "app/localization/LocalizationManager.h"
#include "app/themes/ThemeHelpers.h"
#include "core/collections/ServiceLocator.h"
#include "core/extensions/GameObjectExtensions.h"
#include "core/routines/CoroutineHelper.h"
#include "engine/canvas/widgets/Slider.h"
#include "piggybank/PiggyBankManager.h"
#include "services/audio/AudioController.h"
#include "store/FavorPackage.h"
#include "store/PurchaseFailure.h"
#include "store/StoreManagerCombined.h"
#include "store/StoreManagerWeb.h"
#include "store/views/WebStorePurchaseDialogView.h"
#include "store/views/WebstoreFreeGiftRowButton.h"
#include "ui/dialogs/BasicDialogViewController.h"
#include "ui/dialogs/Dialog.h"
#include "ui/dialogs/DialogUnderlay.h"
#include "ui/dialogs/ProcessingViewController.h"
#include "ui/text/fonts/FontController.h"

namespace velmora {

namespace {

using Flow = WebstoreClient::StorePurchaseFlow;

/// The purchased dialog waits this many frames after the store's answer, so that the processing dialog is gone.
constexpr int kFramesBeforeThanks = 10;

std::string Plain(int number) {
    return Concat(number);
}

// The view is tested only after the wait, because it may have closed during those frames; the
// thanks appear either way.
Routine ShowPurchasedAfter(int frames, int gems, Ref<PiggyBankView> view) {
    for (int frame = 0; frame < frames; ++frame) {
        co_yield NextFrame();
    }
    PiggyBankPurchasedView::Present(gems);
    if (view) {
        view->HideDialog(true);
    }
    DialogUnderlay::HideImmediately();
}

} // namespace

void PiggyBankView::Present(PiggyBankType bankType) {
    // The last callback clears the showing flag, as HideDialog and OnDestroy do, so IsShowing is
    // reset on more than one way out.
    BasicDialogViewController<PiggyBankView>::Present(
        kDialogPath, [bankType](Ref<PiggyBankView> view) { view->Configure(bankType, true); },
        [](Ref<PiggyBankView>) { _currentlyShowing = false; });
}

void PiggyBankView::ShowErrorDialogIfNeeded() {
    ShowPurchaseFailure();
}

// With a minimum of 100 and a capacity of 300, 50 gems give 0.25, 100 give 0.5, 200 give 0.75, and
// 300 or more give 1.
float PiggyBankView::SliderValue(int gems, int minGems, int maxGems) {
    if (gems < minGems) {
        // A minimum of zero would divide by zero here, so it yields an empty meter instead.
        return minGems > 0 ? float(gems) * 0.5f / float(minGems) : 0;
    }
    // Without room between minimum and capacity there is no second half to fill, and the division
    // below would have a zero or negative divisor.
    if (maxGems <= minGems) {
        return 1;
    }
    return std::min(1.0f, 0.5f + float(gems - minGems) * 0.5f / float(maxGems - minGems));
}

// Looks the product up on each call, so a tap gets the product that applies then, not the one
// Configure showed. Null means no bank or no store product; callers ask SupportsWebPurchase before
// they touch the web product.
Ptr<FavorPackage> PiggyBankView::GetFavorPackage() const {
    if (!_piggyBankEvent) {
        return nullptr;
    }
    const Ptr<StoreProduct> product = App::Store().GetProduct(PiggyBankManager::ProductId(*_piggyBankEvent));
    if (!product) {
        return nullptr;
    }
    return New<FavorPackage>(product, StoreManagerWeb::Instance().GetProduct(product->WebstoreProductId));
}

// Serves both the opening and each Refresh, so it must undo what an earlier run left on screen.
void PiggyBankView::Configure(PiggyBankType bankType, bool checkPendingPurchases) {
    _bankType = bankType;
    _currentlyShowing = true;
    // This call may start the next bank, so it has to come before the record is read; opening the
    // dialog can thus begin a new, empty bank.
    _piggyBankEvent = PiggyBankManager::Instance().GetActivePiggyBankEvent(bankType);
    _userPiggyBank = _piggyBankEvent ? PiggyBankManager::UserPiggyBank(*_piggyBankEvent) : nullptr;
    if (!_userPiggyBank) {
        // Bought meanwhile, or held back for a week after a purchase: there is no bank to show.
        return HideDialog(false);
    }
    const int gems = _userPiggyBank->gems;
    const int minGems = PiggyBankManager::MinGems(*_piggyBankEvent);
    const int maxGems = PiggyBankManager::MaxGems(*_piggyBankEvent);
    SetTextIfNotNull(_gemText, Plain(gems));
    SetTextIfNotNull(_gemMeterMin, Plain(minGems));
    SetTextIfNotNull(_gemMeterMax, Plain(maxGems));
    SetTextIfNotNull(_bodyTextNone, Localize("PIGGY_BANK:DIALOG_BODY:NONE", Plain(minGems)));
    SetTextIfNotNull(_bodyTextBelowMin, Localize("PIGGY_BANK:DIALOG_BODY:UNDER_MIN", Plain(minGems)));

    // ShowFillState only turns one of these on. If they were not all cleared first, a full bank
    // that was bought and replaced would show two texts after a Refresh.
    for (const Ref<GameObject>& content : {_contentNone, _contentBelowMin, _contentAboveMin, _contentMax}) {
        SetActiveIfNotNull(content, false);
    }
    SetActiveIfNotNull(_saleContainer, false);
    SetActiveIfNotNull(_nonSaleContainer, true);
    WebshopFreeGiftRowButtonHelper::ConfigureIfNotNull(_webstoreFreeGiftRowButton);

    const Ptr<FavorPackage> package = GetFavorPackage();
    if (package) {
        const Ptr<StoreProduct>& product = package->storeProduct();
        SetTextIfNotNull(_priceText, product->PriceString());
        const Ptr<StoreProduct> base = product->BaseProduct();
        // A product without a base has no regular price of its own to show, so its current price
        // stands in.
        SetTextIfNotNull(_basePriceText, base ? base->PriceString() : product->PriceString());
        // The sale layout needs both a discount and a base product; a discount of 20 with no base
        // id keeps the regular layout.
        if (product->Discount > 0 && !product->BaseProductId.empty()) {
            SetActiveIfNotNull(_saleContainer, true);
            SetActiveIfNotNull(_nonSaleContainer, false);
            SetTextIfNotNull(_discountLabels, Localize(kDiscountLocKey, Plain(product->Discount)));
        }
        if (package->SupportsWebPurchase()) {
            const Ptr<WebProduct>& web = package->webProduct();
            SetTextIfNotNull(_webstorePriceText, web->PriceString());
            const Ptr<StoreProduct> webBase = web->BaseProduct();
            SetTextIfNotNull(_webstoreBasePriceText, webBase ? webBase->PriceString() : web->PriceString());
        }
    }
    // The package may be null here, which leaves the price labels untouched and counts as no web
    // purchase.
    const bool web = package && package->SupportsWebPurchase();
    ConfigureIfNotNull(GetComponent<WebstorePurchaseFlowThemeHelper>(), web);
    ShowFillState(gems, minGems, maxGems);
    // The web store's own button stands beside the platform's only while the bank can be bought.
    SetActiveIfNotNull(_webstoreBuyButton,
                       web && WebstoreClient::Instance().PurchaseFlow() == Flow::TwoButtons && gems >= minGems);

    // Refresh passes false, since it is itself the callback of this check; passing true there
    // would start the check again after every answer.
    if (checkPendingPurchases) {
        AppController::CheckPendingPurchases(Bind(this, &PiggyBankView::Refresh));
    }
}

// Relies on Configure having switched the four contents off. With a minimum of 100 and a capacity
// of 300, 0 gems show the "none" content, 40 the one below the minimum, 100 the one above it with
// the first checkmark, and 300 the full one with both checkmarks.
void PiggyBankView::ShowFillState(int gems, int minGems, int maxGems) {
    const bool buyable = gems >= minGems;
    SetActiveIfNotNull(_enabledButtons, buyable);
    SetActiveIfNotNull(_disabledButtons, !buyable);
    SetActiveIfNotNull(_checkmarkMin, buyable);
    SetActiveIfNotNull(_checkmarkMax, buyable && gems >= maxGems);
    if (!buyable) {
        SetActiveIfNotNull(gems > 0 ? _contentBelowMin : _contentNone, true);
    } else {
        SetActiveIfNotNull(gems >= maxGems ? _contentMax : _contentAboveMin, true);
    }
    if (_gemSlider) {
        _gemSlider->SetNormalizedValue(SliderValue(gems, minGems, maxGems));
    }
}

void PiggyBankView::Refresh() {
    // The pending purchase check can answer while the dialog is fading out; running Configure then
    // would set the showing flag again.
    if (_hiding) {
        return;
    }
    Configure(_bankType, false);
}

void PiggyBankView::OnDestroy() {
    _currentlyShowing = false;
}

void PiggyBankView::HideDialog(bool checkPendingPurchases) {
    // The first call decides: a later one does nothing, even if it asks for the pending purchase
    // check and the first did not.
    if (std::exchange(_hiding, true)) {
        return;
    }
    _currentlyShowing = false;
    DialogUtil::FadeOutAndHide(Ref<Component>(this));
    if (checkPendingPurchases) {
        AppController::CheckPendingPurchases();
    }
}

bool PiggyBankView::CanStartPurchase() const {
    if (_purchasing || _hiding) {
        return false;
    }
    // The minimum is not compared again here: ShowFillState activates these buttons only when the
    // gems reach it, so their visibility carries the answer.
    const bool enabled = std::ranges::any_of(
        _enabledButtons, [](const Ref<GameObject>& button) { return button && button->ActiveInHierarchy(); });
    return enabled && _piggyBankEvent && _userPiggyBank && !PiggyBankManager::ProductId(*_piggyBankEvent).empty();
}

// When it returns false the tap is spent, not resumed: the player has to press again once Refresh
// has shown the bank that is running by then.
bool PiggyBankView::ReadyForNewPurchase() {
    if (!App::Store().HasPendingPiggyPurchase()) {
        return true;
    }
    // The one waiting breaks this bank open; the dialog then shows the new, empty one, or closes.
    ProcessingViewController::Present();
    AppController::CheckPendingPurchases(Bind(this, &PiggyBankView::Refresh));
    return false;
}

void PiggyBankView::OnBuyButtonTapped() {
    // The order matters: ReadyForNewPurchase can open the busy dialog and start a check, so it
    // must run only for a tap that CanStartPurchase accepts.
    if (!CanStartPurchase() || !ReadyForNewPurchase()) {
        return;
    }
    const Ptr<FavorPackage> package = GetFavorPackage();
    if (!package) {
        ProcessingViewController::Dismiss();
        return ShowErrorDialogIfNeeded();
    }
    // Copied before the order goes out, because buying the bank ends its running record while the
    // thanks still need the amount.
    const int gems = _userPiggyBank->gems;
    // In this flow the player picks the store first: the callbacks are, in order, the platform's
    // purchase, the web purchase and a cancel. Each tests the view, which may be gone by the time
    // a choice is made.
    if (package->SupportsWebPurchase() && WebstoreClient::Instance().PurchaseFlow() == Flow::Intercept) {
        const Ref<PiggyBankView> self(this);
        return WebStorePurchaseDialogView::Present(
            package->storeProduct(), package->webProduct(),
            [self, package, gems] {
                if (self) {
                    ProcessingViewController::Present();
                    self->Purchase(package, false, gems);
                }
            },
            [self, package, gems] {
                if (self) {
                    self->Purchase(package, true, gems);
                }
            },
            [self] {
                if (self) {
                    self->CancelPurchaseCallback();
                }
            });
    }
    ProcessingViewController::Present();
    Purchase(package, false, gems);
}

void PiggyBankView::OnWebstoreBuyButtonTapped() {
    if (!CanStartPurchase() || !ReadyForNewPurchase()) {
        return;
    }
    const Ptr<FavorPackage> package = GetFavorPackage();
    // Product and flow are checked again, as either may have changed since Configure decided to
    // show this button.
    if (!package || !package->SupportsWebPurchase() || WebstoreClient::Instance().PurchaseFlow() != Flow::TwoButtons) {
        ProcessingViewController::Dismiss();
        return ShowErrorDialogIfNeeded();
    }
    Purchase(package, true, _userPiggyBank->gems);
}

void PiggyBankView::Purchase(const Ptr<FavorPackage>& package, bool web, int gems) {
    // Set before the store is called, so that an answer arriving at once can clear it without
    // being overwritten.
    _purchasing = true;
    // The store may answer after this dialog has gone: the busy dialog goes all the same, or it would stay over the
    // home with nothing to take it away.
    const Ref<PiggyBankView> self(this);
    package->Purchase(
        web,
        [self, gems](std::string) {
            if (self) {
                return self->PurchaseSuccessCallback(gems);
            }
            ProcessingViewController::Dismiss();
        },
        [self](std::string error) {
            if (self) {
                return self->PurchaseErrorCallback(error);
            }
            ProcessingViewController::Dismiss();
        },
        [self] {
            if (self) {
                return self->CancelPurchaseCallback();
            }
            ProcessingViewController::Dismiss();
        });
}

// Leaves _purchasing set, which is how CanStartPurchase turns down taps during the frames before
// the thanks.
void PiggyBankView::PurchaseSuccessCallback(int gems) {
    // The dialog goes once it has thanked: the bank it showed is bought, and no press buys it again meanwhile.
    ProcessingViewController::Dismiss();
    // A bank broken open through the pending purchases has had its thanks there already.
    if (!PiggyBankManager::Instance().TakeUnthankedGems()) {
        return HideDialog(true);
    }
    CoroutineHelper::StartCoroutine(ShowPurchasedAfter(kFramesBeforeThanks, gems, Ref<PiggyBankView>(this)));
}

void PiggyBankView::PurchaseErrorCallback(const std::string&) {
    // Lets the player try again on the same dialog, which stays open after a failure.
    _purchasing = false;
    ProcessingViewController::Dismiss();
    ShowErrorDialogIfNeeded();
}

// Also runs when the store choice is cancelled before any order, where clearing the flag changes
// nothing.
void PiggyBankView::CancelPurchaseCallback() {
    _purchasing = false;
    ProcessingViewController::Dismiss();
}

void PiggyBankView::OnDisabledButtonTapped() {
    if (_piggyBankEvent) {
        ToastManager::PresentLocalizedWarning("PIGGY_BANK:UNDER_MIN_SHORT",
                                              Plain(PiggyBankManager::MinGems(*_piggyBankEvent)));
    }
}

void PiggyBankView::OnInfoButtoTapped() {
    if (!_piggyBankEvent) {
        return;
    }
    // The callback outlives this view, so it captures a copy of the type and not the view itself.
    const PiggyBankType type = _bankType;
    PiggyBankInfoView::Present(
        PiggyBankManager::MinGems(*_piggyBankEvent), PiggyBankManager::MaxGems(*_piggyBankEvent),
        [type] { PiggyBankView::Present(type); }, true);
    // No pending check is needed on this way out: closing the info dialog presents the bank again,
    // and that opening makes the check.
    HideDialog(false);
    DialogUnderlay::HideImmediately();
}

void PiggyBankInfoView::Present(int minGems, int maxGems, Action<> callback, bool hideUnderlayOnClose) {
    BasicDialogViewController<PiggyBankInfoView>::Present(kDialogPath, [=](Ref<PiggyBankInfoView> view) {
        view->Configure(minGems, maxGems, callback, hideUnderlayOnClose);
    });
}

void PiggyBankInfoView::Configure(int minGems, int maxGems, Action<> callback, bool hideUnderlayOnClose) {
    CallBack = std::move(callback);
    _hideUnderlayOnClose = hideUnderlayOnClose;
    SetTextIfNotNull(_infoText, Localize("PIGGY_BANK_INFO:BODY", Plain(minGems), Plain(maxGems)));
}

void PiggyBankInfoView::HideDialog() {
    // The callback is emptied before it runs, so a second close cannot present the bank's dialog
    // twice.
    std::exchange(CallBack, {}).InvokeIfSet();
    DialogUtil::FadeOutAndHide(Ref<Component>(this));
    if (_hideUnderlayOnClose) {
        DialogUnderlay::HideImmediately();
    }
}

void PiggyBankPurchasedView::Present(int gemsAdded, Action<> closed) {
    BasicDialogViewController<PiggyBankPurchasedView>::Present(
        kDialogPath, [gemsAdded, closed](Ref<PiggyBankPurchasedView> view) { view->Configure(gemsAdded, closed); });
}

void PiggyBankPurchasedView::Configure(int gemsAdded, Action<> closed) {
    _closed = std::move(closed);
    SetTextIfNotNull(_infoText, Concat("+", gemsAdded));
    Locate<AudioController>().PlaySFX("sound/sfx/sfx_piggy_bank_break/sfx_piggy_bank_break.wav");
}

void PiggyBankPurchasedView::HideDialog() {
    if (std::exchange(_hiding, true)) {
        return;
    }
    DialogUtil::FadeOutAndHide(Ref<Component>(this));
    // A caller that gave a callback takes over from here, and the pending purchase check is left
    // out; without one the check runs, as after the thanks for a purchase made in the bank's
    // dialog.
    if (_closed) {
        return std::exchange(_closed, {}).InvokeIfSet();
    }
    AppController::CheckPendingPurchases();
}

// The optional entries are set only through helpers that accept missing objects, so a dialog
// without them can still be configured.
DESCRIBE(PiggyBankView) {
    FIELD(_gemText);
    FIELD(_gemMeterMin);
    FIELD(_gemMeterMax);
    FIELD(_bodyTextNone);
    FIELD(_bodyTextBelowMin);
    FIELD(_priceText);
    OPTIONAL_FIELD(_basePriceText);
    OPTIONAL_FIELD(_webstorePriceText);
    OPTIONAL_FIELD(_webstoreBasePriceText);
    OPTIONAL_FIELD(_discountLabels);
    FIELD(_checkmarkMin);
    FIELD(_checkmarkMax);
    FIELD(_contentNone);
    FIELD(_contentBelowMin);
    FIELD(_contentAboveMin);
    FIELD(_contentMax);
    FIELD(_saleContainer);
    FIELD(_nonSaleContainer);
    OPTIONAL_FIELD(_webstoreBuyButton);
    FIELD(_enabledButtons);
    FIELD(_disabledButtons);
    FIELD(_gemSlider);
    OPTIONAL_FIELD(_webstoreFreeGiftRowButton);
    HANDLER(OnBuyButtonTapped);
    HANDLER(OnWebstoreBuyButtonTapped);
    HANDLER(OnDisabledButtonTapped);
    HANDLER(OnInfoButtoTapped);
    // HideDialog takes an argument in this view, so the close button goes through this wrapper,
    // which asks for the pending check.
    HANDLER(OnCloseButtonTapped);
}

DESCRIBE(PiggyBankInfoView) {
    FIELD(_infoText);
    HANDLER(HideDialog);
}

DESCRIBE(PiggyBankPurchasedView) {
    FIELD(_infoText);
    HANDLER(HideDialog);
}

} // namespace velmora

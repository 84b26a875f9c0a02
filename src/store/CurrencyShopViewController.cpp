/*
 * Shows the currency shop as a dialog and reports to its caller through four optional actions.
 * Present opens the dialog at once when login and products are there; otherwise a routine polls
 * for them behind a processing dialog and ends in either the shop or an error. While the dialog is
 * up, Configure may have paused a running level, and OnDismissed resumes it. Failures to show the
 * shop meet in GiveUp, while purchase results arrive through the OnPurchase methods.
 */
#include "store/CurrencyShopViewController.h"

#include "app/App.h"
#include "app/backend/Tracker.h"
#include "app/control/AppController.h"
#include "app/control/ApplicationController.h"
#include "app/localization/LocalizationManager.h"
#include "core/collections/Contributions.h"
#include "core/routines/CoroutineHelper.h"
#include "game/levels/CurrencyShops.h"
#include "puzzle/control/GameFlow.h"
#include "puzzle/control/RunningLevel.h"
#include "store/PurchaseFailure.h"
#include "store/StoreManagerCombined.h"
#include "store/shop/SmartCurrencyShopView.h"
#include "ui/dialogs/ProcessingViewController.h"
#include "ui/views/ViewRoles.h"

namespace velmora {

namespace {

constexpr const char* kClientEventCategory = "iapUI";
constexpr const char* kShopName = "currencyShop";

void PresentShop(const Action<>& afterPurchase, const Action<>& closed) {
    const auto shop = New<CurrencyShopViewController>();
    shop->PostPurchaseSuccessAction = afterPurchase;
    if (closed) {
        shop->CloseAction = closed;
    }
    shop->Present();
}

} // namespace

CurrencyShopViewController::CurrencyShopViewController() : PresentedViewController(kDialogPath) {}

bool CurrencyShopViewController::IsReadyToShowShopDialog() {
    return Tracker::LoggedIn() && !App::Store().Products().empty();
}

void CurrencyShopViewController::Present() {
    // The event is sent before the readiness check, so openings that end in an error are counted
    // too.
    Tracker::Instance().AddClientEvent(kClientEventCategory, kShopName, App::Store().PendingPurchasesCount(),
                                       App::Store().Products().size());
    if (IsReadyToShowShopDialog()) {
        ShowShopDialog();
        return;
    }
    CoroutineHelper::StartCoroutine(PollReadyStatus());
}

Routine CurrencyShopViewController::PollReadyStatus() {
    // The routine's own reference: a caller may drop its controller as soon as Present returns.
    const Ptr<CurrencyShopViewController> self = this;
    ProcessingViewController::Present();
    // The flag lives on the heap and is shared with the callback, because the save can answer
    // after this routine has ended. It keeps a second login from starting while one is under way,
    // and clearing it lets a later attempt try again.
    const auto loginInFlight = New<bool>(false);
    for (int attempt = 0; attempt < kReadyAttempts; ++attempt) {
        if (!Tracker::LoggedIn() && !*loginInFlight) {
            *loginInFlight = true;
            AppController::Instance().SaveNowWithHandler([loginInFlight](bool) { *loginInFlight = false; });
        }
        if (App::Store().Products().empty()) {
            App::Store().Fetch();
        }
        // Checked after the two requests and before the wait, so that anything already in place
        // opens the shop without another second's delay.
        if (IsReadyToShowShopDialog()) {
            ProcessingViewController::Dismiss();
            self->ShowShopDialog();
            co_return;
        }
        co_yield WaitForSeconds(1);
    }
    ProcessingViewController::Dismiss();
    self->ShowErrorDialog();
}

void CurrencyShopViewController::ShowErrorDialog() {
    // GiveUp is passed on as a callback, so the caller's actions do not run directly from here.
    ShowPurchaseFailure(BindOwning(this, &CurrencyShopViewController::GiveUp));
}

void CurrencyShopViewController::GiveUp() {
    PostPurchaseErrorAction.InvokeIfSet();
    // A caller that hid itself for the shop waits for the close action to come back.
    CloseAction.InvokeIfSet();
}

void CurrencyShopViewController::ShowShopDialog() {
    ViewPresentationManager::Instance().Push(ShowStep());
    // The view lists the products when it first runs; this lists them again once a pending gift was granted.
    AppController::CheckPendingPurchases(BindOwning(this, &CurrencyShopViewController::PresentCurrencyItems));
}

void CurrencyShopViewController::Configure(const Ref<GameObject>& root) {
    // Only a level in the Playing state is paused, and the flag records that this shop did it. A
    // level in another state is left alone, both here and on dismissal.
    if (ApplicationController::Instance().IsGameActive() && LevelSceneExists() &&
        GameFlow::OfLevel().FlowState() == GameFlowState::Playing) {
        GameFlow::OfLevel().SetPaused(true);
        _pausedLevel = true;
    }
    _shopView = root->GetComponent<SmartCurrencyShopView>();
    if (_shopView) {
        _shopView->Configure(this);
    }
    WireBackButton(root, _shopView.As<IAndroidBackButtonCallbackHandler>());
}

void CurrencyShopViewController::OnDismissed() {
    // With the view cleared, a refresh or a call to hide the particles that comes after dismissal
    // does nothing.
    _shopView = nullptr;
    // A level that the shop paused goes on as the shop found it: a shop that came over the board by itself, as the
    // gem sale's does, leaves nothing else to resume it, and the board would stay paused with nothing in front.
    if (std::exchange(_pausedLevel, false) && LevelSceneExists()) {
        GameFlow::OfLevel().SetPaused(false);
    }
}

void CurrencyShopViewController::OnFailed() {
    detail::ReportMissingView(false, _prefabName);
    GiveUp();
}

void CurrencyShopViewController::PresentCurrencyItems() {
    const std::vector<Ptr<StoreProduct>> products = App::Store().Products();
    if (!products.empty()) {
        RefreshShopItemList(products);
        return;
    }
    // The fetch is for a later opening: this shop does not wait for its result, but hides and then
    // gives up, in that order, so that the caller's actions run after the dialog was told to go.
    App::Store().Fetch();
    HideDialog();
    GiveUp();
}

void CurrencyShopViewController::RefreshShopItemList(const std::vector<Ptr<StoreProduct>>& products) {
    // The view can be missing here, since the check for pending purchases holds a callback that
    // may arrive when no dialog is up.
    if (_shopView && !products.empty()) {
        _shopView->Refresh();
    }
}

void CurrencyShopViewController::OnPurchaseSuccess() {
    // Closing may drop the last outside reference to this controller, and the success action is
    // still to be read from it afterwards.
    const Ptr<CurrencyShopViewController> self = this;
    if (_shopView) {
        _shopView->CloseDialog();
    }
    HideDialog();
    PostPurchaseSuccessAction.InvokeIfSet();
}

// The shop stays open after a cancelled purchase, so the player can choose again and the close
// action does not run. OnPurchaseError works the same way.
void CurrencyShopViewController::OnPurchaseCancel() {
    PostPurchaseCancelAction.InvokeIfSet();
}

void CurrencyShopViewController::OnPurchaseError() {
    PostPurchaseErrorAction.InvokeIfSet();
}

void CurrencyShopViewController::CloseDialog() {
    // Held until the end because hiding the dialog or running a caller's action may release the
    // controller. The dialog is hidden first, so an action that opens something else does not find
    // the shop still to be dismissed.
    const Ptr<CurrencyShopViewController> self = this;
    HideDialog();
    PostPurchaseCancelAction.InvokeIfSet();
    CloseAction.InvokeIfSet();
    AppController::CheckPendingPurchases();
}

void CurrencyShopViewController::HideParticles() {
    if (_shopView) {
        _shopView->HideParticles();
    }
}

void CurrencyShopViewController::HideDialog() {
    Dismiss();
}

// Hands PresentShop to CurrencyShops as the way to open this shop, so the function has no direct
// caller here.
CONTRIBUTE(CurrencyShops, 100, "gem shop", {.present = &PresentShop});

} // namespace velmora

#pragma once

#include "ui/dialogs/BasicDialogViewController.h"

namespace velmora {

class SmartCurrencyShopView;
class StoreProduct;

/// Opens the shop of gems and bundle packs, once the backend has logged in and the store has its products, and
/// tells its caller how a purchase in it went. Each caller makes its own and sets the actions it needs; the ones it
/// leaves alone do nothing. Closing the shop runs the cancel action and then the close action; a purchase closes the
/// shop first, so its success action comes after both. A shop that cannot be shown runs the error action and then
/// the close action.
class CurrencyShopViewController : public PresentedViewController {
public:
    static constexpr const char* kDialogPath = "features/SmartShop/SmartCurrencyShopDialog";
    /// How often, one second apart, the shop waits for the login and the products before it gives up.
    static constexpr int kReadyAttempts = 10;

    CurrencyShopViewController();

    /// Whether the backend has logged in and the store holds at least one product.
    static bool IsReadyToShowShopDialog();

    void Present();
    /// Lists the store's products again; with none, asks the store for them and gives up with the error action.
    void PresentCurrencyItems();
    void OnPurchaseSuccess();
    void OnPurchaseError();
    void OnPurchaseCancel();
    void CloseDialog();
    void HideParticles();

    Action<> PostPurchaseSuccessAction;
    Action<> PostPurchaseCancelAction;
    Action<> PostPurchaseErrorAction;
    Action<> CloseAction;

private:
    void ShowShopDialog();
    Routine PollReadyStatus();
    void ShowErrorDialog();
    /// The shop could not be shown: the error action, then the close action.
    void GiveUp();
    void RefreshShopItemList(const std::vector<Ptr<StoreProduct>>& products);
    void HideDialog();

    void Configure(const Ref<GameObject>& root) override;
    void OnDismissed() override;
    void OnFailed() override;

    Ref<SmartCurrencyShopView> _shopView;
    bool _pausedLevel = false;
};

} // namespace velmora

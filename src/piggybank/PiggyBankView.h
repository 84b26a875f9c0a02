#pragma once

#include "messages/piggybank/PiggyBankMessages.h"
#include "ui/back/AndroidBackButtonManager.h"

namespace velmora {

class FavorPackage;
class FontController;
class Slider;
class WebstoreFreeGiftRowButton;
class WebstorePurchaseFlowThemeHelper;

/// The piggy bank's dialog: the gems saved, a meter from nothing through the minimum to the capacity, the price (the
/// sale's beside the regular one during a gem sale) and the buttons that break the bank open through either store.
class PiggyBankView : public Component, public IAndroidBackButtonCallbackHandler {
    DESCRIBED(PiggyBankView, Component)
public:
    static constexpr const char* kDialogPath = "events/piggybank/PiggyBankDialog";
    static constexpr const char* kDiscountLocKey = "PIGGY_BANK:PERCENT_OFF";

    static void Present(PiggyBankType bankType);
    static bool IsShowing() { return _currentlyShowing; }
    static void ShowErrorDialogIfNeeded();

    void Configure(PiggyBankType bankType, bool checkPendingPurchases);
    /// Reads the bank afresh; a bank that has gone (bought, or held back after a purchase) closes the dialog.
    void Refresh();
    void HideDialog(bool checkPendingPurchases);

    void OnBuyButtonTapped();
    void OnWebstoreBuyButtonTapped();
    void OnDisabledButtonTapped();
    void OnInfoButtoTapped();
    void OnCloseButtonTapped() { HideDialog(true); }
    void Invoke() override { HideDialog(true); }

    void PurchaseSuccessCallback(int gems);
    void PurchaseErrorCallback(const std::string& error);
    void CancelPurchaseCallback();

    void OnDestroy() override;

    /// The meter's fill for a bank of `gems`: the first half up to the minimum, the second up to the capacity.
    static float SliderValue(int gems, int minGems, int maxGems);

private:
    Ptr<FavorPackage> GetFavorPackage() const;
    void ShowFillState(int gems, int minGems, int maxGems);
    /// False when the tap is to be ignored: the bank is under its minimum, gone, or has no product.
    bool CanStartPurchase() const;
    /// False, after finishing it first, while a purchase of a piggy bank waits at either store.
    bool ReadyForNewPurchase();
    void Purchase(const Ptr<FavorPackage>& package, bool web, int gems);
    Routine ShowPurchasedAfterFrames(int gems);

    static inline bool _currentlyShowing = false;

    Ref<FontController> _gemText;
    Ref<FontController> _gemMeterMin;
    Ref<FontController> _gemMeterMax;
    Ref<FontController> _bodyTextNone;
    Ref<FontController> _bodyTextBelowMin;
    std::vector<Ref<FontController>> _priceText;
    std::vector<Ref<FontController>> _basePriceText;
    std::vector<Ref<FontController>> _webstorePriceText;
    std::vector<Ref<FontController>> _webstoreBasePriceText;
    std::vector<Ref<FontController>> _discountLabels;
    Ref<GameObject> _checkmarkMin;
    Ref<GameObject> _checkmarkMax;
    Ref<GameObject> _contentNone;
    Ref<GameObject> _contentBelowMin;
    Ref<GameObject> _contentAboveMin;
    Ref<GameObject> _contentMax;
    Ref<GameObject> _saleContainer;
    Ref<GameObject> _nonSaleContainer;
    /// Shown where the web store offers a button of its own beside the platform's.
    Ref<GameObject> _webstoreBuyButton;
    std::vector<Ref<GameObject>> _enabledButtons;
    std::vector<Ref<GameObject>> _disabledButtons;
    Ref<Slider> _gemSlider;
    Ref<WebstoreFreeGiftRowButton> _webstoreFreeGiftRowButton;

    PiggyBankType _bankType = PiggyBankType::Persistent;
    Ptr<PiggyBankEventMessage> _piggyBankEvent;
    Ptr<UserPiggyBankMessage> _userPiggyBank;
    bool _hiding = false;
    /// From a press of Buy until the store answers it: a bank is bought once at a time.
    bool _purchasing = false;
};

/// What the minimum and the capacity mean, shown from the bank's dialog.
class PiggyBankInfoView : public Component, public IAndroidBackButtonCallbackHandler {
    DESCRIBED(PiggyBankInfoView, Component)
public:
    static constexpr const char* kDialogPath = "events/piggybank/PiggyBankInfoDialog";

    static void Present(int minGems, int maxGems, Action<> callback, bool hideUnderlayOnClose);
    void Configure(int minGems, int maxGems, Action<> callback, bool hideUnderlayOnClose);
    void HideDialog();
    void Invoke() override { HideDialog(); }

    /// Run once the dialog closes.
    Action<> CallBack;

private:
    Ref<FontController> _infoText;
    bool _hideUnderlayOnClose = false;
};

/// The thanks for a broken bank, with the gems it held.
class PiggyBankPurchasedView : public Component, public IAndroidBackButtonCallbackHandler {
    DESCRIBED(PiggyBankPurchasedView, Component)
public:
    static constexpr const char* kDialogPath = "events/piggybank/PiggyBankPurchasedDialog";

    static void Present(int gemsAdded, Action<> closed = {});
    void Configure(int gemsAdded, Action<> closed);
    void HideDialog();
    void Invoke() override { HideDialog(); }

private:
    Ref<FontController> _infoText;
    Action<> _closed;
    bool _hiding = false;
};

} // namespace velmora

#pragma once

#include "ui/back/AndroidBackButtonManager.h"

namespace velmora {

class DailyGemPackCellView;
class FavorPackage;
class DailyGemPackMessage;
class FontController;
class ScrollRect;
class UserDailyGemPackMessage;
class WebstoreFreeGiftRowButton;
class WebstorePurchaseFlowThemeHelper;

/// The daily gem pack's dialog: the offer with its price before it is bought, its thirty days after. It switches from
/// one to the other by itself once the store has credited the purchase.
class DailyGemPackView : public Component, public IAndroidBackButtonCallbackHandler {
    DESCRIBED(DailyGemPackView, Component)
public:
    static constexpr const char* kDialogPath = "features/DailyGemPack/DailyGemPackDialog";
    static constexpr const char* kCellPath = "features/DailyGemPack/DailyGemPackCellView";

    /// Nothing, and false, while one is open.
    static bool Present(const Ptr<UserDailyGemPackMessage>& record, bool checkPendingPurchases);
    static bool IsShowing() { return _currentlyShowing; }
    static void ShowErrorDialogIfNeeded();

    void Configure(const Ptr<UserDailyGemPackMessage>& record);
    void HideDialog(bool checkPendingPurchases);
    void OnBuyButtonTapped();
    /// The web store's own button, where the web store shows one beside the platform's.
    void OnWebstoreBuyButtonTapped();
    /// Explains the offer, and opens it again once the explanation is closed.
    void OnInfoButtoTapped();
    void OnCloseButtonTapped() { HideDialog(true); }
    void Invoke() override { HideDialog(true); }

    void Update() override;
    void OnDestroy() override;

    int tilesPerRow = 5;
    int maxRows = 4;
    float heightPerRow = 165;

private:
    void UpdateEnergyTexts();
    void Purchased();
    /// The pack can be bought now: a record not yet collecting, of a pack with a product.
    bool CanStartPurchase() const;
    /// False, after telling the player, when a pending purchase of the pack is finished first or purchases are off.
    bool ReadyForNewPurchase();
    void Purchase(const Ptr<FavorPackage>& package, bool web);

    static inline bool _currentlyShowing = false;

    Ref<FontController> _introText;
    Ref<FontController> _priceText;
    std::vector<Ref<FontController>> _priceTextList;
    Ref<FontController> _webstorePriceText;
    /// Shown where the web store offers a button of its own beside the platform's.
    Ref<GameObject> _webstoreBuyButton;
    Ref<WebstoreFreeGiftRowButton> _webstoreFreeGiftRowButton;
    Ref<GameObject> _intro;
    Ref<GameObject> _daysContainer;
    Ref<ScrollRect> _daysScrollRect;
    Ref<GameObject> _buyButtonContainer;
    Ref<FontController> _energyText;
    Ref<FontController> _coinsText;
    Ref<FontController> _gemsText;

    Ptr<UserDailyGemPackMessage> _userGemPack;
    Ptr<DailyGemPackMessage> _gemPackEvent;
    std::vector<Ref<DailyGemPackCellView>> _cells;
    bool _hiding = false;
};

/// What the offer is, shown from its dialog.
class DailyGemPackInfoView : public Component, public IAndroidBackButtonCallbackHandler {
    DESCRIBED(DailyGemPackInfoView, Component)
public:
    static constexpr const char* kDialogPath = "features/DailyGemPack/DailyGemPackInfoDialog";

    static void Present(Action<> callback);
    void Configure(Action<> callback) { CallBack = std::move(callback); }
    void HideDialog();
    void Invoke() override { HideDialog(); }

    /// Run once the dialog closes.
    Action<> CallBack;
};

/// One day of the pack: before purchase, locked, counting down, ready to collect or collected.
class DailyGemPackCellView : public Component {
    DESCRIBED(DailyGemPackCellView, Component)
public:
    void Configure(const Ptr<UserDailyGemPackMessage>& record, int day, int gemReward, bool special);
    void Refresh();
    void OnButtonPressed();

private:
    void SetState(const Ref<GameObject>& state);

    Ref<FontController> _day;
    Ref<FontController> _daySpecial;
    Ref<FontController> _gems;
    Ref<GameObject> _prePurchase;
    Ref<GameObject> _locked;
    Ref<GameObject> _countdown;
    Ref<GameObject> _ready;
    Ref<GameObject> _collected;
    Ref<GameObject> _normal;
    Ref<GameObject> _special;
    Ref<FontController> _countdownTimer;

    Ptr<UserDailyGemPackMessage> _userGemPack;
    int _dayNumber = 0;
    int _gemReward = 0;
};

} // namespace velmora

#pragma once

#include "ui/back/AndroidBackButtonManager.h"

namespace velmora {

class DailyGemPackCellView;
class DailyGemPackMessage;
class FontController;
class ScrollRect;
class UserDailyGemPackMessage;

/// The daily gem pack's dialog: the offer with its price before it is bought, its thirty days after. It switches from
/// one to the other by itself once the store has credited the purchase.
// TODO(daily-gem-pack): the web store's own buy button and the home's tutorial.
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

    static inline bool _currentlyShowing = false;

    Ref<FontController> _introText;
    Ref<FontController> _priceText;
    std::vector<Ref<FontController>> _priceTextList;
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

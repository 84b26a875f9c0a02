#pragma once

#include "engine/scene/Component.h"
#include "ui/back/AndroidBackButtonManager.h"

namespace velmora {

class FontController;
class StreakChestEventMessage;
class StreakChestProgressView;
class Theme;
class ThemedObject;

/// The streak chest's dialog: its reward levels, and either the streak in progress or the offer to buy the chest. It
/// turns to the offer when the streak's window ends while it is open, and closes when the purchase window ends.
class StreakChestDialogView : public Component, public IAndroidBackButtonCallbackHandler {
    DESCRIBED(StreakChestDialogView, Component)
public:
    static constexpr const char* kTemplate = "events/streakchest/StreakChestDialog";
    static constexpr const char* kCellTemplate = "events/streakchest/StreakChestRewardCellView";

    /// `dismissCallback` runs as the dialog starts to hide, whatever hid it.
    static void Present(const Ptr<StreakChestEventMessage>& streakChestEvent, const Action<>& dismissCallback);

    void Configure();
    /// Buys the chest, or first sends the player to the shop for the gems.
    void PressedBuyButton();
    void OnDisabledButtonTapped();
    void OnInfoButtoTapped();
    void HideDialog();
    void Invoke() override { HideDialog(); }

private:
    void PopulateCells();
    void Close();
    Routine PurchaseCountdown();
    Routine StreakCountdown();

    Ref<GameObject> _cellsContainer;
    Ref<GameObject> _contentInProgress;
    Ref<GameObject> _buttonInProgress;
    Ref<FontController> _descriptionTextInProgress;
    Ref<FontController> _inProgressPrice;
    Ref<FontController> _streakTimer;
    Ref<GameObject> _inProgressCountdownTimer;
    Ref<GameObject> _contentReadyToRedeem;
    Ref<GameObject> _buttonReadyToRedeem;
    Ref<FontController> _readyToRedeemPrice;
    Ref<FontController> _buyTimer;
    Ref<StreakChestProgressView> _progressView;

    Ptr<StreakChestEventMessage> _streakChestEvent;
    bool _cellsPopulated = false;
    Action<> _dismissCallback;
    bool _closed = false;
};

/// The rules of the streak chest.
class StreakChestInfoView : public Component, public IAndroidBackButtonCallbackHandler {
    DESCRIBED(StreakChestInfoView, Component)
public:
    static constexpr const char* kTemplate = "events/streakchest/StreakChestInfoDialog";

    static void Present(const Ptr<StreakChestEventMessage>& streakChestEvent, const Action<>& callback);

    void Configure(const StreakChestEventMessage& event, Action<> callback);
    void HideDialog();
    void Invoke() override { HideDialog(); }

private:
    Ref<FontController> _infoText;
    Ref<ThemedObject> _themedObject;
    Ptr<Theme> _newPuzzleEngineTheme;
    Ptr<Theme> _oldPuzzleEngineTheme;

    Action<> _callback;
    bool _closed = false;
};

/// What a bought chest gave: a cell for each item of every level reached.
class StreakChestRewardView : public Component {
    DESCRIBED(StreakChestRewardView, Component)
public:
    static constexpr const char* kTemplate = "events/streakchest/StreakChestPurchasedDialog";

    static void Present(const Ptr<StreakChestEventMessage>& streakChestEvent);

    void Configure(Ptr<StreakChestEventMessage> event);
    void HideDialog();

private:
    Ref<GameObject> _cellsContainer;

    Ptr<StreakChestEventMessage> _streakChestEvent;
};

} // namespace velmora

/*
 * Presents the chest's three dialogs: the chest itself, its rules, and the rewards after a
 * purchase. The chest dialog's Configure picks the streak side or the offer side from the player's
 * record and starts the matching countdown; when the streak's time ends it runs again on the same
 * view. Buying leads from the gem check, through the shop if needed, to Redeem and then the reward
 * dialog. The chest and rules dialogs each guard their closing with a flag, so their callbacks run
 * at most once.
 */
#include "events/streakchest/StreakChestDialogView.h"

#include "app/App.h"
#include "app/dialogs/ToastManager.h"
#include "app/localization/LocalizationManager.h"
#include "config/game/AppConfig.h"
#include "config/player/PlayerAccount.h"
#include "config/player/PlayerWallet.h"
#include "core/collections/ServiceLocator.h"
#include "core/extensions/GameObjectExtensions.h"
#include "core/themes/ThemedObject.h"
#include "events/streakchest/StreakChest.h"
#include "events/streakchest/StreakChestProgressView.h"
#include "messages/events/RewardMessages.h"
#include "messages/events/StreakChestMessages.h"
#include "services/assets/PrefabLoader.h"
#include "services/time/TimeUtils.h"
#include "store/CurrencyShopViewController.h"
#include "ui/dialogs/BasicDialogViewController.h"
#include "ui/dialogs/Dialog.h"
#include "ui/text/fonts/FontController.h"

namespace velmora {

namespace {

// Used just for the wording of the rules. The countdowns read the record's purchaseEndTime, so
// changing this number does not change how long the chest can be bought.
constexpr int kHoursToBuy = 24;

// Gives null when the template cannot be instantiated, so callers test the cell before configuring
// it.
Ref<StreakChestRewardCellView> AddCell(const Ref<GameObject>& container, const std::string& name) {
    const Ref<GameObject> cell = PrefabLoader::InstantiateOnObject(container, StreakChestDialogView::kCellTemplate);
    if (!cell) {
        return nullptr;
    }
    cell->SetName(name);
    return cell->GetComponent<StreakChestRewardCellView>();
}

} // namespace

void StreakChestDialogView::Present(const Ptr<StreakChestEventMessage>& streakChestEvent,
                                    const Action<>& dismissCallback) {
    if (!streakChestEvent) {
        return;
    }
    BasicDialogViewController<StreakChestDialogView>::Present(
        kTemplate, [streakChestEvent, dismissCallback](Ref<StreakChestDialogView> view) {
            // The event must be set before Configure, which dereferences it without a check.
            view->_streakChestEvent = streakChestEvent;
            view->_dismissCallback = dismissCallback;
            view->Configure();
        });
}

void StreakChestDialogView::PopulateCells() {
    // Configure can run more than once on one dialog, but the cells are built the first time only.
    if (std::exchange(_cellsPopulated, true) || !_cellsContainer) {
        return;
    }
    DestroyAllChildren(_cellsContainer, true);
    int number = 1;
    for (const Ptr<LevelRewardMessage>& reward : _streakChestEvent->rewards) {
        if (const Ref<StreakChestRewardCellView> cell = AddCell(_cellsContainer, Concat(reward->level))) {
            cell->Configure(*_streakChestEvent, *reward, number, false, false);
        }
        // The number is the reward's place in the list, counted from 1. It advances even when a
        // cell could not be made, so later cells keep their right place.
        ++number;
    }
}

// Safe to repeat on an open dialog: the cells are kept, while the side shown, the price, the
// progress and the countdown are set afresh.
void StreakChestDialogView::Configure() {
    PopulateCells();
    const Ptr<UserStreakChestMessage> record = StreakChest::UserStreakChest(*_streakChestEvent);
    if (!record) {
        return;
    }
    // A chest that can no longer be bought closes the dialog through Close, so the dismiss
    // callback still runs.
    if (!StreakChest::IsActive(*record, *_streakChestEvent)) {
        Close();
        return;
    }
    // Stops the countdown of an earlier pass before a new one starts, so that two routines do not
    // drive the dialog together.
    StopAllCoroutines();
    const bool ready = StreakChest::ReadyToRedeem(*record, *_streakChestEvent);
    const std::string price =
        Locate<LocalizationManager>().GetStringForNumber(StreakChest::GemCost(*_streakChestEvent));
    // The two sides are switched as opposites, so one is visible and the other hidden whichever
    // side an earlier pass had left on.
    _contentReadyToRedeem->SetActive(ready);
    _buttonReadyToRedeem->SetActive(ready);
    _contentInProgress->SetActive(!ready);
    _buttonInProgress->SetActive(!ready);
    _inProgressCountdownTimer->SetActive(!ready);
    (ready ? _readyToRedeemPrice : _inProgressPrice)->SetText(price);
    if (!ready) {
        _descriptionTextInProgress->SetText(LocalizeCount("CHEST_STREAK:DIALOG_BODY:IN_PROGRESS",
                                                          _streakChestEvent->maxLosses, _streakChestEvent->maxLosses));
    }
    _progressView->Configure(_streakChestEvent, false, 0);
    if (GetGameObject()->ActiveInHierarchy()) {
        StartCoroutine(ready ? PurchaseCountdown() : StreakCountdown());
    }
}

// Reads the record anew each second, so a changed end time is picked up. Exactly 0 left is still
// shown, and the dialog closes at -1. If the record disappears, the routine ends and leaves the
// dialog open.
Routine StreakChestDialogView::PurchaseCountdown() {
    while (const Ptr<UserStreakChestMessage> record = StreakChest::UserStreakChest(*_streakChestEvent)) {
        const int64_t remaining = record->purchaseEndTime - TimeUtils::ServerTimeNow();
        if (remaining < 0) {
            Close();
            co_return;
        }
        _buyTimer->SetText(TimeUtils::FormatTwoDigitDHMSString(remaining));
        co_yield WaitForSeconds(1);
    }
}

// Counts to the event's own end, not the record's purchase window. Configure then judges the
// record again and either shows the offer or closes the dialog.
Routine StreakChestDialogView::StreakCountdown() {
    while (true) {
        const int64_t remaining = _streakChestEvent->globalEndTime - TimeUtils::ServerTimeNow();
        if (remaining < 0) {
            break;
        }
        _streakTimer->SetText(TimeUtils::FormatTwoDigitDHMSString(remaining));
        co_yield WaitForSeconds(1);
    }
    // The window has closed: the offer side follows, on the next frame, from outside this routine.
    co_yield NextFrame();
    Configure();
}

void StreakChestDialogView::PressedBuyButton() {
    const int cost = StreakChest::GemCost(*_streakChestEvent);
    // A wallet that holds exactly the price is enough: at a price of 50, 50 gems buy the chest and
    // 49 lead to the shop, or to a warning where in-app purchases are off.
    if (UserWallet().Gems() < cost) {
        if (!App::Config().IsIAPEnabled()) {
            ToastManager::PresentLocalizedWarning("GENERIC:INSUFFICIENT_GEMS");
            return;
        }
        const auto shop = New<CurrencyShopViewController>();
        // The dialog may be gone by the time the shop reports a purchase, and the gems bought may
        // still fall short. At a price of 100, going from 20 to 70 gems does nothing, while
        // reaching 100 presses the button again.
        shop->PostPurchaseSuccessAction = [self = Ref<StreakChestDialogView>(this), cost] {
            if (self && UserWallet().Gems() >= cost) {
                self->PressedBuyButton();
            }
        };
        shop->Present();
        return;
    }
    // The reward dialog gets the event itself, not this view, so it does not depend on the dialog
    // that closes right after it.
    StreakChest::Redeem(*_streakChestEvent);
    StreakChestRewardView::Present(_streakChestEvent);
    Close();
}

// CountKey picks the wording that fits the number of losses, and the same number then fills the
// text.
void StreakChestDialogView::OnDisabledButtonTapped() {
    ToastManager::PresentLocalizedWarning(
        Locate<LocalizationManager>().CountKey("CHEST_STREAK:DIALOG:IN_PROGRESS", _streakChestEvent->maxLosses),
        _streakChestEvent->maxLosses);
}

void StreakChestDialogView::OnInfoButtoTapped() {
    // The callback keeps its own pointer to the event because this dialog closes at once, while
    // the rules may stay open much longer. Closing the rules opens a new chest dialog without a
    // dismiss callback; the present one runs its callback in Close.
    const Ptr<StreakChestEventMessage> event = _streakChestEvent;
    StreakChestInfoView::Present(event, [event] { StreakChestDialogView::Present(event, {}); });
    Close();
}

void StreakChestDialogView::HideDialog() {
    Close();
}

void StreakChestDialogView::Close() {
    // A button, the back key and a countdown can all end up here. The flag is raised before the
    // callback runs, so a callback that closes the dialog again returns at once.
    if (std::exchange(_closed, true)) {
        return;
    }
    StopAllCoroutines();
    _dismissCallback.InvokeIfSet();
    DialogUtil::FadeOutAndHide(this);
}

void StreakChestInfoView::Present(const Ptr<StreakChestEventMessage>& streakChestEvent, const Action<>& callback) {
    if (!streakChestEvent) {
        return;
    }
    BasicDialogViewController<StreakChestInfoView>::Present(
        kTemplate,
        [streakChestEvent, callback](Ref<StreakChestInfoView> view) { view->Configure(*streakChestEvent, callback); });
}

void StreakChestInfoView::Configure(const StreakChestEventMessage& event, Action<> callback) {
    _callback = std::move(callback);
    if (_themedObject) {
        // The player's puzzle engine decides between the two themes; a dialog without a themed
        // object keeps the look of its template.
        ApplyThemeIfNotNull(_themedObject, UserAccount().IsNewPuzzleEngineAndEconomy() ? _newPuzzleEngineTheme
                                                                                       : _oldPuzzleEngineTheme);
    }
    _infoText->SetText(Localize("CHEST_STREAK_INFO:BODY", event.maxLosses, StreakChest::MaxRewardLevel(event),
                                LocalizeCount("TIME:HOURS", kHoursToBuy, kHoursToBuy)));
}

void StreakChestInfoView::HideDialog() {
    // A second tap or back press during the fade must not run the callback again, since that could
    // open the chest dialog twice or finish the tutorial step twice.
    if (std::exchange(_closed, true)) {
        return;
    }
    DialogUtil::FadeOutAndHide(this);
    _callback.InvokeIfSet();
}

// The event must not be null: unlike the other two dialogs, this one does not test it, and
// Configure dereferences it.
void StreakChestRewardView::Present(const Ptr<StreakChestEventMessage>& streakChestEvent) {
    BasicDialogViewController<StreakChestRewardView>::Present(
        kTemplate, [streakChestEvent](Ref<StreakChestRewardView> view) { view->Configure(streakChestEvent); });
}

void StreakChestRewardView::Configure(Ptr<StreakChestEventMessage> event) {
    _streakChestEvent = std::move(event);
    DestroyAllChildren(_cellsContainer, true);
    const Ptr<UserStreakChestMessage> record = StreakChest::UserStreakChest(*_streakChestEvent);
    // Without a record the count is 0 and the dialog shows no cells.
    const int wins = record ? record->streakWins : 0;
    int number = 1;
    for (const Ptr<LevelRewardMessage>& reward : _streakChestEvent->rewards) {
        // Places count from 1, so with 3 wins and 5 rewards the cells cover places 1 to 3 and the
        // loop stops at 4.
        if (number > wins) {
            break;
        }
        std::vector<Ptr<LevelRewardMessage>> entries;
        // A level with several items is split into single-item copies, one for each cell. Two
        // items at place 2 give two cells, both with number 2 and the same name. A level with one
        // item or none keeps its original reward.
        if (reward->items.size() >= 2) {
            for (const Ptr<RewardItemMessage>& item : reward->items) {
                entries.push_back(New<LevelRewardMessage>(reward->level, std::vector<Ptr<RewardItemMessage>>{item}));
            }
        } else {
            entries.push_back(reward);
        }
        for (const Ptr<LevelRewardMessage>& entry : entries) {
            if (const Ref<StreakChestRewardCellView> cell = AddCell(_cellsContainer, Concat(reward->level))) {
                cell->Configure(*_streakChestEvent, *entry, number, false, true);
            }
        }
        ++number;
    }
}

void StreakChestRewardView::HideDialog() {
    DialogUtil::FadeOutAndHide(this);
}

// Only the cells' container is tested for null before use; the code above dereferences the other
// fields directly.
DESCRIBE(StreakChestDialogView) {
    OPTIONAL_FIELD(_cellsContainer);
    FIELD(_contentInProgress);
    FIELD(_buttonInProgress);
    FIELD(_descriptionTextInProgress);
    FIELD(_inProgressPrice);
    FIELD(_streakTimer);
    FIELD(_inProgressCountdownTimer);
    FIELD(_contentReadyToRedeem);
    FIELD(_buttonReadyToRedeem);
    FIELD(_readyToRedeemPrice);
    FIELD(_buyTimer);
    FIELD(_progressView);
    HANDLER(PressedBuyButton);
    HANDLER(OnDisabledButtonTapped);
    HANDLER(OnInfoButtoTapped);
    HANDLER(HideDialog);
}

DESCRIBE(StreakChestInfoView) {
    FIELD(_infoText);
    OPTIONAL_FIELD(_themedObject);
    OPTIONAL_FIELD(_newPuzzleEngineTheme);
    OPTIONAL_FIELD(_oldPuzzleEngineTheme);
    HANDLER(HideDialog);
}

DESCRIBE(StreakChestRewardView) {
    FIELD(_cellsContainer);
    HANDLER(HideDialog);
}

} // namespace velmora

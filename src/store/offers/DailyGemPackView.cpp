/*
 * Shows a pack of daily gems for sale and, once it is bought, its days to collect. Present refuses
 * a second dialog by a static flag that Configure sets and closing clears. Configure fills the
 * dialog from the player's record, the configured pack and the store's product, and runs again on
 * the same dialog after a purchase. From then on Update polls the record, swaps the offer for the
 * collecting state and refreshes the cells. Dialog and cells hold the same record, so a cell needs
 * no message from the dialog to work out its state.
 */
#include "store/offers/DailyGemPackView.h"

#include "app/App.h"
#include "app/backend/WebstoreClient.h"
#include "app/control/AppController.h"
#include "app/localization/LocalizationManager.h"
#include "app/themes/ThemeHelpers.h"
#include "config/experiments/Experiments.h"
#include "config/game/AppConfig.h"
#include "config/player/AppUser.h"
#include "config/player/PlayerLives.h"
#include "config/player/PlayerWallet.h"
#include "core/extensions/GameObjectExtensions.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/widgets/ScrollRect.h"
#include "messages/events/RewardMessages.h"
#include "messages/store/OfferMessages.h"
#include "rewards/EventRewardBoxType.h"
#include "rewards/EventRewardView.h"
#include "services/assets/PrefabLoader.h"
#include "services/time/TimeUtils.h"
#include "store/FavorPackage.h"
#include "store/PurchaseFailure.h"
#include "store/StoreManagerCombined.h"
#include "store/StoreManagerWeb.h"
#include "store/offers/DailyGemPackManager.h"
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

/// The content's top edge sits this far below the rows it scrolls past.
constexpr float kScrollTop = 180;

std::string Number(int number) {
    return LocalizationManager::Instance().GetStringForNumber(number);
}

// Tells the pack's own orders from others when a pending purchase is finished, since the store may
// hand back an order for a different product. A new product id for the pack has to be added here
// too, or its thanks would go through the general purchase handler.
bool IsDailyGemPackProduct(const std::string& productId) {
    return productId == AppConfig::DailyGemPackProductId() || productId == AppConfig::SmallDailyGemPackProductId() ||
           productId == AppConfig::SmallDailyGemPackProductIdWSInf();
}

// Pairs the platform's product with its web store counterpart, looked up by the id the product
// itself carries. Null when the store has no product for the pack, so callers test it before
// reading a price or buying.
Ptr<FavorPackage> PackageOf(const DailyGemPackMessage& pack) {
    const Ptr<StoreProduct> product = App::Store().GetProduct(pack.productId);
    if (!product) {
        return nullptr;
    }
    return New<FavorPackage>(product, StoreManagerWeb::Instance().GetProduct(product->WebstoreProductId));
}

} // namespace

bool DailyGemPackView::Present(const Ptr<UserDailyGemPackMessage>& record, bool checkPendingPurchases) {
    if (_currentlyShowing) {
        return false;
    }
    BasicDialogViewController<DailyGemPackView>::Present(
        kDialogPath, [record](Ref<DailyGemPackView> view) { view->Configure(record); },
        [](Ref<DailyGemPackView>) { _currentlyShowing = false; });
    // Checked after the dialog has been asked for, and skipped when Present has refused.
    if (checkPendingPurchases) {
        AppController::CheckPendingPurchases();
    }
    return true;
}

void DailyGemPackView::ShowErrorDialogIfNeeded() {
    ShowPurchaseFailure();
}

void DailyGemPackView::Configure(const Ptr<UserDailyGemPackMessage>& record) {
    _userGemPack = record;
    // Stays null without a record or when the record's pack is not configured. Past the test
    // below, both the pack and the record are therefore known to exist, which the scroll position
    // relies on.
    _gemPackEvent = record ? DailyGemPackManager::GDP(*record) : nullptr;
    _currentlyShowing = true;
    // Folds the single price label into the list, so one call sets them all. Configure can run
    // more than once on the same dialog, and the search keeps the label from being added again
    // each time.
    if (_priceText && std::find(_priceTextList.begin(), _priceTextList.end(), _priceText) == _priceTextList.end()) {
        _priceTextList.push_back(_priceText);
    }
    if (!_gemPackEvent) {
        return;
    }
    const DailyGemPackMessage& pack = *_gemPackEvent;
    const bool small = pack.id == DailyGemPackManager::SmallStandardDailyGemPackID;
    SetTextIfNotNull(_introText, LocalizeCount(small ? "DAILY_GEM_PACK_SMALL:INTRO" : "DAILY_GEM_PACK:INTRO",
                                               pack.TotalGemReward(), Number(pack.TotalGemReward())));
    UpdateEnergyTexts();
    SetTextIfNotNull(_coinsText, Number(UserWallet().Coins()));
    SetTextIfNotNull(_gemsText, Number(UserWallet().Gems()));
    const Ptr<FavorPackage> package = PackageOf(pack);
    if (package) {
        SetTextIfNotNull(_priceTextList, package->PriceString());
        // The web product is read only behind this test; a package without web purchase leaves
        // that price label as it was.
        if (package->SupportsWebPurchase()) {
            SetTextIfNotNull(_webstorePriceText, package->webProduct()->PriceString());
        }
    }
    const bool web = package && package->SupportsWebPurchase();
    ConfigureIfNotNull(GetComponent<WebstorePurchaseFlowThemeHelper>(), web);
    // The second button belongs to the two-button flow alone. With the intercept flow the choice
    // between platform and web comes after a tap on the ordinary button.
    SetActiveIfNotNull(_webstoreBuyButton, web && WebstoreClient::Instance().PurchaseFlow() == Flow::TwoButtons);
    WebshopFreeGiftRowButtonHelper::ConfigureIfNotNull(_webstoreFreeGiftRowButton);

    const int days = int(pack.rewards.size());
    // Whole-number average, against which a day counts as special when it pays more. With rewards
    // of 10, 10 and 25 the total is 45 and the average 15, so only the third day is special; with
    // equal rewards none is.
    const int average = days > 0 ? pack.TotalGemReward() / days : 0;
    // Both the list and the old cell objects go before rebuilding, or a second Configure would add
    // another set of days beneath the first.
    _cells.clear();
    DestroyAllChildren(_daysContainer, true);
    for (int day = 1; day <= days; ++day) {
        const int reward = pack.rewards[size_t(day - 1)];
        const Ref<GameObject> cell = PrefabLoader::InstantiateOnObject(_daysContainer, kCellPath);
        // A cell that fails to load is left out, and the later ones still get their own day
        // numbers.
        if (!cell) {
            continue;
        }
        cell->SetName(Concat("Daily Gem Pack Day: ", day));
        if (const Ref<DailyGemPackCellView> view = cell->GetComponentInChildren<DailyGemPackCellView>()) {
            view->Configure(record, day, reward, average < reward);
            _cells.push_back(view);
        }
    }

    // Scrolls past the rows already collected. With 5 tiles a row and 12 days collected, 12 / 5
    // gives 2 rows, so y becomes 165 * 2 + 180 = 510. At 27 collected the quotient is 5, but
    // maxRows holds it at 4, giving 840. The test on tilesPerRow avoids a division by zero.
    const int rows = tilesPerRow > 0 ? std::min(maxRows, record->totalCollections / tilesPerRow) : 0;
    if (_daysScrollRect && _daysScrollRect->Content()) {
        const Ref<RectTransform> content = _daysScrollRect->Content();
        Vec3 position = content->LocalPosition();
        position.y = heightPerRow * float(rows) + kScrollTop;
        content->SetLocalPosition(position);
    }
}

void DailyGemPackView::UpdateEnergyTexts() {
    SetTextIfNotNull(_energyText, Number(UserLives().Energy()));
}

void DailyGemPackView::Update() {
    // Once hiding has begun the dialog is left as it is while it fades, and without a user there
    // are no balances to show.
    if (_hiding || !App::User().User()) {
        return;
    }
    UpdateEnergyTexts();
    if (_userGemPack) {
        if (DailyGemPackManager::IsCollectionActive(*_userGemPack)) {
            // The intro's own state serves as the marker that the switch is still to be made, so
            // the two objects are turned off once and not on each update.
            if (_intro && _intro->ActiveSelf()) {
                _intro->SetActive(false);
                SetActiveIfNotNull(_buyButtonContainer, false);
            }
        } else {
            if (_intro && !_intro->ActiveSelf()) {
                _intro->SetActive(true);
            }
            const bool iap = App::Config().IsIAPEnabled();
            SetActiveIfNotNull(_buyButtonContainer, iap);
            // Purchases can be turned off while the offer is open. An unbought pack then has
            // nothing left to do, so its dialog closes; one already collecting takes the other
            // branch and stays open.
            if (!iap) {
                return HideDialog(true);
            }
        }
        // This is what moves the countdowns and turns a waiting day into a ready one while the
        // dialog is open.
        for (const Ref<DailyGemPackCellView>& cell : _cells) {
            if (cell) {
                cell->Refresh();
            }
        }
    } else if (App::Config().IsIAPEnabled()) {
        return HideDialog(true);
    }
    SetTextIfNotNull(_gemsText, Number(UserWallet().Gems()));
}

// Covers a dialog destroyed without passing through HideDialog; a flag left set would make Present
// refuse from then on.
void DailyGemPackView::OnDestroy() {
    _currentlyShowing = false;
}

void DailyGemPackView::HideDialog(bool checkPendingPurchases) {
    if (_hiding) {
        return;
    }
    // Set first, so that a second tap or back press during the fade neither starts another fade
    // nor checks pending purchases twice.
    _hiding = true;
    DialogUtil::FadeOutAndHide(Ref<Component>(this));
    _currentlyShowing = false;
    if (checkPendingPurchases) {
        AppController::CheckPendingPurchases();
    }
}

bool DailyGemPackView::CanStartPurchase() const {
    return _userGemPack && _gemPackEvent && !DailyGemPackManager::IsCollectionActive(*_userGemPack) &&
           !_gemPackEvent->productId.empty();
}

bool DailyGemPackView::ReadyForNewPurchase() {
    if (!App::Config().IsIAPEnabled()) {
        ShowErrorDialogIfNeeded();
        return false;
    }
    // An earlier order for the pack is finished before a new one may start, so that the player
    // does not pay again for something already ordered. The current tap ends here with false even
    // if that order then succeeds.
    if (!App::Store().HasPendingDailyGemPackPurchase()) {
        return true;
    }
    ProcessingViewController::Present();
    const Ref<DailyGemPackView> self(this);
    App::Store().ProcessOnePendingPurchase([self](bool success, std::string productId, std::string error) {
        ProcessingViewController::Dismiss();
        if (!success) {
            return ShowErrorDialogIfNeeded();
        }
        if (!IsDailyGemPackProduct(productId)) {
            // The oldest pending order was of another kind: credited, it still needs its own thanks.
            return AppController::HandlePurchase(success, productId, error, "dailyGemPack");
        }
        // The dialog may be gone by the time the store answers, so the reference is tested before
        // use. The processing view has been dismissed above in either case.
        if (self) {
            self->Purchased();
        }
    });
    return false;
}

void DailyGemPackView::OnBuyButtonTapped() {
    // The order matters: CanStartPurchase only looks, while ReadyForNewPurchase may show an error
    // or begin processing a pending order.
    if (!CanStartPurchase() || !ReadyForNewPurchase()) {
        return;
    }
    const Ptr<FavorPackage> package = PackageOf(*_gemPackEvent);
    if (!package) {
        return ShowErrorDialogIfNeeded();
    }
    // In this flow the player picks a store first. The first callback buys with web false and puts
    // up the processing view, the second buys with web true and does not.
    if (package->SupportsWebPurchase() && WebstoreClient::Instance().PurchaseFlow() == Flow::Intercept) {
        const Ref<DailyGemPackView> self(this);
        return WebStorePurchaseDialogView::Present(
            package->storeProduct(), package->webProduct(),
            [self, package] {
                if (self) {
                    ProcessingViewController::Present();
                    self->Purchase(package, false);
                }
            },
            [self, package] {
                if (self) {
                    self->Purchase(package, true);
                }
            },
            nullptr);
    }
    ProcessingViewController::Present();
    Purchase(package, false);
}

void DailyGemPackView::OnWebstoreBuyButtonTapped() {
    if (!CanStartPurchase() || !ReadyForNewPurchase()) {
        return;
    }
    const Ptr<FavorPackage> package = PackageOf(*_gemPackEvent);
    // The flow and the package are tested again at the tap, as the button's visibility was decided
    // back in Configure.
    if (!package || !package->SupportsWebPurchase() || WebstoreClient::Instance().PurchaseFlow() != Flow::TwoButtons) {
        return ShowErrorDialogIfNeeded();
    }
    Purchase(package, true);
}

// The common end of both buttons. Success reconfigures the dialog, failure shows the error, and
// the third callback just takes the processing view down without a message.
void DailyGemPackView::Purchase(const Ptr<FavorPackage>& package, bool web) {
    package->Purchase(
        web,
        Bind(this,
             [this](std::string) {
                 ProcessingViewController::Dismiss();
                 Purchased();
             }),
        [](std::string) {
            ProcessingViewController::Dismiss();
            ShowErrorDialogIfNeeded();
        },
        [] { ProcessingViewController::Dismiss(); });
}

void DailyGemPackView::OnInfoButtoTapped() {
    // Copied to a local so that the callback holds the record itself and does not depend on this
    // dialog, which is closing.
    const Ptr<UserDailyGemPackMessage> record = _userGemPack;
    DailyGemPackInfoView::Present([record] { DailyGemPackView::Present(record, true); });
    // Clears the showing flag, without which the callback's Present would be refused. Pending
    // purchases are not checked here because the reopened dialog does that.
    HideDialog(false);
    DialogUnderlay::HideImmediately();
}

void DailyGemPackInfoView::Present(Action<> callback) {
    BasicDialogViewController<DailyGemPackInfoView>::Present(
        kDialogPath, [callback](Ref<DailyGemPackInfoView> view) { view->Configure(callback); });
}

void DailyGemPackInfoView::HideDialog() {
    // The callback is emptied before it runs, so closing twice, by button and by back press,
    // reopens the offer only once.
    std::exchange(CallBack, {}).InvokeIfSet();
    DialogUtil::FadeOutAndHide(Ref<Component>(this));
    DialogUnderlay::HideImmediately();
}

void DailyGemPackView::Purchased() {
    // The record is fetched again from the manager instead of reusing the one held here. With none
    // in force the dialog closes.
    if (const Ptr<UserDailyGemPackMessage> record = DailyGemPackManager::Instance().GetUserDailyGemPack()) {
        return Configure(record);
    }
    HideDialog(true);
}

void DailyGemPackCellView::Configure(const Ptr<UserDailyGemPackMessage>& record, int day, int gemReward, bool special) {
    SetActiveIfNotNull(_special, special);
    SetActiveIfNotNull(_normal, !special);
    const std::string dayText = Localize("DAILY_GEM_PACK_CELL_VIEW:DAY_NUMBER", Number(day));
    SetTextIfNotNull(_day, dayText);
    SetTextIfNotNull(_daySpecial, dayText);
    SetTextIfNotNull(_gems, Number(gemReward));
    _userGemPack = record;
    _dayNumber = day;
    _gemReward = gemReward;
    // SetState returns early when its target is already active, without touching the others.
    // Starting with all five off ensures that no second state left on by the prefab stays visible
    // beside it.
    for (const Ref<GameObject>& state : {_prePurchase, _locked, _countdown, _ready, _collected}) {
        SetActiveIfNotNull(state, false);
    }
    Refresh();
}

void DailyGemPackCellView::SetState(const Ref<GameObject>& state) {
    // Refresh comes here on every update, so an unchanged state costs one test and no switching.
    if (!state || state->ActiveSelf()) {
        return;
    }
    for (const Ref<GameObject>& other : {_prePurchase, _locked, _countdown, _ready, _collected}) {
        SetActiveIfNotNull(other, other == state);
    }
}

void DailyGemPackCellView::Refresh() {
    if (!_userGemPack) {
        return;
    }
    const UserDailyGemPackMessage& record = *_userGemPack;
    if (!DailyGemPackManager::IsCollectionActive(record)) {
        return SetState(_prePurchase);
    }
    // The single day that can be collected next. With 4 collections it is 5: days 1 to 4 show as
    // collected, 6 onward as locked, and day 5 as ready or counting down.
    const int next = record.totalCollections + 1;
    if (_dayNumber > next) {
        return SetState(_locked);
    }
    if (_dayNumber < next) {
        return SetState(_collected);
    }
    if (DailyGemPackManager::ReadyToRedeem(record)) {
        return SetState(_ready);
    }
    SetState(_countdown);
    // Reached only by the next day while it waits, so no other cell formats a time.
    SetTextIfNotNull(_countdownTimer,
                     TimeUtils::FormatTwoDigitDHMSString(DailyGemPackManager::TimeToNextCollection(record)));
}

void DailyGemPackCellView::OnButtonPressed() {
    // Asked again at the tap, because what the cell shows dates from its last refresh.
    if (!_userGemPack || !DailyGemPackManager::ReadyToRedeem(*_userGemPack)) {
        return;
    }
    DailyGemPackManager::Instance().Redeem(_userGemPack);
    // Built for the gift dialog from the amount this cell displays; the payment itself is
    // Redeem's, made just before.
    auto item = New<RewardItemMessage>(RewardItemMessage::GemItemId, _gemReward);
    item->IsNGEAdjusted = Experiment809_NewGemEconomy::Enabled();
    EventRewardView::PresentGiftDialog(EventRewardBoxType::DailyGemPack,
                                       New<std::vector<Ptr<RewardItemMessage>>>(std::vector{item}), {}, {}, true);
    // Brings this cell up to date at once; the others follow at the dialog's next Update.
    Refresh();
}

// The optional labels and buttons are reached through calls or tests that accept null, so a prefab
// may omit them. _daysContainer is used without a test in Configure. The three layout numbers have
// defaults in the class.
DESCRIBE(DailyGemPackView) {
    OPTIONAL_FIELD(_introText);
    OPTIONAL_FIELD(_priceText);
    OPTIONAL_FIELD(_priceTextList);
    OPTIONAL_FIELD(_webstorePriceText);
    OPTIONAL_FIELD(_webstoreBuyButton);
    OPTIONAL_FIELD(_webstoreFreeGiftRowButton);
    FIELD(_intro);
    FIELD(_daysContainer);
    OPTIONAL_FIELD(_daysScrollRect);
    FIELD(_buyButtonContainer);
    OPTIONAL_FIELD(_energyText);
    OPTIONAL_FIELD(_coinsText);
    OPTIONAL_FIELD(_gemsText);
    OPTIONAL_FIELD(tilesPerRow);
    OPTIONAL_FIELD(maxRows);
    OPTIONAL_FIELD(heightPerRow);
    HANDLER(OnBuyButtonTapped);
    HANDLER(OnWebstoreBuyButtonTapped);
    HANDLER(OnCloseButtonTapped);
    HANDLER(OnInfoButtoTapped);
}

DESCRIBE(DailyGemPackInfoView) {
    HANDLER(HideDialog);
}

// A prefab without _normal, _special and _daySpecial still works, but its special days then look
// like the rest.
DESCRIBE(DailyGemPackCellView) {
    FIELD(_day);
    OPTIONAL_FIELD(_daySpecial);
    FIELD(_gems);
    FIELD(_prePurchase);
    FIELD(_locked);
    FIELD(_countdown);
    FIELD(_ready);
    FIELD(_collected);
    OPTIONAL_FIELD(_normal);
    OPTIONAL_FIELD(_special);
    FIELD(_countdownTimer);
    HANDLER(OnButtonPressed);
}

} // namespace velmora

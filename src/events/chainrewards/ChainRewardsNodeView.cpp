/*
 * Draws one node of the chain and turns taps on it into a claim or a purchase. The chain's dialog
 * passes the node's state to `Refresh`, and `Redraw` derives from it the products, lock, label and
 * the handler behind each button. A tap first settles a pending purchase, then claims a node that
 * is free or bought, and otherwise buys it; a successful purchase ends in the same claim through
 * `ChainRewardsManager`. `Configure` has to run before the first `Refresh`, because `Redraw`
 * reaches the lock, main buttons and their labels only through the lists it fills.
 */
#include "events/chainrewards/ChainRewardsNodeView.h"

#include "app/App.h"
#include "app/backend/WebstoreClient.h"
#include "app/control/AppController.h"
#include "app/dialogs/ToastManager.h"
#include "core/extensions/GameObjectExtensions.h"
#include "core/themes/ThemedObject.h"
#include "engine/animation/Animator.h"
#include "engine/canvas/widgets/Button.h"
#include "events/chainrewards/ChainRewardsManager.h"
#include "events/chainrewards/ChainRewardsView.h"
#include "messages/events/ChainRewardsMessages.h"
#include "rewards/RewardListView.h"
#include "services/time/TimeUtils.h"
#include "store/FavorPackage.h"
#include "store/PurchaseFailure.h"
#include "store/StoreManagerCombined.h"
#include "store/StoreManagerWeb.h"
#include "store/views/WebStorePurchaseDialogView.h"
#include "ui/dialogs/ProcessingViewController.h"
#include "ui/text/fonts/FontController.h"

namespace velmora {
namespace {

using Flow = WebstoreClient::StorePurchaseFlow;

/// Tells the button's animator whether the node can be taken now, so that only that node's button calls for a tap.
const AnimatorId kOpen("Open");

// Null and already listed objects are left out, so repeating `Configure` does not lengthen the
// lists.
template <class T>
void AddOnce(std::vector<Ref<T>>& list, const Ref<T>& single) {
    if (single && std::ranges::find(list, single) == list.end()) {
        list.push_back(single);
    }
}

// Checks the whole hierarchy, so a button under a hidden parent counts as not shown even if it is
// active itself.
bool Shown(const Ref<Button>& button) {
    return button && button->GetGameObject()->ActiveInHierarchy();
}

} // namespace

void ChainRewardsNodeView::Configure() {
    AddOnce(lockedContainerList, locked);
    AddOnce(unlockedAnimationList, unlockedAnimation);
    AddOnce(buttonList, button);
    AddOnce(buttonFontControllerList, buttonFontController);
    AddOnce(buttonAnimatorList, buttonAnimator);
}

void ChainRewardsNodeView::Refresh(bool available, bool claimed, bool purchased, bool allowUnlockAnimations,
                                   const Ptr<ChainRewardsNodeMessage>& node, const Ref<ChainRewardsView>& view,
                                   int index, int rewardIndex) {
    _available = available;
    _claimed = claimed;
    _purchased = purchased;
    _allowUnlockAnimations = allowUnlockAnimations;
    _chainRewardsNodeMessage = node;
    _chainRewardsView = view;
    _index = index;
    _rewardIndex = rewardIndex;
    // Switched off ahead of `Redraw`, which may switch it on again, so an animation that was
    // already on goes through off and on. Without a node `Redraw` returns at once and it stays
    // off.
    SetActiveIfNotNull(unlockedAnimationList, false);
    Redraw();
}

void ChainRewardsNodeView::Redraw() {
    if (!_chainRewardsNodeMessage) {
        return;
    }
    const ChainRewardsNodeMessage& node = *_chainRewardsNodeMessage;
    const bool paid = ChainRewardsManager::IsPaid(node);
    // These are set back on each redraw, so that a view given another node keeps no product from
    // the last one. A free node needs no product and therefore counts as available.
    _productAvailable = true;
    _twoButtonFlow = false;
    _product = nullptr;
    _webProduct = nullptr;
    if (paid) {
        _product = App::Store().GetProduct(node.productId);
        _webProduct = _product ? StoreManagerWeb::Instance().GetProduct(_product->WebstoreProductId) : nullptr;
        _productAvailable = _product != nullptr;
        // Two buttons need both products as well as the flow; if the web product is missing, the
        // node falls back to the single button.
        _twoButtonFlow = _product && _webProduct && WebstoreClient::Instance().PurchaseFlow() == Flow::TwoButtons;
    }
    ApplyThemeIfNotNull(_themedObject, _twoButtonFlow ? _twoButtonFlowTheme : _oneButtonFlowTheme);
    if (rewardListView) {
        rewardListView->Config(
            node.rewards, [](int seconds) { return TimeUtils::FormatShortTimeString(seconds); }, true,
            "CHAIN_REWARDS_VIEW_", EventRewardBoxType::None);
    }

    // A node whose turn has come but whose product is not in the store stays locked, and its tap
    // goes to the disabled handler.
    const bool open = _available && _productAvailable;
    SetActiveIfNotNull(checkmark, _claimed);
    // A claimed node shows its tick alone, without the lock that it no longer needs.
    SetActiveIfNotNull(lockedContainerList, !open && !_claimed);
    for (const Ref<Button>& each : buttonList) {
        if (!each) {
            continue;
        }
        each->GetGameObject()->SetActive(!_claimed);
        // `Redraw` runs many times on the same buttons. Without clearing them first, listeners
        // would pile up and one tap would claim or buy more than once.
        each->onClick.RemoveAllListeners();
        if (!_claimed) {
            each->onClick.AddListener(open ? Bind(this, &ChainRewardsNodeView::OnButtonTapped)
                                           : Bind(this, &ChainRewardsNodeView::OnDisabledButtonTapped));
        }
    }
    if (webstoreButton) {
        // The one-button flow has no place for the web store's own button.
        webstoreButton->GetGameObject()->SetActive(!_claimed && _twoButtonFlow);
        webstoreButton->onClick.RemoveAllListeners();
        if (!_claimed) {
            webstoreButton->onClick.AddListener(open ? Bind(this, &ChainRewardsNodeView::OnWebstoreButtonTapped)
                                                     : Bind(this, &ChainRewardsNodeView::OnDisabledButtonTapped));
        }
    }
    SetActiveIfNotNull(unlockedAnimationList, open && _allowUnlockAnimations);
    for (const Ref<Animator>& animator : buttonAnimatorList) {
        if (animator) {
            // The flag is set on each redraw in both directions, so a node that is no longer open
            // stops calling for a tap.
            animator->SetBool(kOpen, open);
            animator->Advance(0);
        }
    }

    // A paid node shows its price until it is bought and then the word for claiming. The error
    // word appears for a paid node without a product, even a bought one.
    std::string label;
    if (!paid) {
        label = Localize("GENERIC_WORD:FREE!");
    } else if (_product) {
        label = _purchased ? Localize("GENERIC_WORD:CLAIM") : _product->PriceString();
    } else {
        label = Localize("GENERIC_WORD:ERROR");
    }
    SetTextIfNotNull(buttonFontControllerList, label);
    SetTextIfNotNull(webstoreButtonFontController, _webProduct ? _webProduct->PriceString() : "");
    SetObjectActiveIfNotNull(_nodeInfo, false);
}

bool ChainRewardsNodeView::IsFreeOrBought() const {
    // `_purchased` is what the last `Refresh` was told and may lag behind the record;
    // `ClaimCurrentNode` checks the record's own `paidIndexes` again before granting.
    return _chainRewardsNodeMessage && (!ChainRewardsManager::IsPaid(*_chainRewardsNodeMessage) || _purchased);
}

void ChainRewardsNodeView::FinishPendingPurchase() {
    const Ref<ChainRewardsView> view = _chainRewardsView;
    // Refreshing the dialog afterwards lets the node show as bought if the pending order was for
    // it. Without a view an unset action is passed.
    AppController::CheckPendingPurchases(view ? Action<>(Bind(view, &ChainRewardsView::Refresh)) : Action<>());
}

void ChainRewardsNodeView::OnButtonTapped() {
    // A tap is dropped when none of the buttons is visible, which includes an empty list.
    if (std::ranges::none_of(buttonList, Shown)) {
        return;
    }
    // This comes before claiming and buying, so that a tap does not start a second purchase while
    // one is still pending.
    if (App::Store().HasPendingChainRewardsPurchase()) {
        return FinishPendingPurchase();
    }
    if (IsFreeOrBought()) {
        return ChainRewardsManager::Instance().ClaimCurrentNode(_chainRewardsView);
    }
    Purchase(false);
}

void ChainRewardsNodeView::OnWebstoreButtonTapped() {
    if (!Shown(webstoreButton)) {
        return;
    }
    if (App::Store().HasPendingChainRewardsPurchase()) {
        return FinishPendingPurchase();
    }
    if (IsFreeOrBought()) {
        return ChainRewardsManager::Instance().ClaimCurrentNode(_chainRewardsView);
    }
    // The flow is asked for again at the tap, since it can differ from what it was when the button
    // was drawn. If the web route is no longer open, the player gets the failure message and no
    // other purchase is started.
    if (_product && _webProduct && WebstoreClient::Instance().PurchaseFlow() == Flow::TwoButtons) {
        return Purchase(true);
    }
    ShowFailureMessage();
}

void ChainRewardsNodeView::OnDisabledButtonTapped() {
    // Tells the two reasons for a closed node apart: the product is there, so earlier nodes must
    // be claimed first, or the product is missing and the store's failure message applies.
    if (_productAvailable) {
        return ToastManager::PresentLocalizedInfo("CHAIN_REWARDS:ALERT:NEED_UNLOCK_PRIOR");
    }
    ShowFailureMessage();
}

void ChainRewardsNodeView::Purchase(bool web) {
    if (!_product) {
        ProcessingViewController::Dismiss();
        return ShowFailureMessage();
    }
    // The package holds both products, and the flag given to its `Purchase` chooses the web route
    // (true) or the in-app one (false). All routes share the same three callbacks.
    const auto package = New<FavorPackage>(_product, _webProduct);
    const Action<std::string> succeeded = Bind(this, [this](std::string) { PurchaseSucceeded(); });
    const Action<std::string> failed = Bind(this, [this](std::string) { PurchaseFailed(); });
    const Action<> cancelled = Bind(this, &ChainRewardsNodeView::PurchaseCancelled);
    if (web) {
        return package->Purchase(true, succeeded, failed, cancelled);
    }
    // In the intercept flow the player chooses the store in a dialog first. Both answers capture
    // the package by value, so it is still there when the dialog calls back after this method has
    // returned.
    if (package->SupportsWebPurchase() && WebstoreClient::Instance().PurchaseFlow() == Flow::Intercept) {
        return WebStorePurchaseDialogView::Present(
            _product, _webProduct,
            [package, succeeded, failed, cancelled] {
                // The processing screen goes up only once the in-app route is chosen, not while
                // the dialog is waiting for an answer.
                ProcessingViewController::Present();
                package->Purchase(false, succeeded, failed, cancelled);
            },
            [package, succeeded, failed, cancelled] { package->Purchase(true, succeeded, failed, cancelled); },
            nullptr);
    }
    ProcessingViewController::Present();
    package->Purchase(false, succeeded, failed, cancelled);
}

void ChainRewardsNodeView::PurchaseSucceeded() {
    ProcessingViewController::Dismiss();
    // Relies on the order having been credited by now: `ClaimCurrentNode` refuses a paid node
    // whose number is not in `paidIndexes`, logging an error and granting nothing.
    ChainRewardsManager::Instance().ClaimCurrentNode(_chainRewardsView);
}

void ChainRewardsNodeView::PurchaseFailed() {
    ProcessingViewController::Dismiss();
    ShowFailureMessage();
}

void ChainRewardsNodeView::PurchaseCancelled() {
    // A cancelled purchase closes the processing screen without any failure message, unlike a
    // failed one.
    ProcessingViewController::Dismiss();
}

void ChainRewardsNodeView::ShowFailureMessage() {
    ShowPurchaseFailure();
}

Vec3 ChainRewardsNodeView::FindFlyingObjectStartPosition(const RewardItemMessage& reward) {
    if (_chainRewardsNodeMessage && rewardListView) {
        const auto& rewards = _chainRewardsNodeMessage->rewards;
        // The reward's position in the node's list is used as its cell number, so the list view
        // must keep the same order. For rewards 1040, 1110 and 1300, the id 1300 gives cell 2.
        // With no match or no such cell, the flight starts from the node itself.
        const auto same = std::ranges::find(rewards, reward.id, &RewardItemMessage::id);
        const size_t cell = size_t(same - rewards.begin());
        const auto& cells = rewardListView->Items();
        if (same != rewards.end() && cell < cells.size() && cells[cell]) {
            return cells[cell]->GetTransform()->Position();
        }
    }
    return GetTransform()->Position();
}

DESCRIBE(ChainRewardsNodeView) {
    OPTIONAL_FIELD(_themedObject);
    OPTIONAL_FIELD(_oneButtonFlowTheme);
    OPTIONAL_FIELD(_twoButtonFlowTheme);
    FIELD(rewardListView);
    FIELD(checkmark);
    // The single references and the lists below are both optional, so a layout may fill either or
    // both; `Configure` merges them.
    OPTIONAL_FIELD(locked);
    OPTIONAL_FIELD(unlockedAnimation);
    OPTIONAL_FIELD(button);
    OPTIONAL_FIELD(buttonFontController);
    OPTIONAL_FIELD(buttonAnimator);
    OPTIONAL_FIELD(lockedContainerList);
    OPTIONAL_FIELD(unlockedAnimationList);
    OPTIONAL_FIELD(buttonList);
    OPTIONAL_FIELD(buttonFontControllerList);
    OPTIONAL_FIELD(buttonAnimatorList);
    OPTIONAL_FIELD(webstoreButton);
    OPTIONAL_FIELD(webstoreButtonFontController);
    OPTIONAL_FIELD(_nodeInfo);
    HANDLER(OnButtonTapped);
    HANDLER(OnWebstoreButtonTapped);
    HANDLER(OnDisabledButtonTapped);
}

} // namespace velmora

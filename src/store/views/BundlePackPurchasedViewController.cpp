/*
 * Fills and presents the dialog that follows the purchase of a bundle pack. The controller picks
 * one of two prefabs when it is built, goes on the presentation stack through Present, and passes
 * the pack to the view once the root object exists. Dismissal and a failure to load both end in
 * the confirm callback, so a caller can hang its next step on it. The view then fills a reward
 * list if its layout has one, or else pairs of icon and text slots.
 */
#include "store/views/BundlePackPurchasedViewController.h"

#include "app/localization/LocalizationManager.h"
#include "core/extensions/GameObjectExtensions.h"
#include "engine/canvas/Image.h"
#include "game/levels/PuzzleItems.h"
#include "messages/events/RewardMessages.h"
#include "messages/store/BundlePackMessages.h"
#include "rewards/RewardListView.h"
#include "store/BundleContent.h"
#include "store/views/BundleContentText.h"
#include "ui/images/ImageExtensions.h"
#include "ui/text/fonts/FontController.h"

namespace velmora {

namespace {

constexpr const char* kDialogPath = "app/BundlePacks/BundlePackPurchasedDialog";
constexpr const char* kLargerDialogPath = "features/SmartShop/SmartCurrencyBundlePackPurchasedDialog";
/// The smaller dialog has room for this many lines.
constexpr size_t kSmallDialogLines = 3;

} // namespace

// The pack must not be null: the base class is built first and reads it for the path, and only
// then does the member take it over by move.
BundlePackPurchasedViewController::BundlePackPurchasedViewController(Ptr<BundlePackMessage> pack,
                                                                     Action<> confirmCallback,
                                                                     bool forceSmartCurrencyDialog)
    : PresentedViewController(DialogPath(*pack, forceSmartCurrencyDialog)),
      _pack(std::move(pack)),
      _confirmCallback(confirmCallback ? std::move(confirmCallback) : Action<>([] {})) {}

std::string BundlePackPurchasedViewController::DialogPath(const BundlePackMessage& pack,
                                                          bool forceSmartCurrencyDialog) {
    // The size test counts content lines, not quantities: a single line of 50 gems still fits the
    // smaller dialog.
    return forceSmartCurrencyDialog || pack.content.size() > kSmallDialogLines ? kLargerDialogPath : kDialogPath;
}

void BundlePackPurchasedViewController::Present() {
    ViewPresentationManager::Instance().Push(ShowStep());
}

void BundlePackPurchasedViewController::Configure(const Ref<GameObject>& root) {
    if (const Ref<BundlePackPurchasedView> view = root->GetComponent<BundlePackPurchasedView>()) {
        view->Configure(_pack);
    }
    WireBackButton(root, nullptr);
}

void BundlePackPurchasedViewController::OnDismissed() {
    // Emptying the member before the call means a later dismissal or failure finds nothing to
    // invoke, so the caller hears of the end at most once.
    std::exchange(_confirmCallback, {}).InvokeIfSet();
}

void BundlePackPurchasedViewController::OnFailed() {
    detail::ReportMissingView(false, _prefabName);
    std::exchange(_confirmCallback, {}).InvokeIfSet();
}

void BundlePackPurchasedView::Configure(const Ptr<BundlePackMessage>& pack) {
    SetTextIfNotNull(_itemName, Localize(pack->nameKey));
    if (_rewardListView) {
        RewardList rewards;
        for (const Ptr<BundlePackContentMessage>& line : pack->content) {
            rewards.push_back(New<RewardItemMessage>(line->itemId, line->quantity));
        }
        _rewardListView->Config(rewards);
        return;
    }
    // The shorter list sets the limit, since each slot needs both halves. With three images, two
    // texts and four lines, two slots are filled; with one line, the second slot is hidden.
    const size_t slots = std::min(_itemImages.size(), _itemText.size());
    for (size_t i = 0; i < slots; ++i) {
        const Ptr<BundlePackContentMessage> line = i < pack->content.size() ? pack->content[i] : nullptr;
        // A line of an item that the content lacks has no picture to show, and would show the slot's own.
        const Ptr<PuzzleItemMessage> item = line ? FindPuzzleItem(line->itemId) : nullptr;
        SetObjectActiveIfNotNull(_itemImages[i], item != nullptr);
        SetObjectActiveIfNotNull(_itemText[i], item != nullptr);
        if (!item) {
            continue;
        }
        const bool timed = item->bonusType == BonusType::InfiniteEnergy;
        _itemText[i]->SetText(timed ? InfiniteEnergyText(*item, Quantity(*line))
                                    : "x" + LocalizationManager::Instance().GetStringForNumber(Quantity(*line)));
        LoadSprite(_itemImages[i], item->icon);
    }
}

DESCRIBE(BundlePackPurchasedView) {
    OPTIONAL_FIELD(_rewardListView);
    OPTIONAL_FIELD(_itemName);
    OPTIONAL_FIELD(_itemImages);
    OPTIONAL_FIELD(_itemText);
}

} // namespace velmora

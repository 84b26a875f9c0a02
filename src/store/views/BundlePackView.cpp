/*
 * Draws the bundle pack offer from a config that its controller has worked out, and plays the step
 * from a finished purchase to the thanks dialog. Configure stores the config first, because the
 * Show methods and ApplyTheme read it from the member and take no arguments. The layout decides
 * where the contents go: reward views if the prefab has at least one of them, icon and text slots
 * otherwise. Taps on the buy button go back to the controller, which later calls
 * BundlePackPurchased when the purchase succeeds.
 */
#include "store/views/BundlePackView.h"

#include "app/backend/WebstoreClient.h"
#include "app/localization/LocalizationManager.h"
#include "core/extensions/GameObjectExtensions.h"
#include "core/themes/ThemedObject.h"
#include "engine/canvas/Image.h"
#include "game/levels/PuzzleItems.h"
#include "messages/events/RewardMessages.h"
#include "messages/store/BundlePackMessages.h"
#include "rewards/RewardItemView.h"
#include "rewards/RewardListView.h"
#include "services/time/TimeUtils.h"
#include "store/BundleContent.h"
#include "store/bundles/BundlePackManager.h"
#include "store/views/BundleContentText.h"
#include "store/views/BundlePackPurchasedViewController.h"
#include "ui/images/ImageExtensions.h"
#include "ui/text/CountdownLabel.h"
#include "ui/text/fonts/FontController.h"

namespace velmora {

namespace {

/// The purchased dialog follows once the store's own screens have had time to go.
constexpr int kFramesBeforePurchasedDialog = 10;

/// The text of a line in the older layout, by what the item is.
std::string SlotText(const PuzzleItemMessage& item, const BundlePackContentMessage& line) {
    // A quantity of 3 reads "x3", and unlimited energy gets a text of its own. A type outside
    // these cases, such as InfiniteBoost, gets an empty text while its slot still shows the icon.
    switch (item.bonusType) {
    case BonusType::CrossBlaster:
    case BonusType::TypeDestroyer:
    case BonusType::TileRemover:
    case BonusType::Gems:
    case BonusType::RandomTypeDestroyer:
    case BonusType::RandomCrossBlasters:
    case BonusType::RandomJumbos:
    case BonusType::RandomBombs: return Format("x{0}", Quantity(line));
    case BonusType::InfiniteEnergy: return InfiniteEnergyText(item, Quantity(line));
    default: return "";
    }
}

} // namespace

void BundlePackView::Configure(BundlePackConfig config) {
    _config = std::move(config);
    _controller = _config.Controller;
    // A prefab may fill the single field, the list, or both. Joining them here, ahead of
    // ShowPrices, lets that method deal with the lists alone.
    if (_newPriceLabel) {
        _newPriceLabelList.push_back(_newPriceLabel);
    }
    if (_priceLabelNoSale) {
        _priceLabelNoSaleList.push_back(_priceLabelNoSale);
    }
    if (_originalPriceTag) {
        _originalPriceTagList.push_back(_originalPriceTag);
    }
    ApplyTheme();
    ShowTimer();
    ShowSaleTag();
    ShowPrices();
    SetTextIfNotNull(_titleLabel, Localize(_config.Pack->nameKey));
    // One reward view is enough to choose the newer layout, and the item slots are then left
    // untouched.
    if (_gemRewardView || _boostRewardListView || _infiniteBoostRewardListView) {
        ShowContentInRewardViews();
    } else {
        ShowContentInItemSlots();
    }
}

// Picks the theme by purchase flow. With no web purchase flow the control theme applies; with one,
// the pack's kind chooses between the other two. That choice replaces the control theme even when
// the chosen one is null, and then the prefab keeps its own look.
void BundlePackView::ApplyTheme() {
    Ptr<Theme> theme = _controlTheme;
    if (WebstoreClient::Instance().PurchaseFlow() != WebstoreClient::StorePurchaseFlow::None) {
        theme = IsStandardPack(_config.Pack) ? _standardPackTheme : _webstoreExclusiveTheme;
    }
    if (theme) {
        ApplyThemeIfNotNull(_themedObject, theme);
    }
}

void BundlePackView::ShowTimer() {
    // An offer without an end shows its label alone, never in a clock's frame as if it were its time.
    SetActiveIfNotNull(_timerFrame, _config.TimeLeft > 0 && _config.ShouldShowTimer);
    // The countdown and the replacement label exclude each other, and the countdown wins. With 90
    // seconds left and the timer allowed, the label is hidden even if it has a text; with 0
    // seconds left, the label shows if its text is not empty, and otherwise neither does.
    if (_config.TimeLeft > 0 && _config.ShouldShowTimer) {
        if (_timerLabel) {
            _timerLabel->GetGameObject()->SetActive(true);
            _timerLabel->SetupCountdown(_config.TimeLeft, &BundlePackView::FormatTime, nullptr, nullptr);
        }
        SetObjectActiveIfNotNull(_timerLabelReplacement, false);
        return;
    }
    SetObjectActiveIfNotNull(_timerLabel, false);
    const bool replace = !_config.LabelInPlaceOfTimer.empty();
    SetObjectActiveIfNotNull(_timerLabelReplacement, replace);
    if (replace) {
        _timerLabelReplacement->SetText(_config.LabelInPlaceOfTimer);
    }
}

// Works in two steps: the seconds become a clock text, which then fills the placeholder of a
// localized phrase. It is static so that ShowTimer can hand it to the countdown as a plain
// function, with no tie to this view.
std::string BundlePackView::FormatTime(int seconds) {
    return Localize("INFINITE_ENERGY:ENDS_IN_SHORT", TimeUtils::FormatTwoDigitDHMSThreePartCountdownString(seconds));
}

void BundlePackView::ShowSaleTag() {
    // The discount is a whole percentage: 25 shows the tag with 25 in its text, while 0 or less
    // hides the tag and leaves its text alone.
    const bool onSale = _config.DisplayedDiscount >= 1;
    SetActiveIfNotNull(_saleTag, onSale);
    if (onSale) {
        SetTextIfNotNull(_localizableSaleTags, Localize("BUNDLE:PERCENT_OFF", _config.DisplayedDiscount));
    }
}

// The presence of an old price, not the discount, selects the price layout. With one, the
// struck-through tags and the new price labels show; without one, only the no-sale labels do. Both
// label lists receive the same current price, so whichever is visible is right.
void BundlePackView::ShowPrices() {
    const bool hasOldPrice = !_config.OldPriceText.empty();
    for (const Ref<GameObject>& tag : _originalPriceTagList) {
        tag->SetActive(hasOldPrice);
        if (const Ref<FontController> label = tag->GetComponentInChildren<FontController>(true)) {
            label->SetText(_config.OldPriceText);
        }
    }
    SetObjectActiveIfNotNull(_priceLabelNoSaleList, !hasOldPrice);
    SetObjectActiveIfNotNull(_newPriceLabelList, hasOldPrice);
    SetTextIfNotNull(_priceLabelNoSaleList, _config.NewPriceText);
    SetTextIfNotNull(_newPriceLabelList, _config.NewPriceText);
}

// Sorts the lines into gems, unlimited boosts and everything else, then fills whichever views the
// prefab has. A group with no lines hides its view, so no empty box is left in the dialog.
void BundlePackView::ShowContentInRewardViews() {
    RewardList boosts;
    RewardList infiniteBoosts;
    Ptr<RewardItemMessage> gems;
    int shortestTime = 0;
    for (const Ptr<BundlePackContentMessage>& line : _config.Pack->content) {
        const Ptr<PuzzleItemMessage> item = FindPuzzleItem(line->itemId);
        const auto reward = New<RewardItemMessage>(line->itemId, line->quantity);
        if (item && item->bonusType == BonusType::InfiniteBoost) {
            infiniteBoosts.push_back(reward);
            // Zero stands for "none found yet", so items without a positive duration must be
            // skipped. Durations of 3600, 0 and 1800 give 1800, which becomes the heading of the
            // unlimited boosts.
            if (item->bonusAmount > 0 && (shortestTime == 0 || item->bonusAmount < shortestTime)) {
                shortestTime = item->bonusAmount;
            }
        } else if (item && item->bonusType == BonusType::Gems) {
            // There is one gem view, so of several gem lines the last is the one shown; their
            // amounts are not added up.
            gems = reward;
        } else {
            // Also takes lines whose item is not found, so they still reach the reward list by
            // their id and quantity.
            boosts.push_back(reward);
        }
    }
    if (_gemRewardView) {
        _gemRewardView->GetGameObject()->SetActive(gems != nullptr);
        if (gems) {
            _gemRewardView->Configure(gems, {}, true, "", false);
        }
    }
    if (_boostRewardListView) {
        _boostRewardListView->GetGameObject()->SetActive(!boosts.empty());
        _boostRewardListView->Config(boosts);
    }
    if (_infiniteBoostRewardListView) {
        _infiniteBoostRewardListView->GetGameObject()->SetActive(!infiniteBoosts.empty());
        // When no unlimited boost has a duration the heading stays empty, rather than showing a
        // time of zero.
        const std::string heading = shortestTime > 0 ? TimeUtils::FormatShortTimeString(shortestTime) : "";
        _infiniteBoostRewardListView->Config(infiniteBoosts, TimeUtils::FormatShortTimeString, true, "",
                                             EventRewardBoxType::None, true, heading);
    }
}

void BundlePackView::ShowContentInItemSlots() {
    const size_t slots = std::min(_itemImages.size(), _itemText.size());
    const auto& content = _config.Pack->content;
    for (size_t i = 0; i < slots; ++i) {
        // A slot beyond the content gets a null item and is hidden. A non-null item therefore also
        // proves that content[i] below is within range.
        const Ptr<PuzzleItemMessage> item = i < content.size() ? FindPuzzleItem(content[i]->itemId) : nullptr;
        SetObjectActiveIfNotNull(_itemImages[i], item != nullptr);
        SetObjectActiveIfNotNull(_itemText[i], item != nullptr);
        if (item) {
            LoadSprite(_itemImages[i], item->icon);
            _itemText[i]->SetText(SlotText(*item, *content[i]));
        }
    }
}

void BundlePackView::OnBuyButtonTapped() {
    // The controller is null until Configure has run, and a tap before that does nothing.
    if (_controller) {
        _controller->OnBuyButtonTapped();
    }
}

void BundlePackView::BundlePackPurchased() {
    StartCoroutine(PurchasedSequence());
}

// Runs as a coroutine because it has to let frames pass. It waits ten of them, puts the thanks
// dialog on the presentation stack, and only then has the controller check pending purchases and
// dismiss the offer.
Routine BundlePackView::PurchasedSequence() {
    for (int frame = 0; frame < kFramesBeforePurchasedDialog; ++frame) {
        co_yield NextFrame();
    }
    // The null callback is allowed, as the dialog's constructor swaps in one that does nothing.
    // With false, the number of lines alone picks the dialog's size.
    New<BundlePackPurchasedViewController>(_config.Pack, nullptr, false)->Present();
    if (_controller) {
        _controller->Cancel();
    }
}

// The widgets are optional because one class serves both content layouts, so a method must test a
// widget, or go through a helper that does, before using it.
DESCRIBE(BundlePackView) {
    OPTIONAL_FIELD(_themedObject);
    OPTIONAL_FIELD(_controlTheme);
    OPTIONAL_FIELD(_standardPackTheme);
    OPTIONAL_FIELD(_webstoreExclusiveTheme);
    OPTIONAL_FIELD(_newPriceLabelList);
    OPTIONAL_FIELD(_priceLabelNoSaleList);
    OPTIONAL_FIELD(_originalPriceTagList);
    OPTIONAL_FIELD(_newPriceLabel);
    OPTIONAL_FIELD(_priceLabelNoSale);
    OPTIONAL_FIELD(_originalPriceTag);
    OPTIONAL_FIELD(_timerLabel);
    OPTIONAL_FIELD(_timerFrame);
    OPTIONAL_FIELD(_timerLabelReplacement);
    OPTIONAL_FIELD(_saleTag);
    OPTIONAL_FIELD(_localizableSaleTags);
    OPTIONAL_FIELD(_titleLabel);
    OPTIONAL_FIELD(_gemRewardView);
    OPTIONAL_FIELD(_boostRewardListView);
    OPTIONAL_FIELD(_infiniteBoostRewardListView);
    OPTIONAL_FIELD(_itemImages);
    OPTIONAL_FIELD(_itemText);
    HANDLER(OnBuyButtonTapped);
}

} // namespace velmora

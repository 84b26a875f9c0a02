/*
 * Fills one cell of a reward list with a picture, a quantity and, for a summary box, a tooltip.
 * Configure shows a single item and ConfigureBox a box standing for several; both return how many
 * cells they filled, 1 or 0. Both first remove the tooltip button of the cell's earlier content,
 * so a cell can be configured repeatedly. A tap on the box's image leads to ShowTooltip, which
 * builds the tooltip from the items stored with the listener.
 */
#include "rewards/RewardItemView.h"

#include "app/App.h"
#include "app/content/AppContext.h"
#include "app/localization/LocalizationManager.h"
#include "config/experiments/Experiments.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/widgets/Button.h"
#include "engine/text/Text.h"
#include "game/levels/PuzzleItems.h"
#include "home/diy/RoomFurniture.h"
#include "home/rooms/RoomQueries.h"
#include "messages/content/DIYMessages.h"
#include "messages/content/ExpansionMessage.h"
#include "messages/content/PuzzleItemMessage.h"
#include "rewards/RewardTooltipView.h"
#include "rewards/Rewards.h"
#include "rewards/TooltipManager.h"
#include "services/assets/PrefabLoader.h"
#include "services/time/TimeUtils.h"
#include "ui/images/ImageExtensions.h"
#include "ui/text/fonts/FontController.h"

namespace velmora {

namespace {

/// What a reward of furniture shows until the piece's own picture is there.
constexpr const char* kFurniturePlaceholder = "art/furniture_placeholder";
constexpr const char* kTooltipTemplate = "events/leaderboard/RewardTooltipLeaderboardView";
constexpr std::string_view kTooltipContainerSuffix = "Tooltip_Container";

// Falls back to the plain figure, such as "x3", both when the item has no key and when the
// formatted string comes back empty.
std::string QuantityText(const PuzzleItemMessage& item, const std::string& prefix, int quantity) {
    const std::string text = item.quantityLocKey.empty()
                                 ? ""
                                 : LocalizationManager::FormatQuantityString(item.quantityLocKey, prefix, quantity);
    return text.empty() ? Format("x{0}", quantity) : text;
}

// Looks only at direct children and takes the first match. Getting the cell itself back tells
// ShowTooltip to shift the tooltip.
Ref<GameObject> TooltipContainer(const Ref<GameObject>& cell) {
    for (const Ref<Transform>& child : cell->GetTransform()->Children()) {
        if (child->GetGameObject()->Name().ends_with(kTooltipContainerSuffix)) {
            return child->GetGameObject();
        }
    }
    return cell;
}

} // namespace

int RewardItemView::Configure(const Ptr<RewardItemMessage>& item, const RewardTimeFormatter& timeFormatter,
                              bool smallRewardedFurnitureImage, const std::string& quantityLocKeyPrefix,
                              bool hideQuantity) {
    // The cell may have shown a box before; its button must go, or this item would open the old
    // box's tooltip.
    ClearTooltipHandler();
    if (!item) {
        GetGameObject()->SetActive(false);
        return 0;
    }
    // The order of the tests decides: an item with at least one coin is shown as coins even if it
    // also carries gems or an id.
    if (const int coins = Coins(*item); coins >= 1) {
        ShowPicture(Icon(*item), IconSetNativeSize(*item));
        if (hideQuantity) {
            SetQuantity("");
            return 1;
        }
        SetAmount(
            LocalizationManager::FormatQuantityString("REWARD_ITEM:{0}COINS_QUANTITY", quantityLocKeyPrefix, coins),
            coins);
        return 1;
    }
    if (const int gems = Gems(*item); gems >= 1) {
        ShowPicture(Icon(*item), IconSetNativeSize(*item));
        SetAmount(LocalizationManager::FormatQuantityString("REWARD_ITEM:{0}GEMS_QUANTITY", quantityLocKeyPrefix, gems),
                  gems);
        return 1;
    }
    if (const Ptr<PuzzleItemMessage> puzzleItem = FindPuzzleItem(item->id)) {
        ShowPicture(Icon(*item), IconSetNativeSize(*item));
        // Without a label there is no text to build, and the picture alone counts as a filled
        // cell.
        if (!_quantityText) {
            return 1;
        }
        SetQuantity(hideQuantity ? "" : PuzzleItemQuantity(*item, timeFormatter, quantityLocKeyPrefix));
        return 1;
    }
    const auto& furniture = App::Context()->diyItems;
    if (const auto found = furniture.find(item->diyItemId); item->diyItemId >= 1 && found != furniture.end()) {
        GetGameObject()->SetActive(true);
        // The piece's picture is drawn from its model once, and kept; until then the cell shows a sketch of furniture.
        LoadSprite(_image, kFurniturePlaceholder);
        // Has to follow the placeholder, which could otherwise cover a picture already set.
        RoomFurniture::ShowThumbnail(found->second, _image, smallRewardedFurnitureImage);
        // A piece is named by the strings of the room that carries it.
        const Ptr<ExpansionMessage> room = App::Context()->GetExpansion(found->second->expansionId);
        SetQuantity(room ? Name(*room) : "");
        return 1;
    }
    // No kind matched, and 0 tells the caller that this item filled no cell.
    return 0;
}

// Expects an id that FindPuzzleItem knows, as Configure has checked, since the result is used
// without a test. The infinite bonuses show their duration and leave the item's quantity out.
std::string RewardItemView::PuzzleItemQuantity(const RewardItemMessage& item, const RewardTimeFormatter& timeFormatter,
                                               const std::string& quantityLocKeyPrefix) const {
    const Ptr<PuzzleItemMessage> puzzleItem = FindPuzzleItem(item.id);
    switch (puzzleItem->bonusType) {
    case BonusType::InfiniteEnergy:
    case BonusType::InfiniteBoost:
        return timeFormatter ? timeFormatter(puzzleItem->bonusAmount)
                             : TimeUtils::FormatShortTimeString(puzzleItem->bonusAmount);
    case BonusType::LimitedTimeMaxEnergy: return Localize("GENERIC_WORD:MAX");
    // Two items worth 50 gems each make 100, which then passes through the experiment's
    // adjustment.
    case BonusType::DailyGems:
        return QuantityText(*puzzleItem, quantityLocKeyPrefix,
                            Experiment809_NewGemEconomy::GetModifiedGems(Quantity(item) * puzzleItem->bonusAmount));
    default: return QuantityText(*puzzleItem, quantityLocKeyPrefix, Quantity(item));
    }
}

// The formatter, the size flag and the prefix go unused, because a box shows its picture without a
// quantity. With no items, or a kind without a summary picture, the cell is hidden.
int RewardItemView::ConfigureBox(EventRewardBoxType boxType, const RewardList& items, const RewardTimeFormatter&, bool,
                                 const std::string&, bool showTooltip) {
    ClearTooltipHandler();
    const std::string sprite = SummaryBoxSprite(boxType);
    if (items.empty() || sprite.empty()) {
        GetGameObject()->SetActive(false);
        return 0;
    }
    ShowPicture(sprite, false);
    SetQuantity("");
    if (showTooltip) {
        SetupTooltipHandler(items);
    }
    return 1;
}

void RewardItemView::ShowPicture(const std::string& sprite, bool nativeSize) {
    GetGameObject()->SetActive(true);
    LoadSprite(_image, sprite);
    if (nativeSize) {
        _image->SetNativeSize();
    }
}

void RewardItemView::SetQuantity(const std::string& text) {
    SetTextIfNotNull(_quantityText, text);
}

void RewardItemView::SetAmount(const std::string& text, int amount) {
    SetQuantity(text);
    // A tile too narrow for "100 coins" in the player's language says the figure alone: its picture says what it
    // counts.
    const Ref<Text> label = _quantityText ? _quantityText->GetComponent<Text>() : nullptr;
    // The text has to be in place before its fit can be measured.
    if (label && !text.empty() && !label->FitsBox()) {
        SetQuantity(LocalizationManager::Instance().GetStringForNumber(amount));
    }
}

void RewardItemView::SetupTooltipHandler(const RewardList& items) {
    if (_tooltipButton) {
        return;
    }
    // The image must take part in hit tests for the new button to receive taps;
    // ClearTooltipHandler turns this off again.
    _image->SetRaycastTarget(true);
    _tooltipButton = _image->GetGameObject()->AddComponent<Button>();
    _tooltipButton->onClick.AddListener(Bind(this, [this, items] { ShowTooltip(items); }));
}

void RewardItemView::ClearTooltipHandler() {
    // Returning here leaves the raycast setting of a cell that has no tooltip button as it was.
    if (!_tooltipButton) {
        return;
    }
    _tooltipButton->onClick.RemoveAllListeners();
    Destroy(_tooltipButton);
    // Cleared so that SetupTooltipHandler adds a new button instead of returning early.
    _tooltipButton = nullptr;
    _image->SetRaycastTarget(false);
}

void RewardItemView::ShowTooltip(RewardList items) {
    const Ref<GameObject> container = TooltipContainer(GetGameObject());
    const bool onCell = container == GetGameObject();
    // Measured up front and passed by value: the callback below captures nothing of the cell, so
    // it does not depend on the cell still being there.
    const float cellHeight = GetGameObject()->GetComponent<RectTransform>()->RectSize().y;
    PrefabLoader::InstantiateOnObject(
        container, kTooltipTemplate, [items, onCell, cellHeight](Ref<GameObject> tooltip) {
            const Ref<RewardTooltipView> view = tooltip->GetComponent<RewardTooltipView>();
            view->Configure(items, "", "");
            view->SetAboveCaratEnabled(false);
            view->SetBelowCaratEnabled(true);
            // On the cell itself the tooltip is raised by the cell's height, so by 120 for a cell
            // 120 high; in a container its position is left as instantiated.
            if (onCell) {
                tooltip->GetComponent<RectTransform>()->SetAnchoredPosition({0, cellHeight});
            }
            view->Show();
            TooltipManager::Instance().RegisterTooltip(tooltip);
        });
}

DESCRIBE(RewardItemView) {
    FIELD(_image);
    OPTIONAL_FIELD(_quantityText);
}

} // namespace velmora

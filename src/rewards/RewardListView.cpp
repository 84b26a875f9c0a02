/*
 * Spreads a list of rewards over a fixed set of cells and switches the spare cells off. Config
 * starts again from the first cell at each call, and GetViewsShown counts the cells that are
 * active at that moment.
 */
#include "rewards/RewardListView.h"

#include "ui/text/fonts/FontController.h"

namespace velmora {

void RewardListView::Config(const RewardList& configItems, const RewardTimeFormatter& timeFormatter,
                            bool smallRewardedFurnitureImage, const std::string& quantityLocKeyPrefix,
                            EventRewardBoxType boxType, bool showBoxTooltip, const std::string& listQuantityText) {
    const bool listQuantity = !listQuantityText.empty() && _quantityText;
    if (listQuantity) {
        _quantityText->SetText(listQuantityText);
    }
    size_t used = 0;
    // A lone reward is shown as itself even when a box type is set.
    if (boxType != EventRewardBoxType::None && configItems.size() >= 2) {
        if (!_items.empty()) {
            _items[0]->ConfigureBox(boxType, configItems, timeFormatter, smallRewardedFurnitureImage,
                                    quantityLocKeyPrefix, showBoxTooltip);
            used = 1;
        }
    } else {
        for (const Ptr<RewardItemMessage>& item : configItems) {
            if (used == _items.size()) {
                break;
            }
            // Configure answers 1 or 0, so a declined reward leaves `used` unchanged and the next
            // one tries the same cell. With A, B and C, where B is declined, A takes cell 0 and C
            // takes cell 1.
            used += _items[used]->Configure(item, timeFormatter, smallRewardedFurnitureImage, quantityLocKeyPrefix,
                                            listQuantity);
        }
    }
    for (size_t i = used; i < _items.size(); ++i) {
        _items[i]->GetGameObject()->SetActive(false);
    }
}

int RewardListView::GetViewsShown() const {
    return static_cast<int>(std::ranges::count_if(
        _items, [](const Ref<RewardItemView>& cell) { return cell->GetGameObject()->ActiveSelf(); }));
}

DESCRIBE(RewardListView) {
    OPTIONAL_FIELD(_quantityText);
    FIELD(_items);
}

} // namespace velmora

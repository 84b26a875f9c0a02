#pragma once

#include "rewards/RewardItemView.h"

namespace velmora {

/// Fills a fixed row of cells from a list of rewards, in order, and hides the cells left over.
class RewardListView : public Component {
    DESCRIBED(RewardListView, Component)
public:
    void Config(const RewardList& configItems, const RewardTimeFormatter& timeFormatter = {},
                bool smallRewardedFurnitureImage = true, const std::string& quantityLocKeyPrefix = "",
                EventRewardBoxType boxType = EventRewardBoxType::None, bool showBoxTooltip = true,
                const std::string& listQuantityText = "");
    int GetViewsShown() const;
    /// The cells in order; the n-th shows the n-th reward.
    const std::vector<Ref<RewardItemView>>& Items() const { return _items; }

private:
    Ref<FontController> _quantityText;
    std::vector<Ref<RewardItemView>> _items;
};

} // namespace velmora

#pragma once

#include "engine/scene/Component.h"
#include "rewards/EventRewardBoxType.h"

#include <functional>

namespace velmora {

class Button;
class FontController;
class Image;
class RewardItemMessage;

using RewardList = std::vector<Ptr<RewardItemMessage>>;
/// Writes a number of seconds; the short time format when absent.
using RewardTimeFormatter = std::function<std::string(int)>;

/// One cell of a reward list: an item's picture and quantity, or a box that stands for several and lists them in a
/// tooltip when pressed.
class RewardItemView : public Component {
    DESCRIBED(RewardItemView, Component)
public:
    /// 1 when the cell shows the item; 0 when it declines it, and stays free for another.
    int Configure(const Ptr<RewardItemMessage>& item, const RewardTimeFormatter& timeFormatter,
                  bool smallRewardedFurnitureImage, const std::string& quantityLocKeyPrefix, bool hideQuantity);
    int ConfigureBox(EventRewardBoxType boxType, const RewardList& items, const RewardTimeFormatter& timeFormatter,
                     bool smallRewardedFurnitureImage, const std::string& quantityLocKeyPrefix, bool showTooltip);
    void SetupTooltipHandler(const RewardList& items);
    void ClearTooltipHandler();
    void ShowTooltip(RewardList items);
    /// The picture, which a screen may replace with a reward's own.
    const Ref<Image>& ItemImage() const { return _image; }
    /// The amount under the picture, which a screen may write its own way.
    void SetQuantity(const std::string& text);

private:
    void ShowPicture(const std::string& sprite, bool nativeSize);
    /// The amount in words, or the bare figure where the words do not fit the tile.
    void SetAmount(const std::string& text, int amount);
    std::string PuzzleItemQuantity(const RewardItemMessage& item, const RewardTimeFormatter& timeFormatter,
                                   const std::string& quantityLocKeyPrefix) const;

    Ref<Image> _image;
    Ref<FontController> _quantityText;
    Ref<Button> _tooltipButton;
};

} // namespace velmora

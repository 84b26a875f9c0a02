#pragma once

#include "engine/scene/Component.h"
#include "home/doobers/CurrencyData.h"

#include <optional>

namespace velmora {

class FontController;
class Image;

/// One slot of a row of earned currencies: the currency's picture and its amount.
class ImageDooberBehavior : public Component {
    DESCRIBED(ImageDooberBehavior, Component)
public:
    /// What a currency without a picture of its own shows.
    static constexpr char kDefaultImagePath[] = "art/coin_icon";

    /// Hides the slot for no data.
    virtual void Configure(const std::optional<CurrencyData>& currencyData);
    /// The coins' picture for a kind that has none: its feature is not running, or the kind is unknown.
    static std::string GetImagePathForCurrency(CurrencyType type);
    void Show();
    void Hide();

private:
    Ref<Image> currencyImage;
    Ref<FontController> amountText;
};

} // namespace velmora

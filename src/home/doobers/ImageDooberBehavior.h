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
    /// Hides the slot for no data.
    void Configure(const std::optional<CurrencyData>& currencyData);
    void Show();
    void Hide();

private:
    Ref<Image> _image;
    Ref<FontController> _amountText;
};

} // namespace velmora

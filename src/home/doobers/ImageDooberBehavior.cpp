#include "home/doobers/ImageDooberBehavior.h"

#include "app/localization/LocalizationManager.h"
#include "engine/canvas/Image.h"
#include "home/doobers/CurrencyPictures.h"
#include "ui/images/ImageExtensions.h"
#include "ui/text/fonts/FontController.h"

namespace velmora {

namespace {

std::string ImagePath(CurrencyType type) {
    switch (type) {
    case CurrencyType::Coins: return "ui/icons/coin";
    case CurrencyType::Gems: return "ui/icons/gem";
    default: return CurrencyPictures::Of(type);
    }
}

} // namespace

void ImageDooberBehavior::Configure(const std::optional<CurrencyData>& currencyData) {
    if (!currencyData) {
        Hide();
        return;
    }
    LoadSprite(_image, ImagePath(currencyData->currencyType));
    _amountText->SetText(LocalizationManager::Instance().GetStringForNumber(currencyData->amount));
    Show();
}

void ImageDooberBehavior::Show() {
    GetGameObject()->SetActive(true);
}

void ImageDooberBehavior::Hide() {
    GetGameObject()->SetActive(false);
}

DESCRIBE(ImageDooberBehavior) {
    FIELD(_image);
    FIELD(_amountText);
}

} // namespace velmora

#include "home/doobers/ImageDooberBehavior.h"

#include "app/localization/LocalizationManager.h"
#include "engine/canvas/Image.h"
#include "home/doobers/CurrencyPictures.h"
#include "messages/events/RewardMessages.h"
#include "ui/images/ImageExtensions.h"
#include "ui/text/fonts/FontController.h"

namespace velmora {

// TODO(teams): the team chest's key picture comes through CurrencyPictures with the team chest.
// TODO(pvp): the match's and the tournament round's currency pictures, through CurrencyPictures.
// TODO(vip): the VIP tickets' picture, through CurrencyPictures.
// TODO(season-pass): the season pass points' picture, through CurrencyPictures.
// TODO(sweepstakes): the sweepstakes tickets' picture, through CurrencyPictures.
std::string ImageDooberBehavior::GetImagePathForCurrency(CurrencyType type) {
    switch (type) {
    case CurrencyType::Coins: return kDefaultImagePath;
    case CurrencyType::Gems: return RewardItemMessage::kGemIcon;
    default: break;
    }
    std::string picture = CurrencyPictures::Of(type);
    return picture.empty() ? kDefaultImagePath : picture;
}

void ImageDooberBehavior::Configure(const std::optional<CurrencyData>& currencyData) {
    if (!currencyData) {
        Hide();
        return;
    }
    Show();
    LoadSprite(currencyImage, GetImagePathForCurrency(currencyData->currencyType));
    if (amountText) {
        amountText->SetText(LocalizationManager::Instance().GetStringForNumber(currencyData->amount));
    }
}

void ImageDooberBehavior::Show() {
    GetGameObject()->SetActive(true);
}

void ImageDooberBehavior::Hide() {
    GetGameObject()->SetActive(false);
}

DESCRIBE(ImageDooberBehavior) {
    FIELD(currencyImage);
    OPTIONAL_FIELD(amountText);
}

} // namespace velmora

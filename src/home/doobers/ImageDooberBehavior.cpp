/*
 * Fills one slot of a currency row: a value shows the slot with its picture and amount, and no
 * value hides it.
 */
#include "home/doobers/ImageDooberBehavior.h"

#include "app/localization/LocalizationManager.h"
#include "engine/canvas/Image.h"
#include "home/doobers/CurrencyPictures.h"
#include "messages/events/RewardMessages.h"
#include "ui/images/ImageExtensions.h"
#include "ui/text/fonts/FontController.h"

namespace velmora {

// The pictures of the features' own currencies come through CurrencyPictures.
std::string ImageDooberBehavior::GetImagePathForCurrency(CurrencyType type) {
    switch (type) {
    case CurrencyType::Coins: return kDefaultImagePath;
    case CurrencyType::Gems: return RewardItemMessage::kGemIcon;
    default: break;
    }
    // An empty path means that CurrencyPictures has none for this kind, and the coin picture then
    // fills the slot.
    std::string picture = CurrencyPictures::Of(type);
    return picture.empty() ? kDefaultImagePath : picture;
}

void ImageDooberBehavior::Configure(const std::optional<CurrencyData>& currencyData) {
    if (!currencyData) {
        Hide();
        return;
    }
    // Shown again here because an earlier call without data may have hidden the slot.
    Show();
    LoadSprite(currencyImage, GetImagePathForCurrency(currencyData->currencyType));
    // The text is optional: a slot without one shows its picture alone.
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

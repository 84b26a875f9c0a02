/*
 * Words a pack's unlimited lives by one of two routes.
 */
#include "store/views/BundleContentText.h"

#include "app/localization/LocalizationManager.h"
#include "messages/content/PuzzleItemMessage.h"
#include "services/time/TimeUtils.h"

namespace velmora {

std::string InfiniteEnergyText(const PuzzleItemMessage& item, int quantity) {
    if (item.labelReplacement.empty()) {
        return LocalizeCount("TIME:HOURS", quantity, quantity);
    }
    // The bonus amount counts per unit: with a quantity of 3, three times bonusAmount is
    // formatted.
    return Localize(item.labelReplacement, TimeUtils::FormatLongTimeString(item.bonusAmount * quantity));
}

} // namespace velmora

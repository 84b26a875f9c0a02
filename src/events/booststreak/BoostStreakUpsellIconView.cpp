#include "events/booststreak/BoostStreakUpsellIconView.h"

#include "app/localization/LocalizationManager.h"
#include "ui/text/fonts/FontController.h"

namespace velmora {

// TODO(boost-streak): the streak's stage picture.
void BoostStreakUpsellIconView::Configure(const Ptr<BoostStreakEventMessage>&) {
    _text->SetText(Localize("BOOST_STREAK:UPSELL_WARNING"));
}

DESCRIBE(BoostStreakUpsellIconView) {
    FIELD(_text);
}

} // namespace velmora

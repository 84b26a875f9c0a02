#include "events/survivalstreak/SurvivalStreakUpsellView.h"

#include "app/localization/LocalizationManager.h"
#include "ui/text/fonts/FontController.h"

namespace velmora {

void SurvivalStreakUpsellView::Configure(int wins, int winsNeeded) {
    _text->SetText(Localize("SURVIVAL_STREAK:UPSELL_WARNING", wins, winsNeeded));
}

DESCRIBE(SurvivalStreakUpsellView) {
    FIELD(_text);
}

} // namespace velmora

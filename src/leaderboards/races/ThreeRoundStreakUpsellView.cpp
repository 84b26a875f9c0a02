#include "leaderboards/races/ThreeRoundStreakUpsellView.h"

#include "app/localization/LocalizationManager.h"
#include "ui/text/fonts/FontController.h"

namespace velmora {

void ThreeRoundStreakUpsellView::Configure(int score, int roundIndex) {
    _text->SetText(Localize("ROUND_STREAK:UPSELL_WARNING", score, roundIndex + 1));
}

DESCRIBE(ThreeRoundStreakUpsellView) {
    FIELD(_text);
}

} // namespace velmora

#include "events/streakchest/StreakChestUpsellView.h"

#include "app/localization/LocalizationManager.h"
#include "ui/text/fonts/FontController.h"

namespace velmora {

// TODO(streak-chest): the chest's picture and the rewards kept in it.
void StreakChestUpsellView::Config(const Ptr<StreakChestEvent>&) {
    _text->SetText(Localize("STREAK_CHEST:UPSELL_WARNING"));
}

DESCRIBE(StreakChestUpsellView) {
    FIELD(_text);
}

} // namespace velmora

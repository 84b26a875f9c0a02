/*
 * Shows the gem balance by polling it once a second, from the moment the widget is enabled until
 * it is disabled.
 */
#include "puzzle/screen/GemHudWidget.h"

#include "app/App.h"
#include "app/localization/LocalizationManager.h"
#include "config/game/AppConfig.h"
#include "config/player/PlayerWallet.h"
#include "core/extensions/GameObjectExtensions.h"
#include "puzzle/control/LevelScreens.h"
#include "ui/text/fonts/FontController.h"

namespace velmora {

Routine GemHudWidget::KeepRefreshed() {
    constexpr float kRefreshPeriod = 1;
    // Ends only from outside, when `OnDisable` stops the coroutine.
    while (true) {
        _gemBalanceText->SetText(LocalizationManager::Instance().GetStringForNumber(UserWallet().Gems()));
        SetActiveIfNotNull(_iapEnabledContainers, App::Config().IsIAPEnabled());
        co_yield WaitForSeconds(kRefreshPeriod);
    }
}

void GemHudWidget::ShowCurrencyStore() {
    // Asked again here, since the containers can lag up to a second behind the setting.
    if (App::Config().IsIAPEnabled()) {
        LevelScreens::Current().ShowShop({});
    }
}

DESCRIBE(GemHudWidget) {
    FIELD(_gemBalanceText);
    OPTIONAL_FIELD(_iapEnabledContainers);
    HANDLER(ShowCurrencyStore);
}

} // namespace velmora

#include "app/dialogs/EnergyRefilledView.h"

#include "app/App.h"
#include "app/localization/LocalizationManager.h"
#include "config/player/AppUser.h"
#include "services/time/TimeUtils.h"
#include "ui/dialogs/BasicDialogViewController.h"
#include "ui/text/FontController.h"

namespace velmora {

void EnergyRefilledView::Present(Action<> closeAction) {
    BasicDialogViewController<EnergyRefilledView>::Present("app/Dialogs/EnergyRefilledDialog",
                                                           [closeAction](Ref<EnergyRefilledView> view) {
                                                               view->_closeAction = closeAction;
                                                               view->Refresh();
                                                           });
}

void EnergyRefilledView::Refresh() {
    AppUser& user = App::User();
    if (user.IsInfiniteEnergy()) {
        const int minutes =
            static_cast<int>(std::nearbyint(double(user.TimeUntilInfiniteEnergyStop()) / TimeUtils::Minute));
        _header->SetText(Localize("ENERGY_REFILLED:INFINITE:HEADER"));
        _message->SetText(
            Localize("ENERGY_REFILLED:INFINITE:BODY", TimeUtils::FormatLongTimeString(minutes * TimeUtils::Minute)));
    } else if (user.Energy() < user.MaxEnergy()) {
        _header->SetText(Localize("ENERGY_REFILLED:PLUS_1:HEADER"));
        _message->SetText(Localize("ENERGY_REFILLED:PLUS_1:BODY"));
    } else {
        _header->SetText(Localize("FULL_LIVES:HEADER"));
        _message->SetText(Localize("FULL_LIVES:YOUR_LIVES_HAVE_BEEN_REFILLED"));
    }
}

void EnergyRefilledView::OnCloseButtonPressed() {
    DialogUtil::FadeOutAndHide(this);
    std::exchange(_closeAction, {}).InvokeIfSet();
}

DESCRIBE(EnergyRefilledView) {
    FIELD(_header);
    FIELD(_message);
    HANDLER(OnCloseButtonPressed);
}

} // namespace velmora

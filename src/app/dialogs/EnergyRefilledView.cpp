/*
 * Shows the result of a refill or an offer purchase. Refresh always sets the header and message
 * from the current state of the lives, then chooses between the default button and the season pass
 * part. That part needs both a purchase and an offer that is still running. Closing runs the
 * caller's action, while the season pass button opens the offer.
 */
#include "app/dialogs/EnergyRefilledView.h"

#include "app/localization/LocalizationManager.h"
#include "config/player/PlayerLives.h"
#include "core/extensions/GameObjectExtensions.h"
#include "core/themes/ThemedObject.h"
#include "engine/canvas/Image.h"
#include "services/time/TimeUtils.h"
#include "ui/dialogs/BasicDialogViewController.h"
#include "ui/images/ImageExtensions.h"
#include "ui/text/fonts/FontController.h"

namespace velmora {

namespace {

/// The offer that raises the most lives, while it runs; null otherwise.
const MaxEnergyOffers::Entry* RunningOffer() {
    const MaxEnergyOffers::Entry* offer = MaxEnergyOffers::Offer();
    // The entry's functions are optional, so an offer that cannot say whether it runs counts as
    // not running.
    return offer && offer->running && offer->running() ? offer : nullptr;
}

} // namespace

void EnergyRefilledView::Present(Action<> closeAction, PurchaseType seasonPassPurchaseType) {
    BasicDialogViewController<EnergyRefilledView>::Present(
        "app/Dialogs/EnergyRefilledDialog", [closeAction, seasonPassPurchaseType](Ref<EnergyRefilledView> view) {
            // The callback fills the view before the player can use it: the close button relies on
            // the action stored here.
            view->_closeAction = closeAction;
            view->Refresh(seasonPassPurchaseType);
        });
}

void EnergyRefilledView::Refresh(PurchaseType seasonPassPurchaseType) {
    RefreshTexts();
    // After a purchase whose offer has since stopped running, the dialog falls back to its default
    // layout.
    const bool seasonPass = seasonPassPurchaseType != PurchaseType::None && RunningOffer();
    SetActiveIfNotNull(_defaultButtonContainer, !seasonPass);
    SetActiveIfNotNull(_seasonPassButtonContainer, seasonPass);
    SetActiveIfNotNull(_seasonPassTextContainer, seasonPass);
    if (seasonPass) {
        ShowSeasonPassReward(seasonPassPurchaseType);
    }
}

void EnergyRefilledView::RefreshTexts() {
    // Asked first, since the count of lives says nothing about unlimited play.
    if (UserLives().IsInfiniteEnergy()) {
        const int minutes =
            static_cast<int>(std::nearbyint(double(UserLives().TimeUntilInfiniteEnergyStop()) / TimeUtils::Minute));
        _header->SetText(Localize("ENERGY_REFILLED:INFINITE:HEADER"));
        _message->SetText(
            Localize("ENERGY_REFILLED:INFINITE:BODY", TimeUtils::FormatLongTimeString(minutes * TimeUtils::Minute)));
    } else if (UserLives().Energy() < UserLives().MaxEnergy()) {
        _header->SetText(Localize("ENERGY_REFILLED:PLUS_1:HEADER"));
        _message->SetText(Localize("ENERGY_REFILLED:PLUS_1:BODY"));
    } else {
        _header->SetText(Localize("FULL_LIVES:HEADER"));
        _message->SetText(Localize("FULL_LIVES:YOUR_LIVES_HAVE_BEEN_REFILLED"));
    }
}

void EnergyRefilledView::ShowSeasonPassReward(PurchaseType purchase) {
    const MaxEnergyOffers::Entry* offer = RunningOffer();
    // The offer is looked up anew and may lack this function; the containers then stay as Refresh
    // set them.
    if (!offer || !offer->bought) {
        return;
    }
    const MaxEnergyOffers::Bought bought = offer->bought(purchase);
    SetTextIfNotNull(_seasonPassTextLabel, bought.text);
    if (_seasonPassMaxEnergyImage) {
        // An offer without an icon hides the image, so no sprite from the prefab is left showing.
        _seasonPassMaxEnergyImage->GetGameObject()->SetActive(!bought.icon.empty());
        if (!bought.icon.empty()) {
            LoadSprite(_seasonPassMaxEnergyImage, bought.icon);
        }
    }
    ApplyThemeIfNotNull(_seasonPassThemedObject, bought.theme);
}

void EnergyRefilledView::OnCloseButtonPressed() {
    DialogUtil::FadeOutAndHide(this);
    // The action is emptied before it runs, so a second press or the back button during the fade
    // cannot run it again.
    std::exchange(_closeAction, {}).InvokeIfSet();
}

void EnergyRefilledView::OnSeasonPassButtonPressed() {
    DialogUtil::FadeOutAndHide(this);
    // The offer may have ended while the dialog was open, and then the button only closes it. The
    // close action is not run on this path.
    if (const MaxEnergyOffers::Entry* offer = RunningOffer(); offer && offer->open) {
        offer->open();
    }
}

// _header and _message are used without a null check and must stay required; the optional fields
// are reached only behind one, so a prefab may leave them out.
DESCRIBE(EnergyRefilledView) {
    FIELD(_header);
    FIELD(_message);
    OPTIONAL_FIELD(_defaultButtonContainer);
    OPTIONAL_FIELD(_seasonPassButtonContainer);
    OPTIONAL_FIELD(_seasonPassTextContainer);
    OPTIONAL_FIELD(_seasonPassTextLabel);
    OPTIONAL_FIELD(_seasonPassMaxEnergyImage);
    OPTIONAL_FIELD(_seasonPassThemedObject);
    HANDLER(OnCloseButtonPressed);
    HANDLER(OnSeasonPassButtonPressed);
}

} // namespace velmora

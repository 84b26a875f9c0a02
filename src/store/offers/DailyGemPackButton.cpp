/*
 * Shows the daily gem pack's icon on the HUD and leads its press to the explanation, the offer or
 * an error. Refresh works out visibility, badge and spotlight from the layout gate, the player's
 * record and the store; the record itself belongs to DailyGemPackManager. Awake publishes the icon
 * through Current, which the tutorial code uses to find it, and OnDestroy withdraws it.
 */
#include "store/offers/DailyGemPackButton.h"

#include "app/App.h"
#include "config/game/AppConfig.h"
#include "config/player/CompletedTutorials.h"
#include "config/player/PlayerTutorials.h"
#include "config/player/Tutorials.h"
#include "core/collections/Contributions.h"
#include "core/extensions/GameObjectExtensions.h"
#include "engine/core/Global.h"
#include "home/HomeController.h"
#include "home/HomeHUDControl.h"
#include "hud/HUDIcons.h"
#include "messages/store/OfferMessages.h"
#include "store/StoreManagerCombined.h"
#include "store/offers/DailyGemPackGates.h"
#include "store/offers/DailyGemPackManager.h"
#include "store/offers/DailyGemPackView.h"
#include "ui/text/fonts/FontController.h"

namespace velmora {

namespace {

Global<Ref<DailyGemPackButton>> current;

bool TutorialActive() {
    const Ref<HomeController> home = HomeController::Instance();
    return home && home->HUDControl().IsDailyGemPackTutorialActive();
}

} // namespace

Ref<DailyGemPackButton> DailyGemPackButton::Current() {
    return *current;
}

void DailyGemPackButton::Awake() {
    *current = this;
}

void DailyGemPackButton::OnDestroy() {
    // Cleared only while it still names this icon: if a new one woke before this one was
    // destroyed, the new one has to stay.
    if (*current == Ref<DailyGemPackButton>(this)) {
        *current = nullptr;
    }
}

// Answers whether the icon is shown. It stays hidden without a record, or when the configuration
// does not know the record's pack.
bool DailyGemPackButton::Refresh(bool shouldShow) {
    const Ptr<UserDailyGemPackMessage> pack =
        DailyGemPackGates::IsDailyGemPack() ? DailyGemPackManager::Instance().GetUserDailyGemPack() : nullptr;
    const Ptr<DailyGemPackMessage> offer = pack ? DailyGemPackManager::GDP(*pack) : nullptr;
    if (!shouldShow || !offer) {
        SetActiveIfNotNull(_buttonObject, false);
        return false;
    }
    SetActiveIfNotNull(_buttonObject, true);
    // Has to come before the pending check, whose "!" replaces the text written here.
    UpdateGemAmount(pack);
    if (App::Store().HasPendingDailyGemPackPurchase()) {
        SetActiveIfNotNull(_badge, true);
        SetTextIfNotNull(_badgeText, "!");
    } else {
        SetActiveIfNotNull(_badge, DailyGemPackManager::ReadyToRedeem(*pack));
    }
    const bool taught = TutorialActive();
    SetActiveIfNotNull(_tutorialSpotlight, taught);
    if (taught) {
        // The HUD takes its buttons away whenever it hides; this one stays for the tutorial that points at it.
        EnableButtons();
    }
    // The store does not list the product yet, so a fetch is asked for now, and a later press can
    // find the offer ready.
    if (!DailyGemPackManager::CanBePurchased(*offer)) {
        App::Store().Fetch();
    }
    return true;
}

// Follows the badge rules of Refresh without touching the view: a pending purchase or a day ready
// to redeem counts, but only for a pack that the configuration knows.
bool DailyGemPackButton::HasSomethingToCollect() const {
    const Ptr<UserDailyGemPackMessage> pack =
        DailyGemPackGates::IsDailyGemPack() ? DailyGemPackManager::Instance().GetUserDailyGemPack() : nullptr;
    return pack && DailyGemPackManager::GDP(*pack) &&
           (App::Store().HasPendingDailyGemPackPurchase() || DailyGemPackManager::ReadyToRedeem(*pack));
}

void DailyGemPackButton::EnableButtons() {
    SetButtonsEnabled(GetGameObject(), true);
}

// The badge counts waiting days and not gems: a reward of 50 shows "1", and no reward leaves the
// text empty.
void DailyGemPackButton::UpdateGemAmount(const Ptr<UserDailyGemPackMessage>& pack) {
    SetTextIfNotNull(_badgeText, DailyGemPackManager::Instance().CurrentRedeemableReward(pack) >= 1 ? "1" : "");
}

// The first press runs this method twice: once to finish the tutorial and present the explanation,
// and again when that is closed, to reach the offer.
void DailyGemPackButton::OnButtonPressed() {
    if (!DailyGemPackGates::IsDailyGemPack()) {
        return;
    }
    // Read before the tutorial is completed below, since the later branch needs to know how things
    // stood when the press came.
    const bool firstPress = !HasCompletedTutorial(Tutorials::DailyGemPack);
    if (firstPress) {
        if (const Ref<HomeController> home = HomeController::Instance()) {
            home->HUDControl().CompleteDailyGemPackTutorial();
        }
        // A press before the tutorial ever showed finishes nothing there; the explanation below still counts as
        // the tutorial, or its close would press the button into it again for ever.
        UserTutorials().Complete(Tutorials::DailyGemPack);
    }
    const Ptr<UserDailyGemPackMessage> pack = DailyGemPackManager::Instance().GetUserDailyGemPack();
    const Ptr<DailyGemPackMessage> offer = pack ? DailyGemPackManager::GDP(*pack) : nullptr;
    if (!pack) {
        return;
    }
    if (firstPress) {
        // The explanation comes first, once; closing it presses the button again.
        return DailyGemPackInfoView::Present(Bind(this, &DailyGemPackButton::OnButtonPressed));
    }
    if (offer && DailyGemPackManager::CanBePurchased(*offer)) {
        DailyGemPackView::Present(pack, true);
        return;
    }
    // The pack cannot be sold now: the player is told if needed, and the fetch gives the next
    // press a chance.
    DailyGemPackView::ShowErrorDialogIfNeeded();
    App::Store().Fetch();
}

DESCRIBE(DailyGemPackButton) {
    FIELD(_buttonObject);
    FIELD(_badge);
    FIELD(_badgeText);
    FIELD(_tutorialSpotlight);
    HANDLER(OnButtonPressed);
}

CONTRIBUTE(HUDIcons, 1300, "daily gem pack", {.templatePath = DailyGemPackButton::kTemplatePath, .rightRail = true});

} // namespace velmora

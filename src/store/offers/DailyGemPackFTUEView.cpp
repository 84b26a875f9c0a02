/*
 * Runs the tutorial that points at the daily gem pack's button. The home's popup chain starts it
 * through ShowDailyGemPackTutorialIfNeeded, which makes the note, enables the button and lights
 * its spotlight. A tap on the note goes the same way as a press of the button, and that press
 * comes back through HomeHUDControl to finish the tutorial. Whether it is running is read from the
 * note's container, so hiding the container is what ends it.
 */
#include "store/offers/DailyGemPackFTUEView.h"

#include "app/App.h"
#include "config/game/AppConfig.h"
#include "config/player/CompletedTutorials.h"
#include "config/player/PlayerTutorials.h"
#include "config/player/Tutorials.h"
#include "core/collections/Contributions.h"
#include "core/extensions/GameObjectExtensions.h"
#include "engine/core/Global.h"
#include "home/HomeCells.h"
#include "home/HomeHUDControl.h"
#include "home/HomeRoom.h"
#include "hud/HUDNote.h"
#include "hud/HUDView.h"
#include "hud/HomePopups.h"
#include "messages/store/OfferMessages.h"
#include "store/offers/DailyGemPackButton.h"
#include "store/offers/DailyGemPackGates.h"
#include "store/offers/DailyGemPackManager.h"
#include "ui/behaviours/FollowRectTransformUIObject.h"

namespace velmora {

namespace {

Global<Ref<DailyGemPackFTUEView>> tutorial;

// Holds the tutorial back until the store lists the product, so that it does not lead to an offer
// that cannot open.
bool CanBeBought() {
    const Ptr<UserDailyGemPackMessage> pack = DailyGemPackManager::Instance().GetUserDailyGemPack();
    const Ptr<DailyGemPackMessage> offer = pack ? DailyGemPackManager::GDP(*pack) : nullptr;
    return offer && DailyGemPackManager::CanBePurchased(*offer);
}

} // namespace

Ref<DailyGemPackFTUEView> GetDailyGemPackFTUE() {
    return ShowHUDNote(*tutorial);
}

bool IsDailyGemPackFTUEActive() {
    return *tutorial && (*tutorial)->IsFTUEActive();
}

bool ShowDailyGemPackTutorialIfNeeded() {
    const Ref<DailyGemPackButton> button = DailyGemPackButton::Current();
    const Ref<HUDView> hud = HUDView::AtHome();
    // The button has to be visible on screen, not merely exist, because the note is pinned to it.
    // The last test keeps a running tutorial from being started again.
    if (App::Config().IsArtTestingBuild() || !DailyGemPackGates::IsDailyGemPack() ||
        HasCompletedTutorial(Tutorials::DailyGemPack) || !button || !button->ButtonObject() ||
        !button->ButtonObject()->ActiveInHierarchy() || !hud || !CanBeBought() || IsDailyGemPackFTUEActive()) {
        return false;
    }
    const Ref<DailyGemPackFTUEView> view = GetDailyGemPackFTUE();
    if (!view) {
        return false;
    }
    hud->EnableHUDIcon(button);
    // Comes before the button's refresh, which lights the spotlight only if it finds the note's
    // container active.
    view->ShowDailyGemPackTutorial();
    // The button shows its spotlight at once, not at the HUD's next refresh.
    button->Refresh(true);
    return true;
}

void ShowDailyGemPack() {
    if (!DailyGemPackGates::IsDailyGemPack()) {
        return;
    }
    if (const Ref<DailyGemPackButton> button = DailyGemPackButton::Current()) {
        button->OnButtonPressed();
    }
}

void DailyGemPackFTUEView::Config(const Ref<HUDView>& hud) {
    _hud = hud;
    // Hidden at first, so that IsFTUEActive answers no until the tutorial is really shown.
    SetActiveIfNotNull(_dailyGemPackTutorialContainer, false);
    FollowRectTransformUIObject::PinUnder(_dailyGemPackTutorialContainer, DailyGemPackButton::Current());
}

void DailyGemPackFTUEView::ShowDailyGemPackTutorial() {
    // The exchange sets the flag and reads its old value in one step, so a repeated call does
    // nothing.
    if (std::exchange(_inTutorial, true)) {
        return;
    }
    SetActiveIfNotNull(_dailyGemPackTutorialContainer, true);
    if (HomeCells* cells = HomeCells::AtHome()) {
        cells->HideAllCTA();
    }
}

// Does nothing unless the note is showing, so a press outside the tutorial may call it too. That
// test also guarantees that the container is not null below.
void DailyGemPackFTUEView::FinishDailyGemPackTutorial() {
    if (!IsFTUEActive()) {
        return;
    }
    // Hidden before the HUD is enabled and the home refreshed, so that both find the tutorial
    // over.
    _dailyGemPackTutorialContainer->SetActive(false);
    UserTutorials().Complete(Tutorials::DailyGemPack);
    // The press leads on to the offer, which the home's popups would otherwise put up again within the minute.
    DailyGemPackManager::Instance().NoteOfferShown();
    if (_hud) {
        _hud->EnableHUD();
    }
    RefreshHome(true, true);
}

bool DailyGemPackFTUEView::IsFTUEActive() const {
    return _dailyGemPackTutorialContainer && _dailyGemPackTutorialContainer->ActiveSelf();
}

// Goes through the button's press, which finishes the tutorial and opens the explanation, instead
// of repeating those steps here.
void DailyGemPackFTUEView::OnTap() {
    ShowDailyGemPack();
}

void HomeHUDControl::CompleteDailyGemPackTutorial() {
    // The note may not have been made yet, for instance when the button is pressed before the
    // tutorial was due.
    if (*tutorial) {
        (*tutorial)->FinishDailyGemPackTutorial();
    }
}

bool HomeHUDControl::IsDailyGemPackTutorialActive() const {
    return IsDailyGemPackFTUEActive();
}

DESCRIBE(DailyGemPackFTUEView) {
    FIELD(_dailyGemPackTutorialContainer);
    HANDLER(OnTap);
}

CONTRIBUTE(HomePopups, 360, "daily gem pack tutorial",
           {.stage = HomePopups::Stage::Tutorial, .show = &ShowDailyGemPackTutorialIfNeeded, .dialogs = 2});
CONTRIBUTE(HUDTutorials, 360, "daily gem pack", {.active = &IsDailyGemPackFTUEActive});

} // namespace velmora

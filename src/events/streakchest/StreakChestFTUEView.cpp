/*
 * Introduces the streak chest to a player at home. With the events tab, the bottom menu points at
 * the chest once. Without it, the introduction takes two steps: the rules dialog completes
 * StreakChestInfo, then a note pinned to the rail's button waits for a press, which completes
 * StreakChestButton. The two completed marks decide which step comes next, and one shared note
 * carries both steps. A tap on the note goes through the button's own press handler, which calls
 * back here to finish.
 */
#include "events/streakchest/StreakChestFTUEView.h"

#include "app/App.h"
#include "config/game/AppConfig.h"
#include "config/player/CompletedTutorials.h"
#include "config/player/PlayerTutorials.h"
#include "config/player/Tutorials.h"
#include "core/collections/Contributions.h"
#include "core/extensions/GameObjectExtensions.h"
#include "engine/core/Global.h"
#include "events/streakchest/StreakChestButton.h"
#include "events/streakchest/StreakChestDialogView.h"
#include "events/streakchest/StreakChestGates.h"
#include "events/streakchest/StreakChestManager.h"
#include "events/tab/EventsTabGates.h"
#include "home/HomeCells.h"
#include "home/HomeHUDControl.h"
#include "home/HomeRoom.h"
#include "hud/HUDNote.h"
#include "hud/HUDView.h"
#include "hud/HomePopups.h"
#include "hud/menu/BottomMenuHudView.h"
#include "messages/events/StreakChestMessages.h"
#include "ui/behaviours/FollowRectTransformUIObject.h"

namespace velmora {

namespace {

Global<Ref<StreakChestFTUEView>> tutorial;

bool ShowOnTheButton(const Ptr<StreakChestEventMessage>& event) {
    const Ref<StreakChestButton> button = StreakChestButton::Current();
    const Ref<HUDView> hud = HUDView::AtHome();
    // Both marks are needed to end this path: a player who has seen the rules but not pressed the
    // button still gets the pointer. The events tab path below stops at either mark.
    if ((HasCompletedTutorial(Tutorials::StreakChestButton) && HasCompletedTutorial(Tutorials::StreakChestInfo)) ||
        !button || !button->GetGameObject()->ActiveInHierarchy() || !event || !hud) {
        return false;
    }
    if (!IsStreakChestFTUEActive()) {
        hud->EnableHUDIcon(button);
        if (const Ref<StreakChestFTUEView> view = GetStreakChestFTUE(event)) {
            view->ShowStreakChestTutorial();
        }
    }
    // Also true while the pointer is already showing, in which case nothing is started again.
    return true;
}

/// The menu's pointer at the chest in the events tab, once: a player who looked and went elsewhere is not shown it at
/// every return home. The chest's rules still come at its first opening.
bool ShowInTheEventsTab(const Ptr<StreakChestEventMessage>& event) {
    if (HasCompletedTutorial(Tutorials::StreakChestInfo) || HasCompletedTutorial(Tutorials::StreakChestButton) ||
        !event) {
        return false;
    }
    const Ref<HUDView> hud = HUDView::AtHome();
    const Ref<BottomMenuHudView> menu = hud ? hud->BottomMenuHUD() : nullptr;
    if (!menu) {
        return false;
    }
    menu->ShowStreakChestFTUE(StreakChestManager::AsTabEvent(event));
    // Marked as soon as the pointer is shown, not when the player follows it. StreakChestInfo is
    // left open.
    UserTutorials().Complete(Tutorials::StreakChestButton);
    return true;
}

} // namespace

Ref<StreakChestFTUEView> GetStreakChestFTUE(const Ptr<StreakChestEventMessage>& streakChestEvent) {
    return ShowHUDNote(*tutorial,
                       [&](StreakChestFTUEView& made, const Ref<HUDView>& hud) { made.Config(hud, streakChestEvent); });
}

// True only while the pointer is visible. The rules dialog does not count, so ShowOnTheButton can
// ask for the tutorial again during it; the note's _inTutorial flag absorbs that.
bool IsStreakChestFTUEActive() {
    return *tutorial && (*tutorial)->IsFTUEActive();
}

bool ShowStreakChestTutorialIfNeeded() {
    if (App::Config().IsArtTestingBuild() || !StreakChestGates::IsStreakChest()) {
        return false;
    }
    const Ptr<StreakChestEventMessage> event = StreakChestManager::Instance().GetActiveStreakChestEvent();
    return EventsTabGates::IsEventTab() ? ShowInTheEventsTab(event) : ShowOnTheButton(event);
}

void ShowStreakChest() {
    if (!StreakChestGates::IsStreakChest()) {
        return;
    }
    if (const Ref<StreakChestButton> button = StreakChestButton::Current()) {
        button->OnButtonPressed();
    }
}

Ref<GameObject> StreakChestFTUESpotlight() {
    const Ref<StreakChestButton> button = StreakChestButton::Current();
    return button ? button->FTUESpotlight() : nullptr;
}

void StreakChestFTUEView::Config(const Ref<HUDView>& hud, const Ptr<StreakChestEventMessage>& streakChestEvent) {
    _hud = hud;
    _streakChestEvent = streakChestEvent;
    // The pointer starts hidden because the rules may have to come first; ShowStreakChestTutorial
    // turns it on.
    SetActiveIfNotNull(_streakChestTutorialContainer, false);
    // The note pins itself to the chest's button wherever the rail has put it, below the piggy bank's and the bundle
    // pack's buttons or not.
    FollowRectTransformUIObject::PinUnder(_streakChestTutorialContainer, StreakChestButton::Current());
}

void StreakChestFTUEView::ShowStreakChestTutorial() {
    if (std::exchange(_inTutorial, true)) {
        return;
    }
    if (HomeCells* cells = HomeCells::AtHome()) {
        cells->HideAllCTA();
    }
    // The second step: the pointer and the button's spotlight come on together, and _inTutorial
    // stays set until the button is pressed.
    if (HasCompletedTutorial(Tutorials::StreakChestInfo)) {
        SetActiveIfNotNull(_streakChestTutorialContainer, true);
        SetActiveIfNotNull(StreakChestFTUESpotlight(), true);
        return;
    }
    StreakChestInfoView::Present(_streakChestEvent, Bind(this, &StreakChestFTUEView::FinishStreakChestInfoTutorial));
}

// Runs when the rules dialog is closed. With the mark set and _inTutorial cleared, the next
// ShowStreakChestTutorial goes on to the pointer.
void StreakChestFTUEView::FinishStreakChestInfoTutorial() {
    UserTutorials().Complete(Tutorials::StreakChestInfo);
    if (_hud) {
        _hud->EnableHUD();
    }
    RefreshHome(true, true);
    _inTutorial = false;
}

void StreakChestFTUEView::FinishStreakChestTutorial() {
    // A press while the pointer is not showing leaves the tutorial marks as they are. The test
    // also ensures that the container exists before it is hidden.
    if (!IsFTUEActive()) {
        return;
    }
    _streakChestTutorialContainer->SetActive(false);
    UserTutorials().Complete(Tutorials::StreakChestButton);
    if (_hud) {
        _hud->EnableHUD();
    }
    RefreshHome(true, true);
    SetActiveIfNotNull(StreakChestFTUESpotlight(), false);
    _inTutorial = false;
}

bool StreakChestFTUEView::IsFTUEActive() const {
    return _streakChestTutorialContainer && _streakChestTutorialContainer->ActiveSelf();
}

// Taking the same route as a press on the icon makes both complete the tutorial and open the
// dialog.
void StreakChestFTUEView::OnTap() {
    ShowStreakChest();
}

void HomeHUDControl::CompleteStreakChestTutorial(const Ptr<StreakChestEventMessage>& streakChestEvent) {
    // Without a note made earlier there is nothing to finish, so an ordinary press does not create
    // one.
    if (*tutorial && streakChestEvent) {
        GetStreakChestFTUE(streakChestEvent)->FinishStreakChestTutorial();
    }
}

DESCRIBE(StreakChestFTUEView) {
    FIELD(_streakChestTutorialContainer);
    HANDLER(OnTap);
}

// The first entry starts the introduction from home's tutorial stage; the second reports it as
// active while the pointer shows.
CONTRIBUTE(HomePopups, 355, "streak chest tutorial",
           {.stage = HomePopups::Stage::Tutorial, .show = &ShowStreakChestTutorialIfNeeded, .dialogs = 2});
CONTRIBUTE(HUDTutorials, 340, "streak chest", {.active = &IsStreakChestFTUEActive});

} // namespace velmora

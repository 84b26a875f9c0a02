/*
 * Guides a new VIP player with a note at the play button and later a pointer at a cell. GetVIPFTUE
 * loads the single view on demand and Config prepares it with both steps hidden. The heads-up
 * display and the drag dialog's event reach it through the registrations at the end, which do
 * nothing until the view exists. Each step's state is simply whether its container is active, so
 * no separate flag has to be kept in step.
 */
#include "vip/VIPFTUEView.h"

#include "config/player/PlayerCells.h"
#include "config/player/PlayerTutorials.h"
#include "config/player/Tutorials.h"
#include "core/collections/Contributions.h"
#include "core/collections/ServiceLocator.h"
#include "core/extensions/GameObjectExtensions.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/widgets/Button.h"
#include "engine/core/Global.h"
#include "home/HomeCells.h"
#include "home/HomeController.h"
#include "home/HomeEvents.h"
#include "home/cells/CellBehaviour.h"
#include "hud/HUDNote.h"
#include "hud/HUDTutorialGuide.h"
#include "hud/HUDView.h"
#include "hud/HomePopups.h"
#include "messages/content/CellMessage.h"
#include "ui/behaviours/FollowRectTransformUIObject.h"
#include "ui/behaviours/FollowTransformUIObject.h"
#include "ui/views/ViewPresentationManager.h"
#include "vip/VIPManager.h"

namespace velmora {

namespace {

// Empty until GetVIPFTUE first succeeds. The callbacks below read it directly, so that asking
// whether a step shows does not load the view.
Global<Ref<VIPFTUEView>> tutorial;

constexpr const char* kTutorialName = "vip";

bool PlayLevelStepShows() {
    return *tutorial && (*tutorial)->IsPlayLevelFTUEActive();
}

void PlayPressed() {
    if (*tutorial) {
        (*tutorial)->FinishPlayLevelTutorial();
    }
}

/// The hand gives way to the dialog of the cell that it pointed at.
void DragDialogShown(const DragDialogOpened&) {
    if (*tutorial) {
        (*tutorial)->HideCTATutorial();
    }
}

} // namespace

Ref<VIPFTUEView> GetVIPFTUE() {
    if (!*tutorial) {
        const Ref<HUDView> hud = HUDView::AtHome();
        // Eligibility is checked only while there is no view; afterwards the existing one is
        // returned as it is. A failed load leaves the reference empty, so the next call tries
        // again.
        if (!hud || !VIPManager::Instance().IsEligible()) {
            return nullptr;
        }
        *tutorial = hud->LoadHUDPrefab<VIPFTUEView>(VIPFTUEView::kTemplatePath);
        if (!*tutorial) {
            return nullptr;
        }
        (*tutorial)->Config(hud);
    }
    return *tutorial;
}

void VIPFTUEView::Config(const Ref<HUDView>& hud) {
    _hud = hud;
    const Ref<Button> play = hud ? hud->PuzzleButton() : nullptr;
    FollowRectTransformUIObject::PinUnder(_playLevelTutorialContainer, play ? Ref<Component>(play.Get()) : nullptr);
    const Ref<FollowRectTransformUIObject> pointer =
        _playLevelTutorialContainer
            ? _playLevelTutorialContainer->GetComponentInChildren<FollowRectTransformUIObject>(true)
            : nullptr;
    _playLevelPointer = pointer ? Ref<GameObject>(pointer->GetGameObject()) : nullptr;
    if (const RectTransform* note =
            _playLevelPointer ? RectTransform::FindIn(*_playLevelPointer->GetTransform(), "Note") : nullptr) {
        // Taken here, before LateUpdate first has the note adjusted, so that each frame starts
        // from the template's layout and not from the last adjusted one.
        _noteRest = Vec2(note->Width(), note->AnchoredPosition().y);
    }
    // Either entry may be null when the template lacks that part; the helper that hides them and
    // IsFTUEActive both allow for it.
    _allTutorialContainers = {_playLevelTutorialContainer,
                              _ctaFollow ? Ref<GameObject>(_ctaFollow->GetGameObject()) : nullptr};
    SetActiveIfNotNull(_allTutorialContainers, false);
}

void VIPFTUEView::LateUpdate() {
    // The note at play goes with the button, which the home hides while a dialog of its own is over the room, and
    // waits while a dialog or another feature's introduction stands over the home. Over a room's panel, such as a
    // match's, it stands above the panel, and makes way for the panel's own tip.
    if (!IsPlayLevelFTUEActive() || !_hud) {
        return;
    }
    const Ref<Button> play = _hud->PuzzleButton();
    // Called on its own line and not inside the condition below, where a false operand before it
    // would skip the call and leave the note's position out of date.
    const bool clearOfPanels = KeepNoteOverPlayButtonClear(_playLevelPointer, _noteRest.x, _noteRest.y);
    const bool noteShows = play && play->GetGameObject()->ActiveInHierarchy() && clearOfPanels &&
                           !Locate<ViewPresentationManager>().IsPresenting() &&
                           !_hud->Guide().FeatureTutorialActiveBesides(kTutorialName);
    // The children are switched and not the container, because the container's own active flag is
    // what says that the step is under way. Switching it off would end the step, and this method
    // would return early and never bring the note back.
    for (const Ref<Transform>& child : _playLevelTutorialContainer->GetTransform()->Children()) {
        if (child->GetGameObject()->ActiveSelf() != noteShows) {
            child->GetGameObject()->SetActive(noteShows);
        }
    }
}

bool VIPFTUEView::IsFTUEActive() const {
    return std::ranges::any_of(_allTutorialContainers,
                               [](const Ref<GameObject>& container) { return container && container->ActiveSelf(); });
}

bool VIPFTUEView::IsPlayLevelFTUEActive() const {
    // Reads the container's own flag, so the step still counts as active while a parent hides it.
    return _playLevelTutorialContainer && _playLevelTutorialContainer->ActiveSelf();
}

bool VIPFTUEView::IsCTAActive() const {
    return _ctaFollow && _ctaFollow->GetGameObject()->ActiveSelf();
}

void VIPFTUEView::ShowPlayLevelTutorial() {
    if (!_playLevelTutorialContainer || IsPlayLevelFTUEActive()) {
        return;
    }
    // Activating the container starts the step: from here LateUpdate decides frame by frame
    // whether the note is visible. The cells' icons are hidden so that they do not compete with
    // it.
    _playLevelTutorialContainer->SetActive(true);
    if (const Ref<HomeController> home = HomeController::Instance()) {
        home->RoomCells().HideAllCTA();
    }
}

void VIPFTUEView::FinishPlayLevelTutorial() {
    // The step ends and the tutorial is recorded before the home refreshes, so that the refresh
    // already sees both as done.
    SetActiveIfNotNull(_playLevelTutorialContainer, false);
    UserTutorials().Complete(Tutorials::VIPIntro);
    if (_hud) {
        _hud->EnableHUD();
    }
    if (const Ref<HomeController> home = HomeController::Instance()) {
        home->Refresh(true, true);
    }
}

bool VIPFTUEView::ShowCTATutorial() {
    const Ref<HomeController> home = HomeController::Instance();
    // True means that this call put the pointer up; if it is already up, the answer is false.
    if (IsCTAActive() || !_ctaFollow || !home) {
        return false;
    }
    for (const Ref<CellBehaviour>& cell : home->RoomCells().Cells()) {
        if (!cell || !cell->CTAShowing()) {
            continue;
        }
        if (!cell->Cell() || !UserCells().CanCompleteCell(cell->Cell()->id, false)) {
            // The first cell with an icon settles it. If the second cell shows one but cannot be
            // completed yet, the result is false even when the third could be.
            return false;
        }
        _ctaFollow->SetTargetTransform(cell->CTATransform());
        _ctaFollow->SetWorldSpaceOffset(cell->TransformOffset());
        // Shown only once the target and offset are set, so that the pointer does not appear at
        // its previous cell.
        _ctaFollow->GetGameObject()->SetActive(true);
        return true;
    }
    return false;
}

void VIPFTUEView::HideCTATutorial() {
    if (_ctaFollow) {
        _ctaFollow->GetGameObject()->SetActive(false);
    }
}

DESCRIBE(VIPFTUEView) {
    FIELD(_playLevelTutorialContainer);
    FIELD(_ctaFollow);
}

// Registered under the name that LateUpdate passes to FeatureTutorialActiveBesides, so that this
// tutorial does not hide its own note; the two must stay the same.
CONTRIBUTE(HUDTutorials, 1800, kTutorialName, {.active = &PlayLevelStepShows, .playPressed = &PlayPressed});
LISTEN(DragDialogOpened, 100, "vip tutorial", &DragDialogShown);

} // namespace velmora

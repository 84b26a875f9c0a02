/*
 * Decides which first-time pointer the HUD shows, runs the timed tips, and answers whether a
 * tutorial holds the home. UpdateTutorialFTUE picks a pointer from level and finished cells, while
 * UpdateTutorialHUD, called from each header pass, keeps the play button and its arrow in step
 * with progress. The questions about features' tutorials go through the contributed callbacks,
 * each of which may be absent. All the widgets belong to the HUD's template, so a missing one is
 * simply passed over.
 */
#include "hud/HUDTutorialGuide.h"

#include "app/App.h"
#include "app/TutorialManager.h"
#include "config/game/AppConfig.h"
#include "config/player/CompletedTutorials.h"
#include "config/player/PlayerExpansions.h"
#include "config/player/PlayerLevel.h"
#include "config/player/PlayerTutorials.h"
#include "config/player/Tutorials.h"
#include "core/collections/Contributions.h"
#include "core/extensions/GameObjectExtensions.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/widgets/Button.h"
#include "home/HomeController.h"
#include "home/HomeDecurseViews.h"
#include "hud/HUDRooms.h"
#include "hud/HUDView.h"
#include "hud/HomePopups.h"
#include "hud/menu/BottomMenuHudView.h"
#include "messages/content/ExpansionMessage.h"
#include "services/assets/PrefabLoader.h"
#include "ui/animation/AnimatorStateMachineAdapter.h"
#include "ui/images/ImageExtensions.h"
#include "ui/text/fonts/FontController.h"

namespace velmora {

namespace {

/// The blueprint hint shows in a normal room once exactly this many cells are finished.
constexpr int kBlueprintHintCells = 3;

// Reads the object's own flag, not its parents', and takes null as inactive.
bool Active(const Ref<GameObject>& object) {
    return object && object->ActiveSelf();
}

/// How long a feature's tip stays under the top bar.
constexpr float kToolTipSeconds = 5;

} // namespace

// The text and picture are moved into the routine, which outlives this call. The check for a null
// tip here is what lets the routine use it without asking again.
void HUDTutorialGuide::ShowToolTip(std::string text, std::string picture, Tutorials tutorial) {
    // A tip taken away early still runs out its time before another may show.
    if (!_toolTip || _toolTip->ActiveSelf() || _toolTipRoutine.IsRunning()) {
        return;
    }
    _toolTipRoutine = Owner().StartCoroutine(ShowToolTipFor(std::move(text), std::move(picture), tutorial));
}

// The tutorial is completed after the wait, not when the tip appears, so a routine that is cut
// short leaves it undone. Dismissing the tip does not stop the routine, and the tutorial still
// completes when the time is up.
Routine HUDTutorialGuide::ShowToolTipFor(std::string text, std::string picture, Tutorials tutorial) {
    // Over the rails' icons, which come after the top bar.
    if (const Ref<GameObject> rail = Owner().Rail(true); rail && !Canvas::IsRaised(*_toolTip)) {
        Canvas::Raise(*_toolTip, *rail);
    }
    _toolTip->SetActive(true);
    if (_toolTipText && !text.empty()) {
        _toolTipText->SetText(text);
    }
    if (!picture.empty()) {
        LoadSprite(_toolTipCoupon, picture);
    }
    co_yield WaitForSeconds(kToolTipSeconds);
    SetActiveIfNotNull(_toolTip, false);
    UserTutorials().Complete(tutorial);
}

void HUDTutorialGuide::DismissToolTip() {
    SetActiveIfNotNull(_toolTip, false);
}

bool HUDTutorialGuide::ToolTipShown() const {
    return Active(_toolTip);
}

// Counts the pointers at a cell, at play and at the next room of a set as well as the features'
// tutorials. The blueprint pointer is not counted.
bool HUDTutorialGuide::TutorialActive() const {
    if (Active(_decurseTutorialContainer) || Active(_playTutorialContainer) ||
        Owner().Rooms().SecondaryExpansionTutorialShown()) {
        return true;
    }
    return FeatureTutorialActive();
}

bool HUDTutorialGuide::FeatureTutorialActive() const {
    return FeatureTutorialActiveBesides({});
}

// The bottom menu's tutorial counts whatever name is given, because it is not one of the
// contributions. A tutorial that asks under its own name therefore does not find itself.
bool HUDTutorialGuide::FeatureTutorialActiveBesides(std::string_view name) const {
    if (const Ref<BottomMenuHudView>& menu = Owner()._bottomMenuHUD; menu && menu->TutorialActive()) {
        return true;
    }
    return std::ranges::any_of(Contributions<HUDTutorials>::All(), [name](const auto& tutorial) {
        return tutorial.name != name && tutorial.entry.active && tutorial.entry.active();
    });
}

bool HUDTutorialGuide::TutorialTakesCellTap(int64_t cellId) const {
    return std::ranges::any_of(Contributions<HUDTutorials>::All(), [cellId](const auto& tutorial) {
        return tutorial.entry.takesCellTap && tutorial.entry.takesCellTap(cellId);
    });
}

// The search stops at the first tutorial that answers, so the ones after it never hear of that
// back press.
bool HUDTutorialGuide::TutorialAnsweredBack() const {
    return std::ranges::any_of(Contributions<HUDTutorials>::All(), [](const auto& tutorial) {
        return tutorial.entry.backPressed && tutorial.entry.backPressed();
    });
}

// Goes by the whole hierarchy, unlike the checks on a container's own flag. ShowHUD refuses to
// bring the HUD in while this is true.
bool HUDTutorialGuide::IsShowingTutorialFTUE() const {
    return _decurseTutorialContainer && _decurseTutorialContainer->ActiveInHierarchy();
}

// Clears all three pointers and then shows at most one. Level 1 with no cells hides the HUD and
// points at the cell; level 1 with one or more points at play; later levels may get the blueprint
// hint, in a normal room at exactly three cells. With four cells the hint no longer comes.
void HUDTutorialGuide::UpdateTutorialFTUE() {
    SetActiveIfNotNull(_playTutorialContainer, false);
    SetActiveIfNotNull(_decurseTutorialContainer, false);
    SetActiveIfNotNull(_blueprintTutorialContainer, false);
    if (PlayerLevel() == 1 && UserRooms().CellCount() == 0) {
        Owner().HideHUD(false, false);
        SetActiveIfNotNull(_decurseTutorialContainer, true);
        return;
    }
    if (PlayerLevel() == 1) {
        SetActiveIfNotNull(_playTutorialContainer, true);
        return;
    }
    const Ref<HomeController> home = HomeController::Instance();
    const Ptr<ExpansionMessage> room = home ? home->ActiveExpansion() : nullptr;
    if (_blueprintTutorialContainer && UserRooms().CellCount() == kBlueprintHintCells &&
        !HasCompletedTutorial(Tutorials::BluePrint) && room && ExpansionMessage::IsNormalExpansion(room->id)) {
        SetActiveIfNotNull(_blueprintTutorialContainer, true);
    }
}

// A press made while the pointer is not showing leaves the tutorial open, so the hint can still
// come later.
void HUDTutorialGuide::CompleteBlueprintTutorial() {
    if (_blueprintTutorialContainer && _blueprintTutorialContainer->ActiveSelf()) {
        UserTutorials().Complete(Tutorials::BluePrint);
        _blueprintTutorialContainer->SetActive(false);
    }
}

void HUDTutorialGuide::HideTutorialFTUE() {
    SetActiveIfNotNull(_playTutorialContainer, false);
    SetActiveIfNotNull(_decurseTutorialContainer, false);
}

// Only takes the play pointer away; UpdateTutorialFTUE is what puts it up.
void HUDTutorialGuide::UpdateTutorialHUD() {
    // The pointer at play belongs to the first level alone, however the player got past it.
    if (Active(_playTutorialContainer) && PlayerLevel() != 1) {
        _playTutorialContainer->SetActive(false);
    }
    const Ref<HomeController> home = HomeController::Instance();
    // The arrow is wanted at level 1 after the first cell, or whenever the decurse views ask for
    // it. It gives way while the pointer to the next room of a set shows, so that two pointers do
    // not compete.
    const bool arrowAsked = (PlayerLevel() == 1 && UserRooms().CellCount() >= 1) ||
                            (home && home->DecurseViews().ShouldShowTutorialArrow());
    SetActiveIfNotNull(_playTutorialArrow, !Owner().Rooms().SecondaryExpansionTutorialShown() && arrowAsked);
    if (const Ref<Button>& play = Owner()._puzzleButton) {
        // The play button needs both the tutorial manager's leave and one finished cell; an art
        // testing build shows it regardless.
        const bool shown =
            (TutorialManager::IsPlayButtonShown() && UserRooms().CellCount() >= 1) || App::Config().IsArtTestingBuild();
        play->GetGameObject()->SetActive(shown);
        // The rim of a running event glows round the button; without the button it would frame an empty space.
        if (const Ref<AnimatorStateMachineAdapter>& look = Owner()._hudButtonAnimatorAdapter) {
            look->GetGameObject()->SetActive(shown);
        }
    }
}

} // namespace velmora

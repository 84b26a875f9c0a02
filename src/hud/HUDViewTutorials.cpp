/*
 * Shows the HUD's tips and pointers and answers whether a tutorial holds the home. The pointers
 * follow from the player's level and count of finished cells, worked out anew at each update. The
 * questions about tutorials look at the HUD's own containers, then the bottom menu, then the
 * tutorials that features contribute. A tip runs as a coroutine, whose end marks its tutorial
 * completed.
 */
#include "hud/HUDView.h"

#include "app/App.h"
#include "app/TutorialManager.h"
#include "config/game/AppConfig.h"
#include "config/player/AppUser.h"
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

// Goes by the object's own flag, so a container under a hidden parent still counts; a null one
// does not.
bool Active(const Ref<GameObject>& object) {
    return object && object->ActiveSelf();
}

/// How long a feature's tip stays under the top bar.
constexpr float kToolTipSeconds = 5;

} // namespace

// A request that comes too soon is dropped, not queued, and its tutorial stays uncompleted. With a
// tip dismissed after 2 s, requests in the remaining 3 s are dropped.
void HUDView::ShowToolTip(std::string text, std::string picture, Tutorials tutorial) {
    // A tip taken away early still runs out its time before another may show.
    if (!_toolTip || _toolTip->ActiveSelf() || _toolTipRoutine.IsRunning()) {
        return;
    }
    _toolTipRoutine = StartCoroutine(ShowToolTipFor(std::move(text), std::move(picture), tutorial));
}

Routine HUDView::ShowToolTipFor(std::string text, std::string picture, Tutorials tutorial) {
    // Over the rails' icons, which come after the top bar.
    if (_rightRail && !Canvas::IsRaised(*_toolTip)) {
        Canvas::Raise(*_toolTip, *_rightRail);
    }
    _toolTip->SetActive(true);
    // An empty text or picture leaves the panel with what it showed before.
    if (_toolTipText && !text.empty()) {
        _toolTipText->SetText(text);
    }
    if (!picture.empty()) {
        LoadSprite(_toolTipCoupon, picture);
    }
    co_yield WaitForSeconds(kToolTipSeconds);
    SetActiveIfNotNull(_toolTip, false);
    // Dismissing a tip doesn't stop this routine, so a tip taken away early is completed here as
    // well.
    App::User().GetTutorials().Complete(tutorial);
}

void HUDView::DismissToolTip() {
    SetActiveIfNotNull(_toolTip, false);
}

bool HUDView::ToolTipShown() const {
    return Active(_toolTip);
}

// The blueprint hint is left out: it may stand on screen while this answers false.
bool HUDView::TutorialActive() const {
    if (Active(_decurseTutorialContainer) || Active(_playTutorialContainer) ||
        Active(_secondaryExpansionTutorialContainer)) {
        return true;
    }
    return FeatureTutorialActive();
}

bool HUDView::FeatureTutorialActive() const {
    return FeatureTutorialActiveBesides({});
}

// The name leaves out one contributed tutorial, so that it can ask about the others; the bottom
// menu's tutorial counts whatever the name.
bool HUDView::FeatureTutorialActiveBesides(std::string_view name) const {
    if (_bottomMenuHUD && _bottomMenuHUD->TutorialActive()) {
        return true;
    }
    return std::ranges::any_of(Contributions<HUDTutorials>::All(), [name](const auto& tutorial) {
        return tutorial.name != name && tutorial.entry.active && tutorial.entry.active();
    });
}

bool HUDView::TutorialTakesCellTap(int64_t cellId) const {
    return std::ranges::any_of(Contributions<HUDTutorials>::All(), [cellId](const auto& tutorial) {
        return tutorial.entry.takesCellTap && tutorial.entry.takesCellTap(cellId);
    });
}

// Asking is also telling: the callback may act on the key. The search stops at the first yes, so
// one press is answered by one tutorial at most.
bool HUDView::TutorialAnsweredBack() const {
    return std::ranges::any_of(Contributions<HUDTutorials>::All(), [](const auto& tutorial) {
        return tutorial.entry.backPressed && tutorial.entry.backPressed();
    });
}

bool HUDView::FurnitureSliderShown() const {
    return _DIYSliderContainer && _DIYSliderContainer->ActiveInHierarchy() && _DIYSlider;
}

// Unlike TutorialActive, this needs the container's parents to be on too.
bool HUDView::IsShowingTutorialFTUE() const {
    return _decurseTutorialContainer && _decurseTutorialContainer->ActiveInHierarchy();
}

// Turns all three pointers off first, so at most one is on afterwards. Level 1 with no cells gets
// the decurse pointer, level 1 with one cell or more gets the pointer at play, and later levels
// can get only the blueprint hint.
void HUDView::UpdateTutorialFTUE() {
    SetActiveIfNotNull(_playTutorialContainer, false);
    SetActiveIfNotNull(_decurseTutorialContainer, false);
    SetActiveIfNotNull(_blueprintTutorialContainer, false);
    AppUser& user = App::User();
    if (PlayerLevel() == 1 && user.Rooms().CellCount() == 0) {
        HideHUD(false, false);
        SetActiveIfNotNull(_decurseTutorialContainer, true);
        return;
    }
    if (PlayerLevel() == 1) {
        SetActiveIfNotNull(_playTutorialContainer, true);
        return;
    }
    const Ref<HomeController> home = HomeController::Instance();
    // Without a home there is no room, and the hint stays off.
    const Ptr<ExpansionMessage> room = home ? home->ActiveExpansion() : nullptr;
    if (_blueprintTutorialContainer && user.Rooms().CellCount() == kBlueprintHintCells &&
        !user.GetTutorials().IsCompleted(Tutorials::BluePrint) && room &&
        ExpansionMessage::IsNormalExpansion(room->id)) {
        // Showing the hint doesn't complete its tutorial, so it returns at each update while the
        // conditions hold.
        SetActiveIfNotNull(_blueprintTutorialContainer, true);
    }
}

// Leaves the blueprint hint as it is; UpdateTutorialFTUE takes that one away.
void HUDView::HideTutorialFTUE() {
    SetActiveIfNotNull(_playTutorialContainer, false);
    SetActiveIfNotNull(_decurseTutorialContainer, false);
}

void HUDView::UpdateTutorialHUD() {
    AppUser& user = App::User();
    // The pointer at play belongs to the first level alone, however the player got past it.
    if (Active(_playTutorialContainer) && PlayerLevel() != 1) {
        _playTutorialContainer->SetActive(false);
    }
    const Ref<HomeController> home = HomeController::Instance();
    // At level 1 the first finished cell brings the arrow; from level 2 only the decurse views can
    // ask for it. An active secondary expansion tutorial keeps it off either way.
    const bool arrowAsked = (PlayerLevel() == 1 && user.Rooms().CellCount() >= 1) ||
                            (home && home->DecurseViews().ShouldShowTutorialArrow());
    SetActiveIfNotNull(_playTutorialArrow, !Active(_secondaryExpansionTutorialContainer) && arrowAsked);
    if (_puzzleButton) {
        // Even when the tutorial manager allows the button, it waits for the first finished cell.
        // An art testing build shows it regardless.
        const bool shown = (TutorialManager::IsPlayButtonShown() && user.Rooms().CellCount() >= 1) ||
                           App::Config().IsArtTestingBuild();
        _puzzleButton->GetGameObject()->SetActive(shown);
        // The rim of a running event glows round the button; without the button it would frame an empty space.
        if (_hudButtonAnimatorAdapter) {
            _hudButtonAnimatorAdapter->GetGameObject()->SetActive(shown);
        }
    }
}

void HUDView::HideSecondaryExpansionTutorial() {
    if (Active(_secondaryExpansionTutorialContainer)) {
        _secondaryExpansionTutorialContainer->SetActive(false);
        // Set only when the tutorial was really up, so a call with nothing to hide leaves no mark.
        _hideSecondaryExpansionTutorial = true;
    }
}

} // namespace velmora

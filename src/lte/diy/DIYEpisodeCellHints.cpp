/*
 * Decides which of the card's hint containers is active and marks tutorials complete as the player
 * taps through them. ConfigureHints works out from the completed tutorials, the chosen tab and the
 * player's event which hint is due; the tap handlers then hide one container, show the next or
 * record the step. The containers' active flags serve as the state of a step under way, and
 * TutorialShowing reads them back so that the card does not take its own hint for another's. The
 * season pass's hints form a chain of their own, whose two branches both end by completing
 * SeasonPassStudioPlacement.
 */
#include "app/localization/LocalizationManager.h"
#include "config/player/CompletedTutorials.h"
#include "config/player/PlayerCells.h"
#include "config/player/PlayerTutorials.h"
#include "config/player/Tutorials.h"
#include "core/extensions/GameObjectExtensions.h"
#include "home/diy/RewardedFurniture.h"
#include "hud/HUDTutorialGuide.h"
#include "hud/episodes/EpisodeView.h"
#include "lte/LTE.h"
#include "lte/LTEManager.h"
#include "lte/LTEUnlockManager.h"
#include "lte/PlayerLTE.h"
#include "lte/diy/DIYEpisodeCellView.h"
#include "lte/diy/DIYManager.h"
#include "lte/diy/DIYWorkshop.h"
#include "lte/diy/WorkshopCardPart.h"
#include "messages/content/CellMessage.h"
#include "messages/content/DIYMessages.h"
#include "ui/text/fonts/FontController.h"

// The list's furniture hints, carried by the workshop's card, since each points at a part of it: the row of what the
// workshop builds and its enter button the first time a furniture event runs, the rooms and the place button once the
// first sofa is finished, and the furniture weekend.

namespace velmora {

namespace {

// A container that the template does not set counts as not showing, so callers need no null check
// of their own.
bool Showing(const Ref<GameObject>& container) {
    return container && container->ActiveSelf();
}

} // namespace

// Covers the workshop's own collection, enter and placement hints. The season pass's containers
// are asked about through SeasonPassTutorialShowing, and the unlock hint is in neither answer.
bool DIYEpisodeCellView::TutorialShowing() const {
    return Showing(_collectionDIYTutorialContainer) || Showing(_collectionDIYTutorialContainerPostSeasonPass) ||
           Showing(_enterDIYTutorialContainer) || Showing(_DIYPlacementTutorialContainer1) ||
           Showing(_DIYPlacementTutorialContainer2);
}

bool DIYEpisodeCellView::ShowingDIYPlacementStep2() const {
    return Showing(_DIYPlacementTutorialContainer2);
}

// Shows the hints that are due and hides the first steps that no longer are. It can run
// repeatedly: what it decides comes from the completed tutorials and the containers' present
// state.
void DIYEpisodeCellView::ConfigureHints() {
    const bool onTab = _view && _view->IsDIY();
    // The unlock hint is set before other tutorials are looked at, so it does not wait for them.
    SetActiveIfNotNull(_DIYUnlockTutorialContainer,
                       onTab && LTEUnlockManager::IsDIYUnlockActive() && !HasCompletedTutorial(Tutorials::DIYUnlock));
    // Read before the collection containers change below. While this card's own hint is up, the
    // list's TutorialActive does not count as another tutorial; without this the card would block
    // itself.
    const bool mine = TutorialShowing();
    const HUDTutorialGuide* const guide = HUDTutorialGuide::AtHome();
    // Another tutorial holds the list: the HUD's, or one of the list's own that is not this card's.
    const bool otherTutorial = (guide && guide->TutorialActive()) || (_view && _view->TutorialActive() && !mine);

    // Due between two tutorials: FirstDIY must be complete, DIYCollection not yet, and an event
    // must be active to point at.
    const bool collection = onTab && HasCompletedTutorial(Tutorials::FirstDIY) &&
                            !HasCompletedTutorial(Tutorials::DIYCollection) && LTEManager::Instance().ActiveDIY();
    // A hint that is not due is hidden at once. One that is due while another tutorial holds the
    // list is left as it stands, neither shown nor hidden.
    if (!collection) {
        SetActiveIfNotNull(_collectionDIYTutorialContainer, false);
        SetActiveIfNotNull(_collectionDIYTutorialContainerPostSeasonPass, false);
    } else if (!otherTutorial) {
        // The template decides the variant: when it has the post-season-pass container, that one
        // is shown and the plain one hidden, so the two are not up together.
        const bool postSeasonPass = _collectionDIYTutorialContainerPostSeasonPass != nullptr;
        SetActiveIfNotNull(_collectionDIYTutorialContainerPostSeasonPass, postSeasonPass);
        SetActiveIfNotNull(_collectionDIYTutorialContainer, !postSeasonPass);
    }

    // One hint at a time: the workshop's own first hint goes before the pass's.
    ConfigureStudioCollectionHint(onTab, otherTutorial || Showing(_collectionDIYTutorialContainer) ||
                                             Showing(_collectionDIYTutorialContainerPostSeasonPass));

    // The order of these tests matters: onTab is true only with a _view, so testing it first is
    // what allows *_view to be dereferenced further on.
    if (!onTab || HasCompletedTutorial(Tutorials::DIYPlacementStep1) || LTEExpansionID() <= 0 ||
        DIYWorkshop::SeasonPassTutorialShowing(*_view) || otherTutorial) {
        return;
    }
    const Ptr<LTE> lte = PlayerLTE();
    const int64_t tutorialCell = DIYManager::DIYTutorialCell();
    // The first sofa must be the player's current event and completed. This only raises the hint;
    // ContinueDIYPlacementTutorial takes it down.
    if (lte && lte->DIYItem() == DIY::kFirstDIYRoom && lte->IsCompleted() && DIYManager::IsDIYCustomOptions() &&
        !UserCells().IsCursed(tutorialCell)) {
        SetActiveIfNotNull(_DIYPlacementTutorialContainer1, true);
    }
}

// Completing DIYCollection here, before the enter hint is tapped, keeps ConfigureHints from
// raising the collection hint again. The enter step is recorded separately by
// FinishEnterDIYTutorial.
void DIYEpisodeCellView::DIYTutorialStep2() {
    SetActiveIfNotNull(_collectionDIYTutorialContainer, false);
    SetActiveIfNotNull(_collectionDIYTutorialContainerPostSeasonPass, false);
    UserTutorials().Complete(Tutorials::DIYCollection);
    SetActiveIfNotNull(_enterDIYTutorialContainer, true);
}

void DIYEpisodeCellView::FinishEnterDIYTutorial() {
    SetActiveIfNotNull(_enterDIYTutorialContainer, false);
    UserTutorials().Complete(Tutorials::DIYEnterEpisode);
}

// Step 1 is recorded as soon as step 2 appears, so ConfigureHints returns early from then on and
// does not bring the first container back.
void DIYEpisodeCellView::ContinueDIYPlacementTutorial() {
    SetActiveIfNotNull(_DIYPlacementTutorialContainer1, false);
    SetActiveIfNotNull(_DIYPlacementTutorialContainer2, true);
    UserTutorials().Complete(Tutorials::DIYPlacementStep1);
}

void DIYEpisodeCellView::FinishDIYPlacementTutorial() {
    SetActiveIfNotNull(_DIYPlacementTutorialContainer2, false);
    UserTutorials().Complete(Tutorials::DIYPlacementStep2);
}

// Only brings the row's first entry into view. The container stays up and the tutorial stays open
// until step 2 is tapped.
void DIYEpisodeCellView::HandleDIYUnlockTutorialStep1Tapped() {
    ScrollToTop();
}

void DIYEpisodeCellView::HandleDIYUnlockTutorialStep2Tapped() {
    SetActiveIfNotNull(_DIYUnlockTutorialContainer, false);
    UserTutorials().Complete(Tutorials::DIYUnlock);
}

// Containers missing from the template are in the list as null, and Showing passes over them.
bool DIYEpisodeCellView::SeasonPassTutorialShowing() const {
    return std::ranges::any_of(SeasonPassHints(), [](const Ref<GameObject>& hint) { return Showing(hint); });
}

std::vector<Ref<GameObject>> DIYEpisodeCellView::SeasonPassHints() const {
    return {_seasonPassFurnitureCollectTutorialContainer,         _seasonPassStudioCollectionTutorialContainer,
            _seasonPassStudioCollectionPostDIYTutorialContainer,  _seasonPassStudioCollectionPostDIYTutorialContainer2,
            _seasonPassPlacementCollectionTutorialContainer,      _seasonPassPlacementRoomsListTutorialContainer,
            _seasonPassPlacementNoRoomsListTutorialContainer,     _seasonPassPlacementNoRoomsButtonTutorialContainer,
            _seasonPassPlacementNoRoomsEndDialogTutorialContainer};
}

// Raises the pass's studio hint when its collect step is complete and its studio step is not. The
// caller counts a workshop collection hint as another tutorial, which makes this one wait.
void DIYEpisodeCellView::ConfigureStudioCollectionHint(bool onTab, bool otherTutorial) {
    const bool due = onTab && HasCompletedTutorial(Tutorials::SeasonPassFurnitureCollect) &&
                     !HasCompletedTutorial(Tutorials::SeasonPassStudioCollection);
    if (!due) {
        SetActiveIfNotNull(_seasonPassStudioCollectionTutorialContainer, false);
        SetActiveIfNotNull(_seasonPassStudioCollectionPostDIYTutorialContainer, false);
        return;
    }
    if (otherTutorial) {
        return;
    }
    // The first part that names a piece wins; once `owned` is set, later parts are not asked. With
    // no piece there is nothing to point at and no hint is raised.
    Ptr<DIYItemMessage> owned;
    for (const Ref<WorkshopCardPart>& part : _parts) {
        if (!owned && part) {
            owned = part->StudioHintPiece();
        }
    }
    if (!owned) {
        return;
    }
    // The post-DIY variant needs both the workshop's collection tutorial done and its container in
    // the template; otherwise the plain hint is used.
    const bool postDIY =
        HasCompletedTutorial(Tutorials::DIYCollection) && _seasonPassStudioCollectionPostDIYTutorialContainer;
    SetActiveIfNotNull(_seasonPassStudioCollectionTutorialContainer, !postDIY);
    SetActiveIfNotNull(_seasonPassStudioCollectionPostDIYTutorialContainer, postDIY);
    // Queues the expansion of the piece that the hint is about with the list.
    if (_view) {
        _view->SetQueuedDIYExpansionId(owned->expansionId);
    }
}

// Sets the card up for the rewarded piece itself: no event is passed, and the item's id takes its
// place.
void DIYEpisodeCellView::PrepareToShowSeasonPassFurnitureCollectTutorial(const Ptr<DIYItemMessage>& diyItem) {
    if (diyItem) {
        Setup(_view, RewardedFurniture::Expansion(*diyItem), nullptr, 1, 0, nullptr, diyItem->id);
    }
}

void DIYEpisodeCellView::ShowSeasonPassFurnitureCollectTutorial(const std::string& furnitureName) {
    if (_seasonPassFurnitureCollectTutorialLabel) {
        _seasonPassFurnitureCollectTutorialLabel->SetText(
            Localize("SEASON_PASS_FTUE:PLACEMENT_STEP1_FROM_STUDIO", furnitureName));
    }
    SetActiveIfNotNull(_seasonPassFurnitureCollectTutorialContainer, true);
}

// Completes the studio step as well, since the player is already looking at the piece; otherwise
// ConfigureStudioCollectionHint would find that hint due next.
void DIYEpisodeCellView::HandleSeasonPassFurnitureCollectTutorialTapped() {
    SetActiveIfNotNull(_seasonPassFurnitureCollectTutorialContainer, false);
    UserTutorials().Complete(Tutorials::SeasonPassFurnitureCollect);
    UserTutorials().Complete(Tutorials::SeasonPassStudioCollection);
    ShowSeasonPassPlacementTutorial();
}

// The post-DIY variant has two containers, so its first tap only moves on to the second, and the
// tutorial is completed there. The plain variant has one and completes at once.
void DIYEpisodeCellView::HandleSeasonPassStudioCollectionTutorialTapped() {
    if (Showing(_seasonPassStudioCollectionPostDIYTutorialContainer)) {
        _seasonPassStudioCollectionPostDIYTutorialContainer->SetActive(false);
        SetActiveIfNotNull(_seasonPassStudioCollectionPostDIYTutorialContainer2, true);
        return;
    }
    SetActiveIfNotNull(_seasonPassStudioCollectionTutorialContainer, false);
    UserTutorials().Complete(Tutorials::SeasonPassStudioCollection);
    ShowSeasonPassPlacementTutorial();
}

void DIYEpisodeCellView::HandleSeasonPassStudioCollectionTutorial2Tapped() {
    SetActiveIfNotNull(_seasonPassStudioCollectionPostDIYTutorialContainer2, false);
    UserTutorials().Complete(Tutorials::SeasonPassStudioCollection);
    ShowSeasonPassPlacementTutorial();
}

// Splits the chain. With a usable place button it goes on to the collection and rooms hints, ended
// by FinishSeasonPassPlacementTutorial; without one it explains the lack of rooms in three taps:
// list, button, end dialog.
void DIYEpisodeCellView::ShowSeasonPassPlacementTutorial() {
    if (!PlaceButtonInteractable()) {
        SetActiveIfNotNull(_seasonPassPlacementNoRoomsListTutorialContainer, true);
        return;
    }
    // The hint points at the row, so the current piece is first moved to its front.
    MoveCurrentDIYToFront();
    SetActiveIfNotNull(_seasonPassPlacementCollectionTutorialContainer, true);
}

void DIYEpisodeCellView::HandleSeasonPassPlacementCollectionTutorialTapped() {
    SetActiveIfNotNull(_seasonPassPlacementCollectionTutorialContainer, false);
    SetActiveIfNotNull(_seasonPassPlacementRoomsListTutorialContainer, true);
}

void DIYEpisodeCellView::HandleSeasonPassPlacementRoomsListTutorialTapped() {
    // The rooms' hint stays until the piece is placed.
    HandleSeasonPassPlacementCollectionTutorialTapped();
}

void DIYEpisodeCellView::HandleSeasonPassPlacementNoRoomsListTutorialTapped() {
    SetActiveIfNotNull(_seasonPassPlacementNoRoomsListTutorialContainer, false);
    SetActiveIfNotNull(_seasonPassPlacementNoRoomsButtonTutorialContainer, true);
}

void DIYEpisodeCellView::HandleSeasonPassPlacementNoRoomsButtonTutorialTapped() {
    SetActiveIfNotNull(_seasonPassPlacementNoRoomsButtonTutorialContainer, false);
    SetActiveIfNotNull(_seasonPassPlacementNoRoomsEndDialogTutorialContainer, true);
}

// The branch without rooms completes the same tutorial as a real placement, so the player is done
// with it although nothing was placed.
void DIYEpisodeCellView::HandleSeasonPassPlacementNoRoomsEndDialogTutorialTapped() {
    SetActiveIfNotNull(_seasonPassPlacementNoRoomsEndDialogTutorialContainer, false);
    UserTutorials().Complete(Tutorials::SeasonPassStudioPlacement);
}

// Ends the branch with rooms, where the rooms hint has stayed up through any taps on it.
void DIYEpisodeCellView::FinishSeasonPassPlacementTutorial() {
    SetActiveIfNotNull(_seasonPassPlacementRoomsListTutorialContainer, false);
    UserTutorials().Complete(Tutorials::SeasonPassStudioPlacement);
}

} // namespace velmora

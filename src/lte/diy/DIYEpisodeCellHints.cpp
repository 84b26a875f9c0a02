#include "app/App.h"
#include "config/game/AppConfig.h"
#include "config/player/AppUser.h"
#include "config/player/Tutorials.h"
#include "core/extensions/GameObjectExtensions.h"
#include "hud/HUDView.h"
#include "hud/episodes/EpisodeView.h"
#include "lte/LTE.h"
#include "lte/LTEManager.h"
#include "lte/LTEUnlockManager.h"
#include "lte/PlayerLTE.h"
#include "lte/diy/DIYEpisodeCellView.h"
#include "lte/diy/DIYManager.h"
#include "lte/diy/DIYWorkshop.h"
#include "messages/content/CellMessage.h"

// The list's furniture hints, carried by the workshop's card, since each points at a part of it: the row of what the
// workshop builds and its enter button the first time a furniture event runs, the rooms and the place button once the
// first sofa is finished, and the furniture weekend.

namespace velmora {

namespace {

/// The furniture tutorial's cell: the fifth of the tutorial room, the parlour's sofa corner.
constexpr int kTutorialCellNumber = 5;

bool Showing(const Ref<GameObject>& container) {
    return container && container->ActiveSelf();
}

} // namespace

bool DIYEpisodeCellView::TutorialShowing() const {
    return Showing(_collectionDIYTutorialContainer) || Showing(_collectionDIYTutorialContainerPostSeasonPass) ||
           Showing(_enterDIYTutorialContainer) || Showing(_DIYPlacementTutorialContainer1) ||
           Showing(_DIYPlacementTutorialContainer2);
}

bool DIYEpisodeCellView::ShowingDIYPlacementStep2() const {
    return Showing(_DIYPlacementTutorialContainer2);
}

void DIYEpisodeCellView::ConfigureHints() {
    const AppUser& user = App::User();
    const bool onTab = _view && _view->IsDIY();
    SetActiveIfNotNull(_DIYUnlockTutorialContainer, onTab && LTEUnlockManager::IsDIYUnlockActive() &&
                                                        !user.IsTutorialCompleted(Tutorials::DIYUnlock));
    const bool mine = TutorialShowing();
    const Ref<HUDView> hud = HUDView::AtHome();
    // Another tutorial holds the list: the HUD's, or one of the list's own that is not this card's.
    const bool otherTutorial = (hud && hud->TutorialActive()) || (_view && _view->TutorialActive() && !mine);

    const bool collection = onTab && user.IsTutorialCompleted(Tutorials::FirstDIY) &&
                            !user.IsTutorialCompleted(Tutorials::DIYCollection) && LTEManager::Instance().ActiveDIY();
    if (!collection) {
        SetActiveIfNotNull(_collectionDIYTutorialContainer, false);
        SetActiveIfNotNull(_collectionDIYTutorialContainerPostSeasonPass, false);
    } else if (!otherTutorial) {
        const bool postSeasonPass = _collectionDIYTutorialContainerPostSeasonPass != nullptr;
        SetActiveIfNotNull(_collectionDIYTutorialContainerPostSeasonPass, postSeasonPass);
        SetActiveIfNotNull(_collectionDIYTutorialContainer, !postSeasonPass);
    }

    if (!onTab || user.IsTutorialCompleted(Tutorials::DIYPlacementStep1) || LTEExpansionID() <= 0 ||
        DIYWorkshop::SeasonPassTutorialShowing(*_view) || otherTutorial) {
        return;
    }
    const Ptr<LTE> lte = PlayerLTE();
    const int64_t tutorialCell = CellMessage::IdInExpansion(AppConfig::TutorialRoomID(), kTutorialCellNumber);
    if (lte && lte->DIYItem() == DIY::kFirstDIYRoom && lte->IsCompleted() && DIYManager::IsDIYCustomOptions() &&
        !user.IsCursed(tutorialCell)) {
        SetActiveIfNotNull(_DIYPlacementTutorialContainer1, true);
    }
}

void DIYEpisodeCellView::DIYTutorialStep2() {
    SetActiveIfNotNull(_collectionDIYTutorialContainer, false);
    SetActiveIfNotNull(_collectionDIYTutorialContainerPostSeasonPass, false);
    App::User().CompleteTutorial(Tutorials::DIYCollection);
    SetActiveIfNotNull(_enterDIYTutorialContainer, true);
}

void DIYEpisodeCellView::FinishEnterDIYTutorial() {
    SetActiveIfNotNull(_enterDIYTutorialContainer, false);
    App::User().CompleteTutorial(Tutorials::DIYEnterEpisode);
}

void DIYEpisodeCellView::ContinueDIYPlacementTutorial() {
    SetActiveIfNotNull(_DIYPlacementTutorialContainer1, false);
    SetActiveIfNotNull(_DIYPlacementTutorialContainer2, true);
    App::User().CompleteTutorial(Tutorials::DIYPlacementStep1);
}

void DIYEpisodeCellView::FinishDIYPlacementTutorial() {
    SetActiveIfNotNull(_DIYPlacementTutorialContainer2, false);
    App::User().CompleteTutorial(Tutorials::DIYPlacementStep2);
}

void DIYEpisodeCellView::HandleDIYUnlockTutorialStep1Tapped() {
    ScrollToTop();
}

void DIYEpisodeCellView::HandleDIYUnlockTutorialStep2Tapped() {
    SetActiveIfNotNull(_DIYUnlockTutorialContainer, false);
    App::User().CompleteTutorial(Tutorials::DIYUnlock);
}

} // namespace velmora

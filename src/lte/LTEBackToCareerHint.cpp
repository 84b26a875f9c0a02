#include "config/player/CompletedTutorials.h"
#include "config/player/Tutorials.h"
#include "core/collections/Contributions.h"
#include "hud/HUDTutorialGuide.h"
#include "hud/HUDView.h"
#include "hud/episodes/EpisodeListHints.h"
#include "hud/episodes/EpisodeView.h"
#include "hud/menu/BottomMenuHudView.h"
#include "lte/LTE.h"
#include "lte/PlayerLTE.h"

// The bottom menu's hint on the list of rooms: once the player's event is done, its career tab is pointed out from
// the challenges tab, the way back to the rooms of the story.

namespace velmora {

namespace {

void Configure(EpisodeView& list, EpisodeViewState state) {
    const Ref<HUDView> hud = HUDView::AtHome();
    const Ref<BottomMenuHudView> menu = hud ? hud->BottomMenuHUD() : nullptr;
    if (!menu) {
        return;
    }
    if (state != EpisodeViewState::Challenges || HasCompletedTutorial(Tutorials::LTEBackToCareer) ||
        LTEExpansionID() <= 0 || hud->Guide().TutorialActive() || list.TutorialActive()) {
        return;
    }
    if (const Ptr<LTE> lte = PlayerLTE(); lte && !lte->IsPurchased() && lte->IsCompleted()) {
        menu->ShowBackToCareerFTUE();
    }
}

CONTRIBUTE(EpisodeListHints, 700, "back to career", {.configure = &Configure});

} // namespace

} // namespace velmora

#include "app/App.h"
#include "config/player/AppUser.h"
#include "config/player/Tutorials.h"
#include "core/collections/Contributions.h"
#include "hud/HUDView.h"
#include "hud/menu/HomeTabs.h"
#include "pvp/match/PVPManager.h"
#include "pvp/match/PVPTab.h"
#include "pvp/match/views/PVPEpisodeCellView.h"

// The matches' tab of the bottom menu and of the list of rooms.

namespace velmora {
namespace {

/// The menu's button shows what matches will be; a player who may play them comes to them from the rail's icon.
bool Previewed() {
    return PVPManager::Instance().IsEligibleForPreview();
}

bool Eligible() {
    const PVPManager& manager = PVPManager::Instance();
    return manager.IsEligible() || manager.IsEligibleForPreview();
}

bool InMatchRoom() {
    return PVPManager::Instance().CurrentlyInPVPExpansion();
}

void OpenMatches() {
    if (const Ref<HUDView> hud = HUDView::AtHome(); hud && Eligible()) {
        hud->ShowEpisodeView(0, kPVPTab, false);
    }
}

Ref<EpisodeCellView> FillMatchesTab(EpisodeView& list) {
    return PVPEpisodeCellView::Fill(list);
}

/// The tab is filled again while its tutorial is not over.
bool Refills() {
    return !App::User().IsTutorialCompleted(Tutorials::PVPEpisodeView);
}

/// A match's card stays where the tutorial put it.
bool Scrolls() {
    return false;
}

} // namespace

CONTRIBUTE(HomeTabs, 400, "pvp",
           {.templatePath = "features/pvp/PVPMenuTab",
            .state = kPVPTab,
            .shows = &Previewed,
            .current = &InMatchRoom,
            .tapped = &OpenMatches,
            .listShows = &Eligible,
            .fill = &FillMatchesTab,
            .refills = &Refills,
            .scrolls = &Scrolls,
            .entersSelectedOnly = true,
            .restsWhereFlicked = true});

} // namespace velmora

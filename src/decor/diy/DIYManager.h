#pragma once

#include "engine/core/Ptr.h"

namespace velmora {

/// Looks after the furniture that the player has earned.
// TODO(diy): the collection; nothing can be owned yet. With it come the furniture's thumbnails rendered from its model
// once a second (HomeController::CreateDIYThumbnail, DIYCellOptionBehaviour), the HUD's slider that turns it, the
// chair tutorial of the option list and the taps that DIY rooms redirect to another cell.
// TODO(diy): its HUDTutorials entry finishes the play step of the furniture tutorial when the play button is pressed,
// and counts the slider's tutorial among those that hold the HUD's buttons (HUDView::GameLoaded); the slider step ends
// and the home turns the placed furniture as the HUD's slider moves (HUDView::RotateDIY), and the home's reset of the
// rotation for a fly-through resets the slider too (HomeController::ResetDIYRotationForFlythrough,
// QuestConversationView).
// TODO(diy): the chair step of the furniture tutorial, in the tutorial's room once its second placement step is done,
// which the HUD's "furniture placement tutorial" popup step asks for (HUDView::ShowDIYPlacementTutorialIfNeeded, false
// until then).
// TODO(diy): the bottom menu's furniture tab goes straight into the active event's room, its tutorials and spotlights
// (BottomMenuScreens); the list of rooms: the workshop's cell with its locked and coming-soon looks and the season
// pass's furniture (EpisodeView::ReloadDIY), the scroll bar following the workshop's items (EpisodeViewScrolling), the
// home's queued furniture room and the last placement's room (EpisodeViewScreens).
// TODO(diy): a furniture room counts the cells that can be completed in its own way
// (CTAUtils::ComputeNotificationCount).
// TODO(diy): the home: the room's furniture models under a "DIYHolder" as it loads, their bundles (RoomQueries'
// DiyBundleNames), the room's custom rotation limit as it builds, the furniture event's thumbnail rendered again as a
// cell changes (HomeController::CellChanged), the options of the cell's custom categories with their template material
// and the offsets that follow another cell's furniture (HomeBuilder, CellBehaviour's offsets), the furniture event's
// award and the placed furniture turned back for the fly-through as a cell completes (CellBehaviour).
// TODO(diy): the option list: owned furniture's thumbnails and banners with the "customOptionView" event
// (CellOptionView), the chair tutorial pointing at and scrolling to the first piece of owned furniture
// (CellOptionListView), finished on a selection, with its end and final message after the placed option when no
// conversation was queued (CellOptionListViewController).
// TODO(diy): the list of rooms' furniture cell: the place button's own progress routine as the room loads, and its
// text "DIY:EPISODE:BUTTON_PLACE" again after a failed entry (EpisodeViewEntering).
// TODO(diy): a reward of furniture shows its name from its room's strings (RewardItemView); a furniture event's item
// is drawn again for its thumbnail as its cell completes (HomeController); the chair tutorial's cells and the taps
// that DIY rooms redirect to another cell (CellBehaviour); the furniture bubble with the item's thumbnail, and the
// bubble each is shown in (CellCTABehaviour, in its ActivateButton); the furniture tab's season pass spotlights for the
// bottom menu's ShowDIYFTUE.
// TODO(diy): its EpisodeListHints contribution: the workshop's collection hint and its first placement hint on the
// list of rooms, both finished by entering a room from the workshop's tab.
class DIYManager {
public:
    static DIYManager& Instance();

    bool UserOwnsDIYItem(int64_t diyItemId) const;
    void GiveDIYAward(int64_t diyId, int64_t diyItemId, bool rewarded);
};

} // namespace velmora

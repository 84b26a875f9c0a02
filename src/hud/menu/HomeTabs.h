#pragma once

#include "engine/core/Ptr.h"
#include "hud/menu/EpisodeViewState.h"

#include <string>

namespace velmora {

class EpisodeCellView;
class EpisodeView;

/// The features' tabs of the bottom menu, each of which may also be a tab of the list of rooms. A tab's button is
/// made from its template into the menu's dock, before the events tab, in the order of the keys. Tapping it selects
/// it, and switches the open list to the tab's rooms or, with the list closed, does the feature's own tap. A feature
/// whose tab lists no rooms leaves `state` at Career.
struct HomeTabs {
    struct Entry {
        /// A `MenuTab` (home/HUD.xml's), named for the tab; null for a tab that only fills the list of rooms, without
        /// a button of its own.
        const char* templatePath = nullptr;
        EpisodeViewState state = EpisodeViewState::Career;
        /// The tab's place in the row of tabs over the list: an `EpisodeTab` (app/Dialogs/episodes.xml's), named for
        /// the tab, made after the list's own tabs in the order of the keys, which stands while the list may switch to
        /// the tab and is marked chosen while the list shows its rooms; null for a tab that the row lacks.
        const char* listTabPath = nullptr;
        /// Whether the button shows; null shows it while the list's tab has rooms to show.
        bool (*shows)() = nullptr;
        /// Whether the home shows the feature's own room, so that the tab is the selected one.
        bool (*current)() = nullptr;
        /// The button is tapped while the list is closed; null does nothing more than select the tab.
        void (*tapped)() = nullptr;
        /// Whether a tap on the button is refused now, before the tab is chosen: the home stays as it was, its cells'
        /// icons showing, and the feature says why if it has a reason to give.
        bool (*refuses)() = nullptr;
        /// Closes the screen that the tab opened over the home, as another tab is tapped; null for a tab without one.
        void (*close)() = nullptr;
        /// Whether the list's tab has rooms to show now.
        bool (*listShows)() = nullptr;
        /// Fills the list's tab with its cells, and answers the one to select; null lists none.
        Ref<EpisodeCellView> (*fill)(EpisodeView& list) = nullptr;
        /// Whether choosing the tab while it is chosen fills it again.
        bool (*refills)() = nullptr;
        /// Whether the list may scroll again once a tap has stopped it; null lets it.
        bool (*scrolls)() = nullptr;
        /// Whether the list must stay open, as the tab's room waits to be finished.
        bool (*holdsList)() = nullptr;
        /// The player tapped the tab while its spotlight showed (`BottomMenuHudView::ShowFeatureTabFTUE`, or the
        /// menu's own tutorials of its challenges and workshop tabs).
        void (*spotlightTapped)() = nullptr;
        /// Tapped with the list closed, the tab takes the player straight into the feature's running room instead of
        /// opening the list: answers whether it went (or asked for the room's download); false lets the list open.
        bool (*entersRoom)() = nullptr;
        /// The count on the tab's button; empty, or null, shows none.
        std::string (*badge)() = nullptr;
        /// Whether the tab's arrow is due now; answering true is the feature's own note that it showed.
        bool (*arrowDue)() = nullptr;
        /// Whether the list may switch to the tab now; null: while the tab has rooms to show (`listShows`).
        bool (*canShow)() = nullptr;
        /// While the tab is chosen, whether what it lists has changed since it was filled; the list asks every few
        /// seconds and fills it again.
        bool (*outdated)() = nullptr;
        /// The tab lists its rooms down rather than across.
        bool listsDown = false;
        /// The list shows its backdrop (`_vipBackground`) behind the tab's rooms.
        bool backdrop = false;
        /// The list fades the texts of the cells far from its start, as the career's does.
        bool fadesFarTexts = false;
        /// While the list cannot move, a loaded cell's enter button still waits for the cell to be the selected one.
        bool entersSelectedOnly = false;
        /// A flicked list comes to rest where it slows down instead of snapping to a cell.
        bool restsWhereFlicked = false;
        /// A tap on the tab leaves an open drag-to-complete dialog where it is, as the tab's screen opens above it.
        bool keepsDragDialog = false;
    };

    /// The tab of the list's state; null for the career's, or for a state that no feature has contributed.
    static const Entry* Of(EpisodeViewState state);
    static bool ListShows(EpisodeViewState state);
    /// Whether the list may switch to the tab now.
    static bool Shows(EpisodeViewState state);
    static bool Outdated(EpisodeViewState state);
    /// Whether the tab of the state has the flag; the list's own tabs have none.
    static bool Has(EpisodeViewState state, bool Entry::* flag);
    /// The tab of the state took the player straight into its feature's running room.
    static bool EntersRoom(EpisodeViewState state);
    /// Tells the tab of the state that the player tapped it while its spotlight showed.
    static void SpotlightTapped(EpisodeViewState state);
    /// The list's own tab of that name, or the feature's; the career's for a name that none has.
    static EpisodeViewState Named(std::string_view name);
};

} // namespace velmora

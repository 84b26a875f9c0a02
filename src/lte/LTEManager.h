#pragma once

#include "engine/core/Ptr.h"

namespace velmora {

class LTE;
class PuzzleMessage;
class UserLTEReplacementMessage;

/// Runs the limited-time rooms.
// TODO(lte): the events; none is running yet.
// TODO(lte): its SupportDeskFacts contribution: the name of the active room in the desk's "lte" field.
// TODO(lte): its HUDTutorials entry finishes the play step of its tutorial when the play button is pressed.
// TODO(lte): the HUD's event button (HUDView::OnLTEButtonPressed) also enters the event's parts, resets its room and
// plays its opening conversation; the room button (OnRoomButtonPressed) shows its tutorial first and the room's own
// tab.
// TODO(lte): the HUD's wide top bar and "ShowLTE" flag while the event's currency shows (HUDView::UpdateEventCurrency),
// the blueprint button in a room event too (HUDViewRails), the tutorial's arrow at the event button hidden with the
// HUD, and the room's and the furniture event's tooltips once each as HomePopups steps.
// TODO(lte): HUDViewController::ShowLTEpisode opens the challenges tab for a room event.
// TODO(lte): the bottom menu (BottomMenuScreens): the challenges and furniture badges count the cells that the active
// rooms can complete, a room selects the challenges tab first, and the challenges tab goes straight into the active
// room and finishes its tutorial.
// TODO(lte): the list of rooms (EpisodeView::ReloadChallenges, UnlockPressed): the event rooms, the coming unlock
// weekend and the expired event's dialog from which it can be unlocked; no event runs, so the tab never shows.
// TODO(lte): a furniture event without a drop currency flies stars from the rewards queue, and a furniture event's
// pickup takes its colour from its currency code (DooberBehaviour::SetupWithTicket); with the events tab shown and a
// leaderboard running, a second pickup shows the same tickets at the leaderboard's button.
// TODO(lte): the home resets a room of the running event as it builds it and tells the unlock weekend it was entered
// (HomeController's build); the drag dialog's cells pay in the event's currency, or nothing once the event is bought
// (DecurseViewController).
// TODO(lte): its CurrencyDrops contribution gives the board the currency's picture and, unless it is a drop currency,
// its probability, from level 1 on (ApplicationController passes neither today).
// TODO(lte): an event room's cells pay in its tickets with their own need toast (CellBehaviour::Decurse), and its rooms
// count the cells that the tickets can complete (CTAUtils::ComputeNotificationCount); so do the furniture events'.
// TODO(lte): its CurrencyPictures contribution: the picture of its tickets wherever a screen shows them with an amount.
// TODO(lte): the title "LTE:TITLE" that stands in for a room's missing name (RoomQueries), with the dialogs and the
// furniture room's cell that show it; a furniture event's ticket that is not a drop currency shows the event's
// colour on its pickups (DooberBehaviour); a drop-currency board of a limited-time room takes the paint drops' look
// and body (LeaderboardEventItemView); the lose dialog's large life icon for an event room's level,
// "art/icon_live_large" (LevelLoseUpsellView).
// TODO(lte): while the unlock weekend runs, a board's event is its first unlocked room's, an event of a
// limited-time room also starts, and its tickets count (LeaderboardEvent's GetLTE, LeaderboardManager).
// TODO(lte): its EpisodeListHints contribution: the event room's episode and enter hints and the unlock weekend's
// hint on the challenges tab, which show (the unlock weekends' excepted) while the back button leaves the list alone,
// and which entering from the challenges tab finishes; while the enter-event tutorial shows, closing the list only
// refreshes the bottom menu.
// TODO(lte): the debug tools register the player's current events as rooms with 2000 tickets and a made event's
// room as a starting one (DebugEventUtil), and complete every started DIY event's room with its item and thumbnail
// (DebugExpansionManager); the room screenshots wait for the event's rooms and furniture to download
// (ExpansionScreenshotWriter).
class LTEManager {
public:
    static LTEManager& Instance();

    Ptr<LTE> ActiveLTE() const;
    /// The running event of limited-time rooms, and the running and coming furniture events; absent when none is.
    Ptr<LTE> ActiveLTERoom() const;
    Ptr<LTE> ActiveDIY() const;
    Ptr<LTE> UpcomingDIY() const;
    /// Starts the event's room again when it is due to; answers whether it did.
    bool ResetExpansionIfNeeded(const Ptr<LTE>& lte, int64_t roomId);
    Ptr<LTE> GetLTE(int64_t id) const;
    Ptr<LTE> LTEForExpansion(int64_t expansionId) const;
    void AddUserLTE(const Ptr<LTE>& episode, bool starting);
    std::vector<Ptr<UserLTEReplacementMessage>> GetPart1Replacements() const;

    Ptr<LTE> GetLTEOnHUD() const;
    Ptr<LTE> GetLTEOfPuzzleAtHome(bool checkHomeLTE) const;
    /// The next level from home, carrying the limited-time event that it would count for.
    Ptr<PuzzleMessage> GetPuzzleAtHome(bool checkHomeLTE) const;
    Ptr<LTE> TicketLTE() const;
    bool UseTickets() const { return TicketLTE() != nullptr; }
    /// The picture of the tickets of the home's next level, or empty.
    std::string TicketImagePath() const;
};

/// The limited-time event that the level belongs to, if any.
Ptr<LTE> GetLTE(const PuzzleMessage& puzzle);

} // namespace velmora

#pragma once

#include "engine/core/Ptr.h"

namespace velmora {

class UserGDTEventMessage;
class UserGDTExpansionMessage;
class CellMessage;
class ExpansionMessage;
class GDTStateMessage;

/// Runs the decorating tournament.
// TODO(tournament): the event itself; none is running yet.
// TODO(tournament): its HUDTutorials entry finishes the play step of its tutorial when the play button is pressed.
// TODO(tournament): the HUD: the tournament's widget and "ShowGDT" (HUDView::UpdateEventHUD), its dialog, results and
// the current round's room from its button (a HomeTabs tap of its own, none until then), an unfinished round's room
// keeping the player in it at the room selection (a RoomCompleteNext contribution), and its own room-complete view
// (HUDView::ShowRoomCompleteDialog).
// TODO(tournament): the pickups show the current round's currency picture (DooberBehaviour::SetupWithGDTCurrency); the
// drag dialog shows its currency (DecurseViewController).
// TODO(tournament): its CurrencyPictures contribution: the picture of its currency wherever a screen shows them with an
// amount.
// TODO(tournament): a round's room's cells pay in its currency with their own need toast (CellBehaviour::Decurse), and
// its rooms count the cells that the currency can complete (CTAUtils::ComputeNotificationCount).
// TODO(tournament): its ScheduledEventKinds contribution reads the "gdt" entries of the schedule.
// TODO(tournament): its EventsTabEvents contribution: the running tournament in the cell
// "events/gdt/GDTEventItemView" while it may show in the tab, the next in "events/gdt/GDTEventUpcomingItemView".
// TODO(tournament): the bottom menu's spotlight and canvas for ShowGDTFTUE, pointing at the events button like the
// streak chest's.
class GDTManager {
public:
    static GDTManager& Instance();

    bool IsEligible() const;
    Ptr<GDTStateMessage> State() const;
    bool CurrentlyInGDTExpansion() const;
    int GetExpansionVariant(int64_t expansionId) const;
    bool CanCompleteCell(const Ptr<CellMessage>& cell) const;
    /// Pays for the cell.
    void CompleteCell(const Ptr<CellMessage>& cell);
    /// Is told of the cells of every room.
    void CellCompleted(const Ptr<CellMessage>& cell);
    // TODO(tournament): a swapped option changes the room that the match scores.
    void CellChanged(const Ptr<CellMessage>& /*cell*/, int /*option*/) {}
    void PatchExpansionItemCost(const Ptr<ExpansionMessage>& expansion);
    static float DropInCurrencyModeProbability();
    Ptr<UserGDTEventMessage> UserEvent() const;
    void HandleGameWon(int /*currency*/) {}
    // TODO(tournament): the event keeps the HUD, the icons and other rooms away while it runs.
    bool CanShowHUDOrCTA() const { return true; }
    bool CanSwitchToExpansion(int64_t /*expansionId*/) const { return true; }
    void OnSwitchToExpansionPrevented(int64_t /*expansionId*/) {}
};

// TODO(tournament): the rounds and their rooms.
Ptr<UserGDTExpansionMessage> CurrentExpansion(const Ptr<UserGDTEventMessage>& event);
/// True for an absent room too.
bool IsExpired(const Ptr<UserGDTExpansionMessage>& expansion);
/// Seconds left in the room; 0 for an absent one.
int64_t TimeRemaining(const Ptr<UserGDTExpansionMessage>& expansion);
/// The currency of the event's current round that the player holds.
int CurrentRoundCurrency(const Ptr<UserGDTEventMessage>& event);
/// The currency picture of the event's current round; empty for an absent event.
std::string CurrentRoundCurrencyImagePath(const Ptr<UserGDTEventMessage>& event);

} // namespace velmora

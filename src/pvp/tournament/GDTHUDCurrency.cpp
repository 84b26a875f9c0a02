/*
 * Fills the shared match currency cell with the tournament's own functions and contributes it to
 * the HUD's list of event currencies. The functions keep nothing themselves: the record and the
 * queue are read afresh at each call.
 */
#include "core/collections/Contributions.h"
#include "core/collections/ServiceLocator.h"
#include "hud/RewardsQueue.h"
#include "messages/content/ExpansionMessage.h"
#include "messages/pvp/GDTMessages.h"
#include "pvp/match/MatchHUDCurrency.h"
#include "pvp/tournament/GDTButton.h"
#include "pvp/tournament/GDTManager.h"
#include "pvp/tournament/GDTRules.h"

// The current round's currency of the tournament on the HUD.

namespace velmora {

namespace {

Ptr<UserGDTEventMessage> Event() {
    return GDTManager::Instance().UserEvent();
}

Ptr<UserGDTExpansionMessage> Room(const Ptr<UserGDTEventMessage>& event) {
    return CurrentExpansion(event);
}

std::string Picture(const Ptr<UserGDTEventMessage>& event) {
    return CurrencyImagePath(CurrentRound(event));
}

// Without a current room the amount is 0; the currency belongs to the room, not to the round or
// the whole tournament.
int Amount(const Ptr<UserGDTEventMessage>& event) {
    const Ptr<UserGDTExpansionMessage> room = CurrentExpansion(event);
    return room ? room->currency : 0;
}

int Queued() {
    return Locate<RewardsQueue>().TotalQueuedGDTCurrency();
}

using Cell = MatchHUDCurrency<&Event, &Room, &Picture, &Amount, &Queued>;

void OnGDTCurrencyButtonPressed() {
    OnGDTButtonPressed(true, true);
}

constexpr EventCurrencies::Entry CellEntry() {
    EventCurrencies::Entry entry =
        Cell::Entry(OtherCurrenciesView::Currency::GDT, HUDCurrencyType::GDT,
                    "world_map/WorldMapRootViewHUDCurrencyCellView_GDT", &ExpansionMessage::IsGDT);
    // The tap handler is set after the shared template has built the entry, so it replaces
    // whatever handler that entry came with.
    entry.tapped = &OnGDTCurrencyButtonPressed;
    return entry;
}

CONTRIBUTE(EventCurrencies, 300, "tournament", {CellEntry()});

} // namespace

} // namespace velmora

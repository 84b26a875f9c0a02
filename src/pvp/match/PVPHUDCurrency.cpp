/*
 * Fits the match into the shared HUD cell and contributes the result to the event currencies. A
 * match is both the event and its own round, so one object supplies the picture, the amount and
 * the time left.
 */
#include "core/collections/Contributions.h"
#include "core/collections/ServiceLocator.h"
#include "hud/RewardsQueue.h"
#include "messages/content/ExpansionMessage.h"
#include "messages/pvp/PVPMessages.h"
#include "pvp/match/MatchHUDCurrency.h"
#include "pvp/match/PVPButton.h"
#include "pvp/match/PVPManager.h"

// The current match's currency on the HUD.

namespace velmora {

namespace {

Ptr<UserPVPMatchMessage> Match() {
    return PVPManager::Instance().CurrentMatch();
}

Ptr<UserPVPMatchMessage> Itself(const Ptr<UserPVPMatchMessage>& match) {
    return match;
}

// Reads the match unchecked; the cell's `Shown` gets here only after finding the round unexpired.
int Held(const Ptr<UserPVPMatchMessage>& match) {
    return match->currency;
}

int Queued() {
    return Locate<RewardsQueue>().TotalQueuedPVPCurrency();
}

using Cell = MatchHUDCurrency<&Match, &Itself, &CurrencyImagePath, &Held, &Queued>;

void OnPVPCurrencyButtonPressed() {
    // The second argument marks the press as the pill's, which keeps the list closed inside a
    // match room.
    OnPVPButtonPressed(true, true);
}

constexpr EventCurrencies::Entry CellEntry() {
    EventCurrencies::Entry entry =
        Cell::Entry(OtherCurrenciesView::Currency::PVP, HUDCurrencyType::PVP,
                    "world_map/WorldMapRootViewHUDCurrencyCellView_PVP", &ExpansionMessage::IsPVP);
    // Set apart because the shared `Entry` has no tap handler.
    entry.tapped = &OnPVPCurrencyButtonPressed;
    return entry;
}

CONTRIBUTE(EventCurrencies, 200, "pvp", {CellEntry()});

} // namespace

} // namespace velmora

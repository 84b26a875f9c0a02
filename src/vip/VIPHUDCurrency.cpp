/*
 * Registers the ticket counter among the HUD's event currencies; its callbacks ask VIPManager each
 * time, so no state is kept here.
 */
#include "core/collections/Contributions.h"
#include "core/collections/ServiceLocator.h"
#include "hud/RewardsQueue.h"
#include "hud/currencies/EventCurrencies.h"
#include "messages/content/ExpansionMessage.h"
#include "vip/VIPButton.h"
#include "vip/VIPManager.h"

// The VIP tickets on the HUD.

namespace velmora {

namespace {

// On the puzzle button the counter shows while tickets can still be collected; elsewhere one
// ticket ever earned is enough.
bool Shows(bool puzzleButton) {
    return puzzleButton ? VIPManager::Instance().CanCollectTickets() : VIPManager::Instance().HasEarnedTicket();
}

std::string Picture() {
    return VIPManager::CurrencyImagePath();
}

bool FocusesIn(int64_t expansionId) {
    return ExpansionMessage::IsVIP(expansionId);
}

// Tickets whose reward is still queued are held back from the count: with 7 owned and 2 queued it
// reads 5.
std::optional<EventCurrencies::Shown> Shown() {
    return EventCurrencies::Shown{.amount = VIPManager::Instance().Tickets() -
                                            Locate<RewardsQueue>().TotalQueuedVIPTickets()};
}

void OnVIPCurrencyButtonPressed() {
    OnVIPButtonPressed(true, true);
}

CONTRIBUTE(EventCurrencies, 400, "vip",
           {.currency = OtherCurrenciesView::Currency::VIP,
            .cellType = HUDCurrencyType::VIP,
            .cellTemplate = "world_map/WorldMapRootViewHUDCurrencyCellView_VIP",
            .shows = &Shows,
            .picture = &Picture,
            .focusesIn = &FocusesIn,
            .shown = &Shown,
            .tapped = &OnVIPCurrencyButtonPressed});

} // namespace

} // namespace velmora

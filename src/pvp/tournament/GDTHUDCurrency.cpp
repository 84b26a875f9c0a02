#include "core/collections/Contributions.h"
#include "hud/RewardsQueue.h"
#include "messages/content/ExpansionMessage.h"
#include "messages/pvp/GDTMessages.h"
#include "pvp/match/MatchHUDCurrency.h"
#include "pvp/tournament/GDTManager.h"

// The current round's currency of the tournament on the HUD.

namespace velmora {

namespace {

Ptr<UserGDTEventMessage> Event() {
    return GDTManager::Instance().UserEvent();
}

int Queued() {
    return RewardsQueue::Instance().TotalQueuedGDTCurrency();
}

using Cell =
    MatchHUDCurrency<&Event, &CurrentExpansion, &CurrentRoundCurrencyImagePath, &CurrentRoundCurrency, &Queued>;

CONTRIBUTE(EventCurrencies, 300, "tournament",
           {Cell::Entry(OtherCurrenciesView::Currency::GDT, HUDCurrencyType::GDT,
                        "world_map/WorldMapRootViewHUDCurrencyCellView_GDT", &ExpansionMessage::IsGDT)});

} // namespace

} // namespace velmora

#include "core/collections/Contributions.h"
#include "hud/RewardsQueue.h"
#include "messages/content/ExpansionMessage.h"
#include "messages/pvp/PVPMessages.h"
#include "pvp/match/MatchHUDCurrency.h"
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

int Held(const Ptr<UserPVPMatchMessage>& match) {
    return match->currency;
}

int Queued() {
    return RewardsQueue::Instance().TotalQueuedPVPCurrency();
}

using Cell = MatchHUDCurrency<&Match, &Itself, &CurrencyImagePath, &Held, &Queued>;

CONTRIBUTE(EventCurrencies, 200, "pvp",
           {Cell::Entry(OtherCurrenciesView::Currency::PVP, HUDCurrencyType::PVP,
                        "world_map/WorldMapRootViewHUDCurrencyCellView_PVP", &ExpansionMessage::IsPVP)});

} // namespace

} // namespace velmora

#include "core/collections/Contributions.h"
#include "hud/RewardsQueue.h"
#include "hud/currencies/EventCurrencies.h"
#include "messages/content/ExpansionMessage.h"
#include "messages/pvp/PVPMessages.h"
#include "pvp/match/PVPManager.h"

// The current match's currency on the HUD.

namespace velmora {

namespace {

bool Shows(bool /*puzzleButton*/) {
    return !IsExpired(PVPManager::Instance().CurrentMatch());
}

std::string Picture() {
    return CurrencyImagePath(PVPManager::Instance().CurrentMatch());
}

bool FocusesIn(int64_t expansionId) {
    return ExpansionMessage::IsPVP(expansionId);
}

std::optional<EventCurrencies::Shown> Shown() {
    const Ptr<UserPVPMatchMessage> match = PVPManager::Instance().CurrentMatch();
    if (IsExpired(match)) {
        return std::nullopt;
    }
    return EventCurrencies::Shown{.icon = CurrencyImagePath(match),
                                  .amount = match->currency - RewardsQueue::Instance().TotalQueuedPVPCurrency(),
                                  .secondsLeft = TimeRemaining(match)};
}

CONTRIBUTE(EventCurrencies, 200, "pvp",
           {.currency = OtherCurrenciesView::Currency::PVP,
            .cellType = HUDCurrencyType::PVP,
            .cellTemplate = "world_map/WorldMapRootViewHUDCurrencyCellView_PVP",
            .shows = &Shows,
            .picture = &Picture,
            .focusesIn = &FocusesIn,
            .shown = &Shown});

} // namespace

} // namespace velmora

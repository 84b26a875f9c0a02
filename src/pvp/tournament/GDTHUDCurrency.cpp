#include "core/collections/Contributions.h"
#include "hud/RewardsQueue.h"
#include "hud/currencies/EventCurrencies.h"
#include "messages/content/ExpansionMessage.h"
#include "messages/pvp/GDTMessages.h"
#include "pvp/tournament/GDTManager.h"

// The current round's currency of the tournament on the HUD.

namespace velmora {

namespace {

bool Shows(bool /*puzzleButton*/) {
    return !IsExpired(CurrentExpansion(GDTManager::Instance().UserEvent()));
}

std::string Picture() {
    return CurrentRoundCurrencyImagePath(GDTManager::Instance().UserEvent());
}

bool FocusesIn(int64_t expansionId) {
    return ExpansionMessage::IsGDT(expansionId);
}

std::optional<EventCurrencies::Shown> Shown() {
    const Ptr<UserGDTEventMessage> event = GDTManager::Instance().UserEvent();
    const Ptr<UserGDTExpansionMessage> room = CurrentExpansion(event);
    if (IsExpired(room)) {
        return std::nullopt;
    }
    return EventCurrencies::Shown{.icon = CurrentRoundCurrencyImagePath(event),
                                  .amount =
                                      CurrentRoundCurrency(event) - RewardsQueue::Instance().TotalQueuedGDTCurrency(),
                                  .secondsLeft = TimeRemaining(room)};
}

CONTRIBUTE(EventCurrencies, 300, "tournament",
           {.currency = OtherCurrenciesView::Currency::GDT,
            .cellType = HUDCurrencyType::GDT,
            .cellTemplate = "world_map/WorldMapRootViewHUDCurrencyCellView_GDT",
            .shows = &Shows,
            .picture = &Picture,
            .focusesIn = &FocusesIn,
            .shown = &Shown});

} // namespace

} // namespace velmora

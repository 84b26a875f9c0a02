#include "core/collections/Contributions.h"
#include "hud/RewardsQueue.h"
#include "hud/currencies/EventCurrencies.h"
#include "hud/episodes/EpisodeView.h"
#include "lte/LTE.h"
#include "lte/LTEManager.h"
#include "messages/content/ExpansionMessage.h"
#include "services/time/TimeUtils.h"

// The limited-time event's tickets on the HUD.

namespace velmora {

namespace {

bool Shows(bool /*puzzleButton*/) {
    return LTEManager::Instance().GetLTEOnHUD() != nullptr;
}

std::string Picture() {
    return LTEManager::Instance().GetLTEOnHUD()->CurrencyImagePath();
}

bool FocusesIn(int64_t expansionId) {
    return ExpansionMessage::IsLTE(expansionId) && LTEManager::Instance().GetLTEOnHUD();
}

std::optional<EventCurrencies::Shown> Shown() {
    const Ptr<LTE> event = LTEManager::Instance().GetLTEOnHUD();
    if (!event) {
        return std::nullopt;
    }
    return EventCurrencies::Shown{.icon = event->CurrencyImagePath(),
                                  .amount = event->Tickets() - RewardsQueue::Instance().TotalQueuedTickets(),
                                  .secondsLeft = std::max<int64_t>(event->endTime - TimeUtils::ServerTimeNow(), 0)};
}

void OpenChallenges() {
    EpisodeView::Present(0, EpisodeViewState::Challenges);
}

CONTRIBUTE(EventCurrencies, 100, "lte",
           {.currency = OtherCurrenciesView::Currency::LTE,
            .cellType = HUDCurrencyType::LTE,
            .cellTemplate = "world_map/WorldMapRootViewHUDCurrencyCellView_LTE",
            .shows = &Shows,
            .picture = &Picture,
            .focusesIn = &FocusesIn,
            .shown = &Shown,
            .tapped = &OpenChallenges});

} // namespace

} // namespace velmora

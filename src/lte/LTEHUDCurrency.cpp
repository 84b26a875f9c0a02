/*
 * Registers the event's tickets with the HUD as a currency and as a look for the play button. The
 * currency callbacks ask the manager afresh for the event on the HUD, so no event is cached here
 * and the cell follows whatever the manager answers. A tap opens the challenges view.
 */
#include "core/collections/Contributions.h"
#include "core/collections/ServiceLocator.h"
#include "hud/HUDWidgets.h"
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

// Needs an event on the HUD, which is the condition that Shows tests.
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
    // Tickets still queued as rewards are held back from the count: 50 tickets with 8 queued show
    // as 42. Past the end time, the seconds stay at 0 instead of going negative.
    return EventCurrencies::Shown{.icon = event->CurrencyImagePath(),
                                  .amount = event->Tickets() - Locate<RewardsQueue>().TotalQueuedTickets(),
                                  .secondsLeft = std::max<int64_t>(event->endTime - TimeUtils::ServerTimeNow(), 0)};
}

/// A running event's tickets widen the HUD's top bar.
bool WidensTopBar() {
    const Ptr<LTE> event = LTEManager::Instance().GetLTEOnHUD();
    return event && event->IsActive() && !event->CurrencyImagePath().empty();
}

/// The level that the play button starts drops the event's tickets, and the button's look says so.
bool LevelDropsTickets() {
    // Asks for the event of the puzzle at home, which need not be the one on the HUD.
    const Ptr<LTE> event = LTEManager::Instance().GetLTEOfPuzzleAtHome(true);
    return event && !event->CurrencyImagePath().empty();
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
            .tapped = &OpenChallenges,
            .widensTopBar = &WidensTopBar});

// LevelDropsTickets decides the ShowLTE flag.
CONTRIBUTE(HUDWidgets, 320, "lte", {.buttonsFlag = "ShowLTE", .flagOn = &LevelDropsTickets});

} // namespace

} // namespace velmora

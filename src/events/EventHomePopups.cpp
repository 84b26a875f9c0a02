#include "core/collections/Contributions.h"
#include "events/EventManager.h"
#include "hud/HomePopups.h"

namespace velmora {

namespace {

bool ShowHighPriorityEventPopups() {
    return EventManager::Instance().ShowHighPriorityPopupsIfNeeded({}, false);
}

bool ShowEventsTabTutorial() {
    return EventManager::Instance().ShowEventsTabFTUEIfNeeded();
}

CONTRIBUTE(HomePopups, 700, "events", {.stage = HomePopups::Stage::High, .show = &ShowHighPriorityEventPopups});
// Its prompt leads to the events tab, which opens over the home.
CONTRIBUTE(HomePopups, 200, "events tab",
           {.stage = HomePopups::Stage::Tutorial, .show = &ShowEventsTabTutorial, .dialogs = 2});

} // namespace

} // namespace velmora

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
CONTRIBUTE(HomePopups, 200, "events tab", {.stage = HomePopups::Stage::Tutorial, .show = &ShowEventsTabTutorial});

} // namespace

} // namespace velmora

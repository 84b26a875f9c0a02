/*
 * Opens the events tab from level 22 on, unless the debug setting that disables the tab is
 * switched on.
 */
#include "events/tab/EventsTabGates.h"

#include "app/App.h"
#include "config/game/AppConfig.h"
#include "config/game/Gates.h"

namespace velmora::EventsTabGates {

namespace {

constexpr int kEventTabLevel = 22;

} // namespace

bool IsEventTabEnabled() {
    return !AppConfig::DEBUG_DISABLE_EVENTS_TAB();
}

bool IsEventTab() {
    return IsEventTabEnabled() && Gates::HasReached(kEventTabLevel);
}

} // namespace velmora::EventsTabGates

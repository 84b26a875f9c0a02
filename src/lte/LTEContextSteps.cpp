#include "app/content/AppContext.h"
#include "core/collections/Contributions.h"
#include "lte/LTEManager.h"
#include "lte/LTEUnlockManager.h"
#include "lte/RepeatedLTEManager.h"

namespace velmora {

namespace {

/// The content's definitions are read afresh: the copies that the player plays and the rooms that stand in for
/// events' first parts are written into them again, after the copied rooms they name exist once more.
void RestoreEventCopies() {
    RepeatedLTEManager::Instance().UpdateContextLTEs();
    LTEManager::Instance().ApplyReplacementsToContext();
}

void ForgetWeekendCaches() {
    LTEUnlockManager::Reset();
}

} // namespace

CONTRIBUTE(ContextSteps, 300, "lte", {.rebuilt = &RestoreEventCopies, .cacheReset = &ForgetWeekendCaches});

} // namespace velmora

#include "config/player/CompletedTutorials.h"
#include "core/collections/Contributions.h"
#include "home/options/CellOptionListHolds.h"
#include "lte/diy/DIYManager.h"
#include "messages/content/CellMessage.h"

namespace velmora {

namespace {

/// Between the custom option and the tutorial's last message, the list of the tutorial cell's options stays open.
bool WaitsOnFinalMessage(const CellMessage& cell) {
    return HasCompletedTutorial(Tutorials::DIYCustomOption) && !HasCompletedTutorial(Tutorials::DIYFinalMessage) &&
           cell.id == DIYManager::DIYTutorialCell();
}

} // namespace

CONTRIBUTE(CellOptionListHolds, 100, "diy tutorial", {.holds = &WaitsOnFinalMessage});

} // namespace velmora

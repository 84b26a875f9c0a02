#include "app/App.h"
#include "config/player/AppUser.h"
#include "config/player/PlayerTutorials.h"
#include "core/collections/Contributions.h"
#include "home/options/CellOptionListHolds.h"
#include "lte/diy/DIYManager.h"
#include "messages/content/CellMessage.h"

namespace velmora {

namespace {

/// Between the custom option and the tutorial's last message, the list of the tutorial cell's options stays open.
bool WaitsOnFinalMessage(const CellMessage& cell) {
    const AppUser& user = App::User();
    return user.GetTutorials().IsCompleted(Tutorials::DIYCustomOption) &&
           !user.GetTutorials().IsCompleted(Tutorials::DIYFinalMessage) && cell.id == DIYManager::DIYTutorialCell();
}

} // namespace

CONTRIBUTE(CellOptionListHolds, 100, "diy tutorial", {.holds = &WaitsOnFinalMessage});

} // namespace velmora

#include "app/App.h"
#include "config/game/AppConfig.h"
#include "config/player/AppUser.h"
#include "core/collections/Contributions.h"
#include "home/options/CellOptionListHolds.h"
#include "messages/content/CellMessage.h"

namespace velmora {

namespace {

/// The workshop's tutorial ends on the fifth cell of the tutorial room.
constexpr int kTutorialCellNumber = 5;

/// Between the custom option and the tutorial's last message, the list of the tutorial cell's options stays open.
bool WaitsOnFinalMessage(const CellMessage& cell) {
    const AppUser& user = App::User();
    return user.IsTutorialCompleted(Tutorials::DIYCustomOption) &&
           !user.IsTutorialCompleted(Tutorials::DIYFinalMessage) &&
           cell.id == CellMessage::IdInExpansion(AppConfig::TutorialRoomID(), kTutorialCellNumber);
}

} // namespace

CONTRIBUTE(CellOptionListHolds, 100, "diy tutorial", {.holds = &WaitsOnFinalMessage});

} // namespace velmora

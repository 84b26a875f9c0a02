#include "app/control/AppSteps.h"
#include "config/player/PlayerEvents.h"
#include "config/player/PlayerExpansions.h"
#include "core/collections/Contributions.h"
#include "core/extensions/ListExtensions.h"
#include "home/HomeController.h"
#include "home/HomeEvents.h"
#include "home/PieceThumbnails.h"
#include "home/RoomLooks.h"
#include "lte/LTE.h"
#include "lte/LTEManager.h"
#include "lte/PlayerLTE.h"
#include "lte/diy/DIYManager.h"
#include "messages/content/DIYMessages.h"
#include "messages/content/ExpansionMessage.h"
#include "rewards/Rewards.h"

// A furniture event's finished room gives its piece of furniture, once for the first part. The room is saved as
// finished before the home says so, so a game killed between the two gives the piece at its next login. Meanwhile the
// event's piece is drawn again as its room changes.

namespace velmora {

namespace {

void RoomFinished(const RoomCompleted& room) {
    if (!ExpansionMessage::IsDIY(room.expansionId)) {
        return;
    }
    const Ptr<LTE> lte = LTEManager::Instance().LTEForExpansion(room.expansionId);
    const auto* diy = dynamic_cast<const DIY*>(lte.Get());
    if (!diy) {
        return;
    }
    const std::array parts{diy->expansionId, diy->part2ExpansionId, diy->part3ExpansionId};
    if (const int index = IndexOf(parts, room.expansionId); index >= 0) {
        DIYManager::Instance().GiveDIYAward(*diy, index + 1);
    }
    // The fly-through shows the pieces as built.
    if (const Ref<HomeController> home = HomeController::Instance()) {
        home->Looks().ResetDIYRotationForFlythrough();
    }
}

/// The player's running furniture event's piece is drawn again as its room changes, so that its pictures show the
/// piece as the player has made it.
void DrawEventPieceAgain(const CellChanged&) {
    const Ptr<LTE> lte = PlayerLTE();
    const Ref<HomeController> home = HomeController::Instance();
    if (!lte || !lte->IsDIY() || !home) {
        return;
    }
    if (const Ptr<DIYItemMessage> piece = DIYManager::CatalogueItem(lte->DIYItem())) {
        home->Thumbnails().CreateDIYThumbnail(piece, {}, {});
    }
}

/// The furniture of the first parts that are finished and whose piece the player lacks.
void AwardFinishedFirstParts() {
    for (const Ptr<LTE>& lte : LTEManager::Instance().DIYs()) {
        const auto* diy = dynamic_cast<const DIY*>(lte.Get());
        if (diy && UserRooms().IsExpansionDone(diy->expansionId) &&
            !DIYManager::Instance().UserOwnsDIYItem(diy->DIYItem())) {
            DIYManager::Instance().GiveDIYAward(*diy, 1);
        }
    }
}

/// A reward's piece of furniture, unless the player has it.
bool GiveFurniture(int64_t diyItemId) {
    if (DIYManager::Instance().UserOwnsDIYItem(diyItemId)) {
        return false;
    }
    DIYManager::Instance().GiveDIYAward(0, diyItemId, 1);
    return true;
}

} // namespace

LISTEN(RoomCompleted, 300, "diy award", &RoomFinished);
LISTEN(CellChanged, 100, "diy event piece", &DrawEventPieceAgain);
CONTRIBUTE(AppSteps, 900, "diy awards", {.loggedIn = &AwardFinishedFirstParts});

CONTRIBUTE(FurnitureGrants, 100, "diy", {.give = &GiveFurniture});

} // namespace velmora

#include "app/App.h"
#include "app/content/AppContext.h"
#include "config/game/AppConfig.h"
#include "engine/scene/GameObject.h"
#include "home/HomeController.h"
#include "home/cells/CellBehaviour.h"
#include "home/diy/RoomFurniture.h"
#include "messages/content/CellMessage.h"
#include "messages/content/DIYMessages.h"
#include "messages/content/ExpansionMessage.h"
#include "services/assets/PrefabLoader.h"

// The player's own furniture in the room's cells: each piece is made from its template, once for every cell whose
// categories it fits, and stands there as one more option.

namespace velmora {

namespace {

constexpr char kItemTemplateSuffix[] = "_cell";

} // namespace

void HomeController::LoadRoomFurniture(int64_t expansionId) {
    const Ptr<AppContext> context = App::Context();
    if (!context) {
        return;
    }
    for (const Ptr<DIYItemMessage>& item : RoomFurniture::ForRoom(expansionId)) {
        const Ptr<ExpansionMessage> room = context->GetExpansion(item->expansionId);
        if (!room || !room->IsBundled() || room->scene.empty()) {
            continue;
        }
        for (const Ref<CellBehaviour>& cell : _cells) {
            if (!cell || !cell->Cell() || !cell->Cell()->HasCustomCategory(item->category)) {
                continue;
            }
            // The piece lands in the room it was made for: a room switched meanwhile lets it go with the cell.
            PrefabLoader::InstantiateOnObject(
                Ref<GameObject>(cell->GetGameObject()), room->BundleName(), room->scene + kItemTemplateSuffix,
                [cell, item](Ref<GameObject> piece) {
                    if (cell && piece) {
                        cell->AddFurnitureOption(item, piece);
                    }
                },
                {}, App::Config().UseBundleManagement());
        }
    }
}

} // namespace velmora

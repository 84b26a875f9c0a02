#include "core/collections/Contributions.h"
#include "home/diy/RoomFurniture.h"
#include "lte/diy/DIYManager.h"
#include "lte/diy/DIYThumbnails.h"
#include "messages/content/DIYMessages.h"

// The owned furniture as options of the rooms' cells: which pieces a room loads, and their pictures in the list.

namespace velmora {

namespace {

std::vector<Ptr<DIYItemMessage>> PiecesForRoom(int64_t expansionId) {
    std::vector<Ptr<DIYItemMessage>> pieces;
    for (const int64_t id : DIYManager::Instance().DIYItemsToAddInExpansion(expansionId)) {
        if (Ptr<DIYItemMessage> piece = DIYManager::CatalogueItem(id)) {
            pieces.push_back(std::move(piece));
        }
    }
    return pieces;
}

} // namespace

CONTRIBUTE(RoomFurniture, 100, "diy",
           {.forRoom = &PiecesForRoom,
            .withThumbnail = static_cast<void (*)(const Ptr<DIYItemMessage>&, bool, bool, Action<Ptr<Sprite>>)>(
                &DIYThumbnails::ShowStoredOrDraw)});

} // namespace velmora

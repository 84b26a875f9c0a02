#include "core/collections/Contributions.h"
#include "engine/graphics/Sprite.h"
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

/// A piece given as a reward shows the picture that its room's bundle packs for it; the player's own pieces, and a
/// reward whose bundle packs no picture, are drawn from their models.
void WithThumbnail(const Ptr<DIYItemMessage>& item, bool small, bool drawWhenMissing, Action<Ptr<Sprite>> show) {
    if (!item || !item->IsRewardedFurniture()) {
        DIYThumbnails::ShowStoredOrDraw(item, small, drawWhenMissing, std::move(show));
        return;
    }
    if (const Ptr<Sprite> stored = small ? DIYThumbnails::Small(*item) : DIYThumbnails::Large(*item)) {
        show.InvokeIfSet(stored);
        return;
    }
    DIYThumbnails::LoadFromBundle(item, small, [item, small, drawWhenMissing, show](Ptr<Sprite> packed) {
        if (!packed) {
            DIYThumbnails::ShowStoredOrDraw(item, small, drawWhenMissing, show);
            return;
        }
        show.InvokeIfSet(packed);
    });
}

} // namespace

CONTRIBUTE(RoomFurniture, 100, "diy", {.forRoom = &PiecesForRoom, .withThumbnail = &WithThumbnail});

} // namespace velmora

/*
 * Passes questions about the player's furniture to the features that have registered an entry, so
 * the home need not know them. The pieces for a room are gathered from all entries, while a
 * picture comes from the first entry able to show one.
 */
#include "home/diy/RoomFurniture.h"

#include "core/collections/Contributions.h"
#include "engine/canvas/Image.h"
#include "messages/content/DIYMessages.h"

namespace velmora {

std::vector<Ptr<DIYItemMessage>> RoomFurniture::ForRoom(int64_t expansionId) {
    std::vector<Ptr<DIYItemMessage>> items;
    for (const auto& feature : Contributions<RoomFurniture>::All()) {
        if (!feature.entry.forRoom) {
            continue;
        }
        for (const Ptr<DIYItemMessage>& item : feature.entry.forRoom(expansionId)) {
            // Two features may name the same piece. The first mention keeps its place, so ids 4, 7
            // from one and 7, 9 from the next give 4, 7, 9.
            if (item && std::ranges::none_of(items, [&](const auto& each) { return each->id == item->id; })) {
                items.push_back(item);
            }
        }
    }
    return items;
}

bool RoomFurniture::ShowThumbnail(const Ptr<DIYItemMessage>& item, const Ref<Image>& image, bool small) {
    return WithThumbnail(item, small, true, [image](Ptr<Sprite> sprite) {
        if (image && sprite) {
            image->SetSprite(sprite);
        }
    });
}

bool RoomFurniture::WithThumbnail(const Ptr<DIYItemMessage>& item, bool small, bool drawWhenMissing,
                                  Action<Ptr<Sprite>> show) {
    for (const auto& feature : Contributions<RoomFurniture>::All()) {
        if (feature.entry.withThumbnail) {
            // The callback is moved away here, which is sound only because the loop ends with this
            // entry.
            feature.entry.withThumbnail(item, small, drawWhenMissing, std::move(show));
            return true;
        }
    }
    return false;
}

} // namespace velmora

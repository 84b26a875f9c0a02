#include "home/diy/RoomFurniture.h"

#include "core/collections/Contributions.h"
#include "messages/content/DIYMessages.h"

namespace velmora {

std::vector<Ptr<DIYItemMessage>> RoomFurniture::ForRoom(int64_t expansionId) {
    std::vector<Ptr<DIYItemMessage>> items;
    for (const auto& feature : Contributions<RoomFurniture>::All()) {
        if (!feature.entry.forRoom) {
            continue;
        }
        for (const Ptr<DIYItemMessage>& item : feature.entry.forRoom(expansionId)) {
            if (item && std::ranges::none_of(items, [&](const auto& each) { return each->id == item->id; })) {
                items.push_back(item);
            }
        }
    }
    return items;
}

bool RoomFurniture::ShowThumbnail(const Ptr<DIYItemMessage>& item, const Ref<Image>& image, bool small) {
    for (const auto& feature : Contributions<RoomFurniture>::All()) {
        if (feature.entry.showThumbnail) {
            feature.entry.showThumbnail(item, image, small);
            return true;
        }
    }
    return false;
}

} // namespace velmora

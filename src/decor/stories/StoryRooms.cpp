/*
 * Asks the contributed features in turn and returns the first room marked limited, or a default
 * room with every flag false when none answers with one.
 */
#include "decor/stories/StoryRooms.h"

#include "core/collections/Contributions.h"

namespace velmora {

StoryRooms::Room StoryRooms::OfCell(const CellMessage& cell) {
    for (const auto& feature : Contributions<StoryRooms>::All()) {
        // A contribution may leave this answer null, so the pointer is tested before the call.
        if (feature.entry.ofCell) {
            if (const Room room = feature.entry.ofCell(cell); room.limited) {
                return room;
            }
        }
    }
    return {};
}

StoryRooms::Room StoryRooms::Players() {
    for (const auto& feature : Contributions<StoryRooms>::All()) {
        if (feature.entry.players) {
            if (const Room room = feature.entry.players(); room.limited) {
                return room;
            }
        }
    }
    return {};
}

} // namespace velmora

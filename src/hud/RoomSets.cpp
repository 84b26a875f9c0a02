/*
 * Puts a question about the player's room to the contributed features in turn and stops at the
 * first that answers; null callbacks are passed over.
 */
#include "hud/RoomSets.h"

#include "core/collections/Contributions.h"

namespace velmora {

std::optional<RoomSets::Place> RoomSets::PlaceOfTheRoomAtHome(bool pointerDismissed) {
    for (const auto& item : Contributions<RoomSets>::All()) {
        if (item.entry.place) {
            if (std::optional<Place> place = item.entry.place(pointerDismissed)) {
                return place;
            }
        }
    }
    return std::nullopt;
}

bool RoomSets::Move(int direction, bool showToast) {
    for (const auto& item : Contributions<RoomSets>::All()) {
        // Stopping here keeps one call from moving the player twice.
        if (item.entry.move && item.entry.move(direction, showToast)) {
            return true;
        }
    }
    return false;
}

} // namespace velmora

/*
 * Folds the answers that features contribute into one decision about where the player goes after a
 * room is completed; a null callback is skipped, so a feature fills in just the ones it needs.
 */
#include "hud/RoomCompleteNext.h"

#include "core/collections/Contributions.h"

namespace velmora {

bool RoomCompleteNext::Stays(bool careerRoomDone) {
    bool featureRoom = false;
    for (const auto& item : Contributions<RoomCompleteNext>::All()) {
        if (item.entry.stays && item.entry.stays()) {
            return true;
        }
        // Noted without leaving the loop, since a later feature may still answer that its room is
        // unfinished, which outranks this.
        featureRoom = featureRoom || (item.entry.holdsRoom && item.entry.holdsRoom());
    }
    return !featureRoom && !careerRoomDone;
}

std::optional<RoomCompleteNext::Place> RoomCompleteNext::FeatureList() {
    for (const auto& item : Contributions<RoomCompleteNext>::All()) {
        if (item.entry.opens) {
            if (std::optional<Place> place = item.entry.opens()) {
                return place;
            }
        }
    }
    return std::nullopt;
}

void RoomCompleteNext::DialogShown() {
    for (const auto& item : Contributions<RoomCompleteNext>::All()) {
        if (item.entry.dialogShown) {
            item.entry.dialogShown();
        }
    }
}

} // namespace velmora

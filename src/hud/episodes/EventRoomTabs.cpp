/*
 * Answers the HUD's event buttons by asking the contributed entries in turn. The questions that
 * yield a tab share First, which stops at the first entry with an answer; the bool ones stop at
 * the first true; BackToCareer tells every entry that has a handler.
 */
#include "hud/episodes/EventRoomTabs.h"

#include "core/collections/Contributions.h"

#include <algorithm>

namespace velmora {

namespace {

// asked picks the question as a pointer to a member of Entry, so an entry that left it null is
// passed over like one that answers nullopt.
std::optional<EpisodeViewState> First(std::optional<EpisodeViewState> (*EventRoomTabs::Entry::*asked)()) {
    for (const auto& item : Contributions<EventRoomTabs>::All()) {
        if (item.entry.*asked) {
            if (const std::optional<EpisodeViewState> tab = (item.entry.*asked)()) {
                return tab;
            }
        }
    }
    return std::nullopt;
}

} // namespace

EpisodeViewState EventRoomTabs::Challenges() {
    return First(&Entry::challenges).value_or(EpisodeViewState::Challenges);
}

std::optional<EpisodeViewState> EventRoomTabs::Currency() {
    return First(&Entry::currency);
}

std::optional<EpisodeViewState> EventRoomTabs::Held() {
    return First(&Entry::held);
}

void EventRoomTabs::BackToCareer() {
    for (const auto& item : Contributions<EventRoomTabs>::All()) {
        if (item.entry.backToCareer) {
            item.entry.backToCareer();
        }
    }
}

bool EventRoomTabs::OwnsRewardedFurniture() {
    for (const auto& item : Contributions<EventRoomTabs>::All()) {
        if (item.entry.ownsRewardedFurniture && item.entry.ownsRewardedFurniture()) {
            return true;
        }
    }
    return false;
}

bool EventRoomTabs::RoomButtonPressed() {
    return std::ranges::any_of(Contributions<EventRoomTabs>::All(), [](const auto& item) {
        return item.entry.roomButtonPressed && item.entry.roomButtonPressed();
    });
}

} // namespace velmora

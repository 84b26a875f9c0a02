#include "hud/episodes/EventRoomTabs.h"

#include "core/collections/Contributions.h"

namespace velmora {

namespace {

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

bool EventRoomTabs::ChallengesOpen() {
    for (const auto& item : Contributions<EventRoomTabs>::All()) {
        if (item.entry.challengesOpen && item.entry.challengesOpen()) {
            return true;
        }
    }
    return false;
}

} // namespace velmora

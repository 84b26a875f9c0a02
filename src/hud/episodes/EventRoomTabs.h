#pragma once

#include "hud/menu/EpisodeViewState.h"

#include <optional>

namespace velmora {

/// Which tab of the list of rooms the HUD's event buttons open, told by the events whose rooms have a tab of their own:
/// the first answer wins. With none, the challenges button opens the challenges tab and the event currency's button
/// opens nothing.
struct EventRoomTabs {
    struct Entry {
        /// The tab that the challenges button opens, for the event that the player is in.
        std::optional<EpisodeViewState> (*challenges)() = nullptr;
        /// The tab that the button of the running event's currency opens.
        std::optional<EpisodeViewState> (*currency)() = nullptr;
    };

    static EpisodeViewState Challenges();
    static std::optional<EpisodeViewState> Currency();
};

} // namespace velmora

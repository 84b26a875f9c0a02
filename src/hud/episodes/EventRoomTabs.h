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
        /// The tab of the event room that the player holds; none while the player holds no event's room.
        std::optional<EpisodeViewState> (*held)() = nullptr;
        /// The player chose the career's tab while the menu's hint of the way back to it showed.
        void (*backToCareer)() = nullptr;
        /// The player owns furniture that the season pass gave, which the workshop's tab keeps.
        bool (*ownsRewardedFurniture)() = nullptr;
        /// The room button was pressed: true when the home shows this feature's room and it opened that room's tab,
        /// which comes before the tab of a held event room.
        bool (*roomButtonPressed)() = nullptr;
    };

    static EpisodeViewState Challenges();
    static std::optional<EpisodeViewState> Currency();
    static std::optional<EpisodeViewState> Held();
    static void BackToCareer();
    static bool OwnsRewardedFurniture();
    /// Whether a feature whose room the home shows opened its tab for the room button.
    static bool RoomButtonPressed();
};

} // namespace velmora

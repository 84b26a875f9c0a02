#pragma once

#include "engine/core/Ptr.h"
#include "hud/menu/EpisodeViewState.h"

#include <cstdint>
#include <string>

namespace velmora {

class IEventsTabEvent;

/// The screens that the bottom menu opens over the home, which add themselves by name: "episodes" (the list of rooms)
/// and "events" (the events tab). A screen that has not been added is never open and cannot be shown.
struct BottomMenuScreens {
    static constexpr const char* kEpisodes = "episodes";
    static constexpr const char* kEvents = "events";

    struct Entry {
        bool (*isOpen)() = nullptr;
        /// Whether the screen, or that tab of it, has something for the player now.
        bool (*canShow)(EpisodeViewState state) = nullptr;
        void (*open)(int64_t episodeId, EpisodeViewState state, bool showQueuedDIYItem) = nullptr;
        /// Opens the screen pointing at an event's entry; a screen without one opens as by `open`.
        void (*openOnEvent)(const Ptr<IEventsTabEvent>& event) = nullptr;
        /// Switches the open screen to another tab.
        void (*select)(EpisodeViewState state) = nullptr;
        void (*close)(bool showHUD) = nullptr;
        /// The count on the screen's button; empty for none.
        std::string (*badge)() = nullptr;
        /// The screen's first showing is under way, so that its button shows even with nothing in it.
        bool (*introducing)() = nullptr;
        /// The home shows a room that the screen leads into, so that the screen's button is the selected one while
        /// the player is there.
        bool (*roomShown)() = nullptr;
    };
};

} // namespace velmora

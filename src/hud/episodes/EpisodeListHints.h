#pragma once

#include "hud/menu/EpisodeViewState.h"

namespace velmora {

class EpisodeView;
class ExpansionMessage;

/// The features' hints on the list of rooms: the event rooms' enter hints, the workshop's collection hint and the
/// like. As the list opens, each feature decides its hints in the order of its key, before the cells are built; while
/// one shows, the back button leaves the list alone, and a hint may hold the close button too; entering a room from the
/// list finishes the hints it answers.
struct EpisodeListHints {
    struct Entry {
        /// Shows or hides the feature's hints on the list that opens in this state.
        void (*configure)(EpisodeView& list, EpisodeViewState state) = nullptr;
        /// Whether one of the feature's hints shows.
        bool (*showing)(const EpisodeView& list) = nullptr;
        /// The room entered from the list, which may finish the feature's hints.
        void (*entered)(EpisodeView& list, const ExpansionMessage& room) = nullptr;
        /// Whether the close button leaves the list open too: a hint that waits for its room holds it while the room
        /// can be entered.
        bool (*holdsClose)(const EpisodeView& list) = nullptr;
    };

    /// Whether a hint that holds the close button shows on the list.
    static bool HoldClose(const EpisodeView& list);
};

} // namespace velmora

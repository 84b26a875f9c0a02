#pragma once

namespace velmora {

/// The completion dialogs of the features whose rooms are finished for a match rather than for the story, such as the
/// tournament's room of the day. The first whose `shows` answers yes presents its own dialog in place of the room's
/// completion view, and the player stays in the room.
struct RoomCompleteDialogs {
    struct Entry {
        bool (*shows)() = nullptr;
        void (*present)() = nullptr;
    };

    /// False when no feature's dialog is due.
    static bool PresentFeatureDialog();
};

} // namespace velmora

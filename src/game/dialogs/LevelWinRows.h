#pragma once

#include "engine/core/Delegate.h"
#include "engine/scene/GameObject.h"

#include <string>

namespace velmora {

class Animator;
class PuzzleMessage;
struct LevelResult;

/// What a won level earned of the live events' currencies: a row each in the win dialog, in the order of its key. A
/// row is the dialog's object of that name, with a "Total" label and, when it has a picture, an "Icon" image; a dialog
/// without the object shows nothing of it.
struct LevelWinRows {
    struct Entry {
        const char* row = nullptr;
        int (*amount)(const LevelResult& level) = nullptr;
        /// Empty keeps the row's own picture.
        std::string (*image)(const LevelResult& level) = nullptr;
        /// In plain digits rather than localised.
        bool digits = false;
    };
};

/// The live events' own parts of the win dialog's opening, each in the order of its key.
struct LevelWinShows {
    struct Entry {
        /// Sets the event's triggers and texts as the dialog opens.
        void (*play)(const LevelResult& level, Animator& animator, const Ref<GameObject>& dialog) = nullptr;
        /// Whether the event's part plays, which a skip then only speeds up.
        bool (*plays)(const LevelResult& level) = nullptr;
        /// Fills the event's strip in the dialog's "EventStrips", at the animator's cue for the events' progress.
        void (*animate)(const LevelResult& level, const Ref<GameObject>& strips) = nullptr;
    };
};

/// The live events' strips on the level's start dialog, under its boosts, each in the order of its key.
struct LevelStartStrips {
    struct Entry {
        /// Adds the event's strip to `strips` when the event runs for this level.
        void (*show)(const PuzzleMessage& puzzle, const Ref<GameObject>& strips) = nullptr;
    };
};

/// What the live events add to a won level's pickups as the dialog of its pickups opens, before it counts them.
struct LevelWinPickups {
    struct Entry {
        void (*add)() = nullptr;
    };
};

/// What the live events do as the level's start dialog opens, such as fetching what their next showing needs.
struct LevelStartOpens {
    struct Entry {
        void (*opened)(const PuzzleMessage& puzzle) = nullptr;
    };
};

/// The live events' dialogs after a won level, each in the order of its key: before its pickups fly home, or after
/// them in the layout that shows them over the board.
struct LevelWinSteps {
    struct Entry {
        /// Shows the event's dialog if it has one, then runs `then`.
        void (*show)(const LevelResult& level, const Action<>& then) = nullptr;
        bool afterPickups = false;
        /// The step shows what the win has earned, such as a stage's gift, which counts with the win dialog as one.
        bool rewards = false;
        /// The step shows something besides the win, such as a meter's progress, and only while the level's end has
        /// room for a dialog (`LevelEndDialogs`); otherwise it waits for another win. A step that shows several things
        /// one after another asks the room itself.
        bool waitsForRoom = false;
    };
};

} // namespace velmora

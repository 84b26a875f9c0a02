#pragma once

#include "core/collections/Contributions.h"
#include "engine/core/Ptr.h"

#include <string>
#include <vector>

namespace velmora {

class ExpansionMessage;

/// What features add to the debug panels, each from its own folder: the panel or the action that a button of the
/// debug tools runs, by the button's name, so that the tools name no feature. Without the debug tools no button shows,
/// and a name that no feature added does nothing.
struct DebugActions {
    /// A room for the tools to complete: its cells on their first option, its last cell too when `whole`.
    struct Room {
        Ptr<ExpansionMessage> room;
        bool whole = true;
    };

    struct Entry {
        /// Opens the feature's panel, or does what the button says.
        void (*run)() = nullptr;
        /// The feature's rooms that the button completes, in order.
        std::vector<Room> (*rooms)() = nullptr;
    };

    static void Run(const std::string& name) {
        if (const Entry* entry = Contributions<DebugActions>::Find(name); entry && entry->run) {
            entry->run();
        }
    }

    static std::vector<Room> Rooms(const std::string& name) {
        const Entry* entry = Contributions<DebugActions>::Find(name);
        return entry && entry->rooms ? entry->rooms() : std::vector<Room>();
    }
};

} // namespace velmora

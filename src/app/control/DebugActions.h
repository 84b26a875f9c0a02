#pragma once

#include "core/collections/Contributions.h"
#include "engine/core/Delegate.h"
#include "engine/core/Ptr.h"

#include <string>
#include <vector>

namespace velmora {

class ExpansionMessage;

/// What features add to the debug panels, each from its own folder: the panel or the action that a button of the
/// debug tools runs, or that a tool asks for, by its name, so that the tools name no feature. Without the debug tools
/// no button shows, and a name that no feature added does nothing.
struct DebugActions {
    /// A room for the tools to complete: its cells on their first option, its last cell too when `whole`.
    struct Room {
        Ptr<ExpansionMessage> room;
        bool whole = true;
    };

    struct Entry {
        /// Opens the feature's panel, or does what the button says.
        void (*run)() = nullptr;
        /// The feature's rooms that the button completes, in order, each ready to be completed.
        std::vector<Room> (*rooms)() = nullptr;
        /// What the feature does once the tools have completed one of those rooms; `done` runs once when it has
        /// finished, whether that went well or not.
        void (*completed)(const Ptr<ExpansionMessage>& room, Action<> done) = nullptr;
        /// Makes events of the feature's own on this device for every room that it has, from the local date
        /// ("LD:yyyy-MM-dd") for that many days.
        void (*makeEvents)(const std::string& localStartDate, int localDays) = nullptr;
        /// Makes an event of the feature's own for the room on this device, from the local date ("LD:yyyy-MM-dd") for
        /// that many days, so that a tool can go into the room.
        void (*makeEvent)(int64_t expansionId, const std::string& localStartDate, int localDays) = nullptr;
        /// Whether the rooms of the event made last are on the device; asking starts the downloads of those that are
        /// not.
        bool (*eventReady)() = nullptr;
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

    /// `done` at once when no feature follows the room's completion.
    static void Completed(const std::string& name, const Ptr<ExpansionMessage>& room, Action<> done) {
        const Entry* entry = Contributions<DebugActions>::Find(name);
        if (!entry || !entry->completed) {
            done.InvokeIfSet();
            return;
        }
        entry->completed(room, std::move(done));
    }

    static void MakeEvents(const std::string& name, const std::string& localStartDate, int localDays) {
        if (const Entry* entry = Contributions<DebugActions>::Find(name); entry && entry->makeEvents) {
            entry->makeEvents(localStartDate, localDays);
        }
    }

    /// False when no feature makes such events.
    static bool MakeEvent(const std::string& name, int64_t expansionId, const std::string& localStartDate,
                          int localDays) {
        const Entry* entry = Contributions<DebugActions>::Find(name);
        if (!entry || !entry->makeEvent) {
            return false;
        }
        entry->makeEvent(expansionId, localStartDate, localDays);
        return true;
    }

    /// True when no feature has an event to wait for.
    static bool EventReady(const std::string& name) {
        const Entry* entry = Contributions<DebugActions>::Find(name);
        return !entry || !entry->eventReady || entry->eventReady();
    }
};

} // namespace velmora

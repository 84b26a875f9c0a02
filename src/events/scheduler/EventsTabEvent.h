#pragma once

#include "engine/core/Object.h"
#include "engine/core/Ptr.h"

#include <cstdint>
#include <string>
#include <vector>

namespace velmora {

/// The kind of cell that an event has in the events tab.
enum class EventTabEventType {
    Sweepstakes = 0,
    StreakChest = 1,
    BoostStreak = 2,
    Leaderboard = 3,
    DIYUnlock = 4,
    LTEUnlock = 5,
    CoinBonus = 6,
    GDT = 7,
    SessionCoinBoost = 8,
    Chest = 9,
};

/// Which look the tab's cell of an event to come takes.
enum class UpcomingLook {
    /// The template's own.
    Template,
    /// That of the player's puzzle engine.
    Engine,
    /// That of a board of paint drops.
    Drops,
    /// That of a board of pieces of one colour.
    Color,
};

/// What an event offers to appear in the events tab.
class IEventsTabEvent : public Object {
public:
    virtual int64_t SortableStartTime() const = 0;
    virtual bool IsActive() const = 0;
    /// The template of the tab's cell while the event runs; empty for none.
    virtual std::string TemplatePath() const = 0;
    virtual std::string UpcomingTemplatePath() const = 0;
    virtual int BadgeCount() const = 0;
    virtual EventTabEventType EventTabType() const = 0;
    /// Tells apart the kinds of event that share a kind of cell, such as the boards of different kinds: the tab
    /// lists the next to come of each.
    virtual std::string TabGroup() const { return {}; }
    /// Whether the event has stopped running for the tab, though its feature still holds it.
    virtual bool HasStopped() const { return false; }
    virtual UpcomingLook GetUpcomingLook() const { return UpcomingLook::Engine; }
    /// The card of the event to come names what it collects where the template's words or picture would not fit it;
    /// empty keeps the template's.
    virtual std::string UpcomingTitle() const { return {}; }
    virtual std::string UpcomingBody() const { return {}; }
    virtual std::string UpcomingPicture() const { return {}; }
};

/// The events that the events tab lists, each feature adding its running event in the order of its key.
struct EventsTabEvents {
    struct Entry {
        /// The feature's running event, or none.
        Ptr<IEventsTabEvent> (*active)() = nullptr;
        /// The feature's other running events, listed after `active`; null for a feature that runs one at a time.
        std::vector<Ptr<IEventsTabEvent>> (*alsoActive)() = nullptr;
        /// The feature's scheduled events, in groups of one kind each, from which the tab lists the next to come.
        std::vector<std::vector<Ptr<IEventsTabEvent>>> (*upcoming)() = nullptr;
        /// Runs when the player has been walked through the tab, for the feature to count its own introduction done.
        void (*tutorialFinished)() = nullptr;
        /// Whether the home shows the event's own room, which the player entered from the tab.
        bool (*roomShown)() = nullptr;
    };
};

/// Orders the events tab: earliest start first, equal starts equal.
struct EventsTabComparer {
    static int Compare(const IEventsTabEvent& x, const IEventsTabEvent& y);
};

} // namespace velmora

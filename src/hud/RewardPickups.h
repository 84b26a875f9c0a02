#pragma once

namespace velmora {

/// What the features do as the home's pickups fly: the event tickets that took off together, and each pickup that
/// landed. Told in the order of their keys; a feature that has not contributed hears nothing.
struct RewardPickups {
    struct Entry {
        /// The queued tickets of the limited-time event took off, `amount` in all.
        void (*ticketsFlown)(int amount) = nullptr;
        /// A pickup landed on its counter.
        void (*landed)() = nullptr;
        /// A pickup of team keys landed, after its toast.
        void (*keysLanded)() = nullptr;
        /// The event whose tickets are queued is running: the player's own, or the one on offer.
        bool (*ticketsHaveEvent)() = nullptr;
        /// The tickets also score elsewhere, so that a second pickup of each flies to the events tab's button.
        bool (*ticketsScoreInEventsTab)() = nullptr;
    };

    /// Whether a contribution has a running event for the queued tickets; without one they stay queued.
    static bool TicketsHaveEvent();

    static bool TicketsScoreInEventsTab();
    static void TicketsFlown(int amount);
    static void Landed();
    static void KeysLanded();
};

} // namespace velmora

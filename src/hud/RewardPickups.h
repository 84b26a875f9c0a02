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
    };

    static void TicketsFlown(int amount);
    static void Landed();
};

} // namespace velmora

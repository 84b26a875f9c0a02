#pragma once

#include <cstdint>
#include <optional>
#include <span>

namespace velmora::backend {

/// Where a drawn number falls among the sweepstakes' tickets: the real players' first, in the order given, then the
/// backend's own players' many. Every ticket is one number of the draw, so every ticket has the same chance.
struct DrawnTicket {
    /// The index of the real player who holds the ticket; none for one of the backend's own players.
    std::optional<size_t> holder;
    /// The ticket's place among its holder's, or among the backend's own players' tickets.
    int64_t offset = 0;

    /// `draw` is any number; it is reduced to one of the tickets.
    static DrawnTicket Pick(uint64_t draw, std::span<const int64_t> holdings, int64_t othersTickets);
};

} // namespace velmora::backend

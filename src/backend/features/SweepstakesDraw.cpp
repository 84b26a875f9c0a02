/*
 * Lays the tickets end to end and subtracts each holding from the drawn number until it falls
 * inside one.
 */
#include "backend/features/SweepstakesDraw.h"

#include <algorithm>

namespace velmora::backend {

DrawnTicket DrawnTicket::Pick(uint64_t draw, std::span<const int64_t> holdings, int64_t othersTickets) {
    uint64_t everyTicket = static_cast<uint64_t>(std::max<int64_t>(0, othersTickets));
    for (const int64_t held : holdings) {
        everyTicket += static_cast<uint64_t>(std::max<int64_t>(0, held));
    }
    // Without tickets the remainder below would divide by zero.
    if (everyTicket == 0) {
        return {};
    }
    uint64_t ticket = draw % everyTicket;
    for (size_t index = 0; index < holdings.size(); ++index) {
        // Clamped as in the sum; a negative count cast to unsigned would swallow the draw.
        const auto held = static_cast<uint64_t>(std::max<int64_t>(0, holdings[index]));
        if (ticket < held) {
            return {.holder = index, .offset = static_cast<int64_t>(ticket)};
        }
        ticket -= held;
    }
    // Holdings 3 and 2, others 5, draw 17: 17 % 10 = 7, less 3 and 2 leaves offset 2.
    return {.offset = static_cast<int64_t>(ticket)};
}

} // namespace velmora::backend

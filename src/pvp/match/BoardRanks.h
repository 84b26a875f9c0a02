#pragma once

#include "engine/core/Ptr.h"

#include <algorithm>
#include <vector>

namespace velmora {

/// Orders a board of a match's players and gives each the rank it shows: most points first, then most points before
/// the last match, the player's own row before others that tie with it. A row keeps a rank that the backend gave it;
/// without one, rows that tie on both counts share the rank of the first of them, and the next row takes its
/// position.
///
/// `Entry` has `points`, `previousPoints`, `rank` and `displayRank`; `isMe` tells the player's own row. The match's
/// and the tournament's boards both rank this way.
template <class Entry, class IsMe>
void RankBoard(std::vector<Ptr<Entry>>& entries, IsMe isMe) {
    std::erase(entries, nullptr);
    std::ranges::stable_sort(entries, [&](const Ptr<Entry>& a, const Ptr<Entry>& b) {
        if (a->points != b->points) {
            return a->points > b->points;
        }
        if (a->previousPoints != b->previousPoints) {
            return a->previousPoints > b->previousPoints;
        }
        return isMe(*a) && !isMe(*b);
    });
    const Entry* previous = nullptr;
    int position = 1;
    for (const Ptr<Entry>& entry : entries) {
        if (entry->rank >= 1) {
            entry->displayRank = entry->rank;
        } else if (previous && previous->points == entry->points && previous->previousPoints == entry->previousPoints) {
            entry->displayRank = previous->displayRank;
        } else {
            entry->displayRank = position;
        }
        previous = entry.Get();
        ++position;
    }
}

} // namespace velmora

#pragma once

#include "engine/core/Ptr.h"

#include <algorithm>
#include <tuple>
#include <vector>

namespace velmora {

/// Orders a board of players by what `scoreOf` gives, the highest first, the player's own row before others that tie
/// with it, and gives each the rank it shows. A row keeps a rank that the backend gave it; without one, rows that tie
/// share the rank of the first of them, and the next row takes its position.
///
/// `Entry` has `rank` and `displayRank`; `isMe` tells the player's own row.
template <class Entry, class IsMe, class ScoreOf>
void RankBoardBy(std::vector<Ptr<Entry>>& entries, IsMe isMe, ScoreOf scoreOf) {
    std::erase(entries, nullptr);
    std::ranges::stable_sort(entries, [&](const Ptr<Entry>& a, const Ptr<Entry>& b) {
        const auto aScore = scoreOf(*a);
        const auto bScore = scoreOf(*b);
        if (aScore != bScore) {
            return aScore > bScore;
        }
        return isMe(*a) && !isMe(*b);
    });
    const Entry* previous = nullptr;
    int position = 1;
    for (const Ptr<Entry>& entry : entries) {
        if (entry->rank >= 1) {
            entry->displayRank = entry->rank;
        } else if (previous && scoreOf(*previous) == scoreOf(*entry)) {
            entry->displayRank = previous->displayRank;
        } else {
            entry->displayRank = position;
        }
        previous = entry.Get();
        ++position;
    }
}

/// A match's board: most points first, then most points before the last match. The match's and the tournament's boards
/// both rank this way, the tournament's by its score alone.
template <class Entry, class IsMe>
void RankBoard(std::vector<Ptr<Entry>>& entries, IsMe isMe) {
    RankBoardBy(entries, isMe, [](const Entry& entry) { return std::tuple(entry.points, entry.previousPoints); });
}

/// The order the podium's places stand in, left to right: the second, the first and the third once a board has three
/// rows, otherwise its rows as they come.
inline std::vector<int> PodiumOrder(int entries) {
    constexpr int kPodiumPlaces = 3;
    if (entries >= kPodiumPlaces) {
        return {1, 0, 2};
    }
    std::vector<int> order;
    for (int i = 0; i < entries; ++i) {
        order.push_back(i);
    }
    return order;
}

} // namespace velmora

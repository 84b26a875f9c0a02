#pragma once

#include "engine/core/Strings.h"

#include <cstdint>
#include <ostream>
#include <utility>
#include <vector>

namespace velmora::test {

/// What the player holds that a credit can add to, read from the running game: the kill tests compare it before a
/// credit, after it and after a kill and relaunch.
struct Wallet {
    int gems = 0;
    int coins = 0;
    /// Boosts and other items, with their counts, by id: the saved map keeps the order in which they came.
    std::vector<std::pair<int, int>> items;
    /// Of unlimited lives and unlimited boosts, to the minute.
    int64_t unlimitedMinutes = 0;
    size_t furniture = 0;

    bool operator==(const Wallet&) const = default;
    friend void PrintTo(const Wallet& wallet, std::ostream* out) {
        *out << Format("{0} gems, {1} coins, {2} kinds of item (", wallet.gems, wallet.coins, wallet.items.size());
        for (const auto& [item, count] : wallet.items) {
            *out << Format("{0}{1} x{2}", item == wallet.items.front().first ? "" : ", ", item, count);
        }
        *out << Format("), {0} unlimited minutes, {1} pieces of furniture", wallet.unlimitedMinutes, wallet.furniture);
    }

    static Wallet Held();
};

} // namespace velmora::test

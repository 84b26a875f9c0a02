#pragma once

#include "app/App.h"
#include "config/player/AppUser.h"
#include "config/player/PlayerWallet.h"
#include "engine/core/Strings.h"
#include "messages/app/AppStateMessage.h"
#include "messages/content/DIYMessages.h"
#include "messages/user/UserStateMessage.h"
#include "services/time/TimeUtils.h"

#include <algorithm>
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
        *out << Format("{0} gems, {1} coins, {2} kinds of item, {3} unlimited minutes, {4} pieces of furniture",
                       wallet.gems, wallet.coins, wallet.items.size(), wallet.unlimitedMinutes, wallet.furniture);
    }

    static Wallet Held() {
        static constexpr int64_t kSecondsPerMinute = 60;
        const UserStateMessage& user = *App::State()->user;
        const int64_t now = TimeUtils::ServerTimeNow();
        int64_t unlimitedSeconds = std::max<int64_t>(0, user.infiniteEnergyEndTime - now);
        for (const auto& [item, endTime] : user.infinitePuzzleItems) {
            unlimitedSeconds += std::max<int64_t>(0, endTime - now);
        }
        std::vector<std::pair<int, int>> items(user.puzzleItems.begin(), user.puzzleItems.end());
        std::ranges::sort(items);
        return {.gems = App::User().Wallet().Gems(),
                .coins = App::User().Wallet().Coins(),
                .items = std::move(items),
                .unlimitedMinutes = (unlimitedSeconds + kSecondsPerMinute / 2) / kSecondsPerMinute,
                .furniture = kSavedDIYItems.Of(user).size()};
    }
};

} // namespace velmora::test

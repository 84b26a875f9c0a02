/*
 * Takes a snapshot of the saved player's holdings, with times turned into a remaining span so that
 * two snapshots can be compared.
 */
#include "support/Wallet.h"

#include "app/App.h"
#include "config/player/PlayerWallet.h"
#include "messages/app/AppStateMessage.h"
#include "messages/content/DIYMessages.h"
#include "messages/user/UserStateMessage.h"
#include "services/time/TimeUtils.h"

#include <algorithm>

namespace velmora::test {

Wallet Wallet::Held() {
    static constexpr int64_t kSecondsPerMinute = 60;
    const UserStateMessage& user = *App::State()->user;
    const int64_t now = TimeUtils::ServerTimeNow();
    // A time that has run out counts as zero, so it takes nothing from the others in the sum.
    int64_t unlimitedSeconds = std::max<int64_t>(0, user.infiniteEnergyEndTime - now);
    for (const auto& [item, endTime] : user.infinitePuzzleItems) {
        unlimitedSeconds += std::max<int64_t>(0, endTime - now);
    }
    std::vector<std::pair<int, int>> items(user.puzzleItems.begin(), user.puzzleItems.end());
    std::ranges::sort(items);
    // Rounding happens once, on the whole sum, to the nearest minute: 89 seconds give 1 and 90
    // give 2.
    return {.gems = UserWallet().Gems(),
            .coins = UserWallet().Coins(),
            .items = std::move(items),
            .unlimitedMinutes = (unlimitedSeconds + kSecondsPerMinute / 2) / kSecondsPerMinute,
            .furniture = kSavedDIYItems.Of(user).size()};
}

} // namespace velmora::test

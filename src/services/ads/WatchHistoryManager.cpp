/*
 * Keeps a short list of watches per placement in the saved player and checks it against the
 * placement's cap. CreateNewWatchHistory appends to the list, and IsPlacementCapped relies on that
 * order to find the latest watch at the back.
 */
#include "services/ads/WatchHistoryManager.h"

#include "core/extensions/DictionaryExtensions.h"
#include "messages/app/AppStateMessage.h"
#include "messages/user/UserStateMessage.h"
#include "messages/user/WatchHistoryMessasge.h"
#include "services/Hooks.h"
#include "services/ads/AdSettings.h"
#include "services/time/TimeUtils.h"

namespace velmora::WatchHistoryManager {
namespace {

Ptr<UserStateMessage> SavedPlayer() {
    const AppStateMessage* state = Hooks().state();
    return state ? state->user : nullptr;
}

Ptr<PlacementCapMessage> CapOf(const std::string& placement) {
    const Ptr<RewardedVideoMessage> settings = CurrentAdSettings();
    for (const Ptr<PlacementCapMessage>& cap : settings->placementCaps) {
        if (cap && cap->placement == placement) {
            return cap;
        }
    }
    return nullptr;
}

} // namespace

Ptr<WatchHistoryMessasge> CreateNewWatchHistory(const std::string& placement) {
    auto watch = New<WatchHistoryMessasge>();
    watch->startTime = TimeUtils::ServerTimeNow();
    // Without a saved player the caller still gets a record to fill in, but it is stored nowhere.
    if (const Ptr<UserStateMessage> player = SavedPlayer()) {
        std::vector<Ptr<WatchHistoryMessasge>>& watches = player->videoAdWatchHistory[placement];
        watches.push_back(watch);
        if (watches.size() > kMaxWatchHistoryCount) {
            // Drops the oldest from the front: with 11 watches, the first goes and 10 remain.
            watches.erase(watches.begin(), watches.end() - kMaxWatchHistoryCount);
        }
    }
    return watch;
}

bool IsPlacementCapped(const std::string& placement) {
    const Ptr<PlacementCapMessage> cap = CapOf(placement);
    const Ptr<UserStateMessage> player = SavedPlayer();
    if (!cap || !player) {
        return false;
    }
    const auto watches = GetValueOrDefault(player->videoAdWatchHistory, placement);
    if (watches.empty()) {
        return false;
    }

    const int64_t now = TimeUtils::ServerTimeNow();
    // With 60 seconds between watches, one that started 45 seconds ago still blocks the placement,
    // and one from 60 seconds ago does not.
    if (cap->secondsBetween > 0 && now - watches.back()->startTime < cap->secondsBetween) {
        return true;
    }
    const auto isWithinADay = [now](const Ptr<WatchHistoryMessasge>& watch) {
        return now - watch->startTime < TimeUtils::Day;
    };
    // The day is a sliding window that ends now, not a calendar day.
    return cap->countPerDay > 0 && std::ranges::count_if(watches, isWithinADay) >= cap->countPerDay;
}

} // namespace velmora::WatchHistoryManager

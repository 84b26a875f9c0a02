#include "core/collections/Contributions.h"
#include "home/doobers/CurrencyPictures.h"
#include "leaderboards/LeaderboardManager.h"

namespace velmora {

namespace {

LeaderboardManager& Manager() {
    return LeaderboardManager::Instance();
}

/// The pictures of what the boards and races count, where a screen shows them with an amount, as the win's pickups.
std::string LeaderboardPicture(CurrencyType type) {
    using enum LeaderboardManager::CurrencyForEvent;
    switch (type) {
    case CurrencyType::TotalWinsRace: return "eventArt/totalwinsrace/mower_player";
    case CurrencyType::ThreeWinStreakRace: return "eventArt/3roundstreakrace/3roundstreakrace_icon_small_r1";
    case CurrencyType::InfiniteEnergyScore: return Manager().GetCurrencyImagePathForEventType(InfiniteEnergyBoost);
    case CurrencyType::ColorLeaderboard: return Manager().GetCurrencyImagePathForEventType(Color);
    case CurrencyType::Tickets: return Manager().GetCurrencyImagePathForEventType(Lte);
    default: return "";
    }
}

CONTRIBUTE(CurrencyPictures, 200, "leaderboards", {.picture = &LeaderboardPicture});

} // namespace

} // namespace velmora

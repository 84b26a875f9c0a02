#include "core/collections/Contributions.h"
#include "home/doobers/CurrencyPictures.h"
#include "leaderboards/LeaderboardManager.h"
#include "leaderboards/races/ThreeRoundStreakManager.h"
#include "leaderboards/races/TotalWinsManager.h"

namespace velmora {

namespace {

/// The races' points and the running colour board's pieces.
std::string LeaderboardPicture(CurrencyType type) {
    using CurrencyForEvent = LeaderboardManager::CurrencyForEvent;
    switch (type) {
    case CurrencyType::ThreeWinStreakRace: return ThreeRoundStreakManager::kCurrencyImagePath;
    case CurrencyType::TotalWinsRace: return TotalWinsManager::kCurrencyImagePath;
    case CurrencyType::InfiniteEnergyScore:
        return LeaderboardManager::Instance().GetCurrencyImagePathForEventType(CurrencyForEvent::InfiniteEnergyBoost);
    case CurrencyType::ColorLeaderboard:
        return LeaderboardManager::Instance().GetCurrencyImagePathForEventType(CurrencyForEvent::Color);
    default: return "";
    }
}

CONTRIBUTE(CurrencyPictures, 200, "leaderboards", {.picture = &LeaderboardPicture});

} // namespace

} // namespace velmora

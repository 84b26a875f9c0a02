/*
 * Picks the picture path for the points of a board or race. The races have a fixed path in their
 * own managers, while colour, room and workshop boards ask LeaderboardManager, whose answer
 * depends on the events scheduled at that moment.
 */
#include "core/collections/Contributions.h"
#include "home/doobers/CurrencyPictures.h"
#include "leaderboards/LeaderboardManager.h"
#include "leaderboards/races/InfiniteEnergyBoostManager.h"
#include "leaderboards/races/ThreeRoundStreakManager.h"
#include "leaderboards/races/TotalWinsManager.h"

namespace velmora {

namespace {

using CurrencyForEvent = LeaderboardManager::CurrencyForEvent;

// LeaderboardManager falls back to its default path when no scheduled event matches the kind.
std::string EventCurrencyPicture(CurrencyForEvent kind) {
    return LeaderboardManager::Instance().GetCurrencyImagePathForEventType(kind);
}

/// The points of the boards and races, as the level's win shows them.
std::string LeaderboardPicture(CurrencyType type) {
    switch (type) {
    case CurrencyType::ThreeWinStreakRace: return ThreeRoundStreakManager::kCurrencyImagePath;
    case CurrencyType::TotalWinsRace: return TotalWinsManager::kCurrencyImagePath;
    case CurrencyType::InfiniteEnergyScore: return InfiniteEnergyBoostManager::CurrencyIconResourcePath;
    case CurrencyType::ColorLeaderboard: return EventCurrencyPicture(CurrencyForEvent::Color);
    case CurrencyType::LTECurrency: return EventCurrencyPicture(CurrencyForEvent::Lte);
    case CurrencyType::DIYCurrency: return EventCurrencyPicture(CurrencyForEvent::Diy);
    // Currencies that belong to no board or race get an empty path.
    default: return {};
    }
}

CONTRIBUTE(CurrencyPictures, 200, "leaderboards", {.picture = &LeaderboardPicture});

} // namespace

} // namespace velmora

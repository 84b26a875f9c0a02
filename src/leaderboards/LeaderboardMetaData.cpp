#include "leaderboards/LeaderboardMetaData.h"

#include "leaderboards/LeaderboardManager.h"
#include "leaderboards/races/InfiniteEnergyBoostManager.h"
#include "leaderboards/races/ThreeRoundStreakManager.h"
#include "leaderboards/races/TotalWinsManager.h"

namespace velmora {

namespace {

constexpr int kLegacyTimeToStart = 3 * 3600;
constexpr int kRaceTimeToStart = 3600;

// TODO(leaderboard-views): the templates of the boards, their introductions and their cells in the events tab.
LeaderboardMetaData Legacy(const char* key, const char* identifier) {
    return {.Key = key,
            .GroupKey = std::string("leaderboard_") + key,
            .LeaderboardViewTemplatePath = "events/leaderboard/LeaderboardView",
            .LeaderboardIntroViewTemplatePath = "events/leaderboard/LeaderboardIntroDialog",
            .LeaderboardUpcomingTemplatePath = "events/leaderboard/LeaderboardEventUpcomingItemView",
            .LeaderboardEventItemTemplatePath = "events/leaderboard/LeaderboardEventItemView",
            .UsesLegacyAutoJoin = true,
            .AllowTiesWhenDeterminingRank = true,
            .MinimumTimeRemainingToStart = kLegacyTimeToStart,
            .AutoShowCompletedLeaderboardView = true,
            .UseLeagueTier = true,
            ._substringIdentifier = identifier};
}

/// A race's templates are named from its folder and its prefix: "events/<folder>/<prefix>View" and so on.
LeaderboardMetaData Race(const char* key, const char* folder, const char* prefix, int (*minLevel)()) {
    const std::string path = std::string("events/") + folder + "/" + prefix;
    return {.Key = key,
            .GroupKey = std::string("leaderboard_") + key,
            .LeaderboardViewTemplatePath = path + "View",
            .LeaderboardIntroViewTemplatePath = path + "PopupDialog",
            .LeaderboardUpcomingTemplatePath = path + "EventUpcomingItemView",
            .LeaderboardEventItemTemplatePath = path + "EventItemView",
            .MinimumTimeRemainingToStart = kRaceTimeToStart,
            .minLevel = minLevel,
            ._substringIdentifier = std::string("_") + key + "_"};
}

std::vector<LeaderboardMetaData> MakeTable() {
    std::vector<LeaderboardMetaData> table{
        Legacy(LeaderboardMetaData::GENERIC_FALLBACK, "_generic_"),
        Legacy("drop", "_drop_"),
        Legacy("tiles", "_tiles_"),
        Legacy("color", "_color"),
        Legacy("tickets", "_tickets_"),
        Race("total_wins", "totalwinsrace", "TotalWinsRace", &TotalWinsManager::MinLevel),
        Race("round_streak", "3roundstreakrace", "3RoundStreakRace", &ThreeRoundStreakManager::MinLevel),
        Race("infinite_energy_boost", "infenergyboostlb", "InfEnergyBoostLB", &InfiniteEnergyBoostManager::MinLevel),
    };
    table[5].AutoShowExpiredDialog = true;
    table[6].AutoShowExpiredDialog = true;
    table[6].UseLeagueTier = true;
    table[6].BypassPromotionLogic = true;
    return table;
}

} // namespace

const std::vector<LeaderboardMetaData>& LeaderboardMetaData::LookUp() {
    static const std::vector<LeaderboardMetaData> table = MakeTable();
    return table;
}

const LeaderboardMetaData& LeaderboardMetaData::Get(std::string_view scheduledEventType) {
    for (const LeaderboardMetaData& row : LookUp()) {
        if (scheduledEventType.find(row._substringIdentifier) != std::string_view::npos) {
            return row;
        }
    }
    return LookUp().front();
}

int LeaderboardMetaData::GetMinLevel() const {
    return minLevel ? minLevel() : LeaderboardManager::MinLevel();
}

} // namespace velmora

/*
 * Builds one table of settings rows, one for each kind of event, and finds a row by a part of the
 * event's type name. Two helpers fill in what the legacy boards and the races have in common, and
 * `MakeTable` then adjusts single rows. The table is made on the first lookup and does not change
 * afterwards, so references to its rows stay good for the rest of the run. A type name that
 * matches no row gets the first one, which must therefore stay the generic row.
 */
#include "leaderboards/LeaderboardMetaData.h"

#include "leaderboards/LeaderboardManager.h"
#include "leaderboards/races/InfiniteEnergyBoostManager.h"
#include "leaderboards/races/ThreeRoundStreakManager.h"
#include "leaderboards/races/TotalWinsManager.h"

namespace velmora {

namespace {

// In seconds: 10800 for the legacy boards, against 3600 for the races.
constexpr int kLegacyTimeToStart = 3 * 3600;
constexpr int kRaceTimeToStart = 3600;

LeaderboardMetaData Legacy(const char* key, const char* identifier) {
    // Fields left out here keep their defaults from the header: `minLevel` stays null, so
    // `GetMinLevel` falls back to the leaderboards' own level. C++ wants the named fields in the
    // order in which the struct declares them.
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

// All four are plain strings given by position, so a swapped pair still compiles but opens the
// wrong screen.
struct RaceTemplates {
    const char* view;
    const char* intro;
    const char* upcoming;
    const char* item;
};

// `minLevel` is kept as a function, so the level is read when it is asked for and not when the
// table is built.
LeaderboardMetaData Race(const char* key, const RaceTemplates& templates, int (*minLevel)()) {
    return {.Key = key,
            .GroupKey = std::string("leaderboard_") + key,
            .LeaderboardViewTemplatePath = templates.view,
            .LeaderboardIntroViewTemplatePath = templates.intro,
            .LeaderboardUpcomingTemplatePath = templates.upcoming,
            .LeaderboardEventItemTemplatePath = templates.item,
            .MinimumTimeRemainingToStart = kRaceTimeToStart,
            .minLevel = minLevel,
            ._substringIdentifier = std::string("_") + key + "_"};
}

constexpr RaceTemplates kTotalWinsTemplates = {
    "events/totalwinsrace/TotalWinsRaceView", "events/totalwinsrace/TotalWinsRacePopupDialog",
    "events/totalwinsrace/TotalWinsRaceEventUpcomingItemView", "events/totalwinsrace/TotalWinsRaceEventItemView"};
constexpr RaceTemplates kRoundStreakTemplates = {"events/3roundstreakrace/3RoundStreakRaceView",
                                                 "events/3roundstreakrace/3RoundStreakRacePopupDialog",
                                                 "events/3roundstreakrace/3RoundStreakRaceEventUpcomingItemView",
                                                 "events/3roundstreakrace/3RoundStreakRaceEventItemView"};

constexpr RaceTemplates kInfiniteEnergyTemplates = {"events/infenergyboostlb/InfEnergyBoostLBView",
                                                    "events/infenergyboostlb/InfEnergyBoostLBPopupDialog",
                                                    "events/infenergyboostlb/InfEnergyBoostLBEventUpcomingItemView",
                                                    "events/infenergyboostlb/InfEnergyBoostLBEventItemView"};

std::vector<LeaderboardMetaData> MakeTable() {
    std::vector<LeaderboardMetaData> table{
        Legacy(LeaderboardMetaData::GENERIC_FALLBACK, "_generic_"),
        Legacy("drop", "_drop_"),
        Legacy("tiles", "_tiles_"),
        Legacy("color", "_color"),
        Legacy("tickets", "_tickets_"),
        Race("total_wins", kTotalWinsTemplates, &TotalWinsManager::MinLevel),
        Race("round_streak", kRoundStreakTemplates, &ThreeRoundStreakManager::MinLevel),
        Race("infinite_energy_boost", kInfiniteEnergyTemplates, &InfiniteEnergyBoostManager::MinLevel),
    };
    // These indices count the rows above: 5 is total_wins and 6 is round_streak. A row added
    // before them shifts them, and the settings would land on another kind.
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
        // "leaderboard_color3" passes generic, drop and tiles and stops at "_color", whose
        // identifier has no closing underscore because a digit follows the word.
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

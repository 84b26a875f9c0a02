/*
 * Picks the minimum app version for an event type from an ordered table of shell patterns, with a
 * separate case for later pvp_v3 rows. The row's own minVersion then competes with that result.
 * The schedule writer calls this for authored rows and for several generated series, which pass a
 * temporary row with just its eventType filled in.
 */
#include "tools/context/EventScheduleWriter.h"

#include <fnmatch.h>

namespace velmora {

namespace {

// Inclusive: a pvp_v3 row with id 3073 still gets 5.5.6 from the table, while 3074 gets 5.8.3.
constexpr int kLastOldPVPEvent = 3073;

/// The first pattern that fits holds.
constexpr std::pair<const char*, const char*> kMinVersions[] = {
    {"team_chest*", "2.4.9"},
    {"leaderboard*_drop_v1", "2.4.9"},
    {"leaderboard*_tiles_v1", "2.2.0"},
    {"leaderboard*_tickets_v1", "2.1.6"},
    {"leaderboard*_tickets_v2", "6.1.4"},
    {"leaderboard*_tiles_v2", "6.1.4"},
    {"leaderboard*_color*_v2", "6.3.6"},
    {"leaderboard*_total_wins_v2", "6.4.1"},
    {"leaderboard*_infinite_energy_boost_v2", "6.4.5"},
    {"leaderboard*_round_streak_v2", "6.4.5"},
    {"boost_3stages_v1", "2.1.6"},
    {"boost_10stages_v1", "2.4.2"},
    {"streak_chest_v1", "3.0.6"},
    {"streak_chest_v2", "3.2.7"},
    {"firstwin_coinbonus_v1", "3.0.9"},
    {"firstwin_coinbonus_v2", "3.2.7"},
    {"season_pass_v[12]", "3.6.7"},
    {"season_pass_v[3-6]", "3.7.3"},
    {"season_pass_v[7-9]", "3.7.8"},
    {"season_pass_v10", "3.7.8"},
    {"season_pass_v1[12]", "3.8.5"},
    {"season_pass_v1[34]", "3.9.0"},
    {"season_pass_v1[56]", "3.9.6"},
    {"season_pass_v17", "4.0.4"},
    {"season_pass_v18", "4.1.4"},
    {"season_pass_v19", "6.0.5"},
    {"season_pass_v20", "6.1.9"},
    {"season_pass_v21", "6.2.5"},
    {"pvp_v[12]", "4.8.3"},
    {"pvp_v3", "5.5.6"},
    {"lte_unlock_v2", "4.9.9"},
    {"diy_unlock_v1", "4.9.9"},
    {"sweepstakes_v1", "5.1.9"},
    {"furniture_pack_v1", "5.4.5"},
    {"gdt_v1", "5.5.6"},
    {"gdt_v2", "6.0.6"},
    {"chest_3stages_v2", "6.2.2"},
    {"survival_streak_v1", "6.3.9"},
    {"*", "9.9.9"},
};

} // namespace

std::string MinVersionOfEvent(const EventSchedulerJson& row) {
    // A pattern must cover the whole type, so season_pass_v12 misses "season_pass_v[12]" and gets
    // 3.8.5 from "season_pass_v1[12]".
    auto fits = [&](const auto& rule) { return fnmatch(rule.first, row.eventType.c_str(), 0) == 0; };
    bool isNewPVP = row.eventType == "pvp_v3" && row.id > kLastOldPVPEvent;
    // The closing "*" entry must stay last: it guarantees a match to dereference, and gives
    // unlisted types 9.9.9.
    std::string version = isNewPVP ? "5.8.3" : std::ranges::find_if(kMinVersions, fits)->second;
    // Compared as text; an empty minVersion sorts lowest, leaving the table's version.
    return std::max(version, row.minVersion);
}

} // namespace velmora

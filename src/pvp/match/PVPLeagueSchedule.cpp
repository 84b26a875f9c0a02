/*
 * Turns the league list of a content asset into a schedule from points to league, built on first
 * use and then kept for the process. Every lookup goes through LoadSchedule, so a Replace or
 * Reload shows at the next call. Don't hold the reference from LoadSchedule across a Reload, which
 * destroys the schedule behind it.
 */
#include "pvp/match/PVPLeagueSchedule.h"

#include "engine/assets/Assets.h"
#include "engine/core/Global.h"
#include "engine/core/Log.h"

#include <set>

namespace velmora {

namespace {

Global<std::optional<PVPLeagues>> schedule;

} // namespace

PVPLeagues PVPLeagueSchedule::Build(const std::vector<PVPLeagueInfo>& leagueInfos) {
    PVPLeagues leagues;
    std::set<int> thresholds;
    for (const PVPLeagueInfo& info : leagueInfos) {
        // The first league written at a threshold wins: of two at 100, the second is logged and
        // dropped.
        if (!thresholds.insert(info.points).second) {
            Log::Error("PVP: Two leagues share the threshold {0}", info.points);
            continue;
        }
        leagues.Add(info.points, info);
    }
    // Points below the first real league, and a league written at 0, lie in no league.
    leagues.Add(0, std::nullopt);
    return leagues;
}

const PVPLeagues& PVPLeagueSchedule::LoadSchedule() {
    std::optional<PVPLeagues>& cached = *schedule;
    if (!cached) {
        const Ptr<PVPLeagueSchedule> asset = Assets::Load<PVPLeagueSchedule>(kAssetName);
        cached = Build(asset ? asset->_leagueInfos : std::vector<PVPLeagueInfo>());
    }
    return *cached;
}

void PVPLeagueSchedule::Replace(std::vector<PVPLeagueInfo> leagueInfos) {
    *schedule = Build(leagueInfos);
}

void PVPLeagueSchedule::Reload() {
    schedule->reset();
}

std::optional<PVPLeagueInfo> PVPLeagueSchedule::LeagueOf(int points) {
    return LoadSchedule().GetCurrentValue(points);
}

int PVPLeagueSchedule::TopThreshold() {
    // Needs the keys in ascending order. Build always adds the key 0, so without leagues the last
    // key is 0.
    const std::vector<int> keys = LoadSchedule().Keys();
    return keys.empty() ? 0 : keys.back();
}

std::optional<PVPLeagueInfo> PVPLeagueSchedule::FirstLeague() {
    const std::vector<std::optional<PVPLeagueInfo>> values = LoadSchedule().Values();
    // values[0] is the none at 0.
    return values.size() >= 2 ? values[1] : std::nullopt;
}

DESCRIBE(PVPLeagueInfo) {
    FIELD(points);
    FIELD(maxPoints);
    FIELD(badgeImage);
    OPTIONAL_FIELD(fontMaterial);
    OPTIONAL_FIELD(backupColor);
}

DESCRIBE(PVPLeagueSchedule) {
    FIELD(_leagueInfos);
}

} // namespace velmora

#pragma once

#include "core/routines/Schedule.h"
#include "engine/assets/DataAsset.h"
#include "engine/core/Math.h"

#include <optional>

namespace velmora {

/// One league of the matches: from its threshold of points up to its bound, and how its badge looks.
struct PVPLeagueInfo {
    DESCRIBED_RECORD(PVPLeagueInfo)

    int points = 0;
    int maxPoints = 0;
    std::string badgeImage;
    /// The material of the league's name on its badge.
    std::string fontMaterial;
    /// The colour of the name where the material is missing.
    Color backupColor;
};

/// The leagues by their thresholds. Points below the first league's threshold lie in no league; the top league is the
/// one of the greatest threshold.
using PVPLeagues = Schedule<int, std::optional<PVPLeagueInfo>>;

/// The leagues of the matches, written in content as "events/pvp/PVPLeagueSchedule".
class PVPLeagueSchedule : public DataAsset {
    DESCRIBED(PVPLeagueSchedule, DataAsset)

public:
    static constexpr char kAssetName[] = "events/pvp/PVPLeagueSchedule";

    /// Loaded once for the process; empty when the asset is missing.
    static const PVPLeagues& LoadSchedule();
    /// Puts these leagues in place of the content's, until the next `Reload`.
    static void Replace(std::vector<PVPLeagueInfo> leagueInfos);
    static void Reload();

    /// The league of these points, or none.
    static std::optional<PVPLeagueInfo> LeagueOf(int points);
    /// The top league's threshold; 0 without leagues.
    static int TopThreshold();
    /// The first league above the none at 0.
    static std::optional<PVPLeagueInfo> FirstLeague();

private:
    static PVPLeagues Build(const std::vector<PVPLeagueInfo>& leagueInfos);

    std::vector<PVPLeagueInfo> _leagueInfos;
};

} // namespace velmora

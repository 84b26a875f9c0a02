#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace velmora {

/// The fixed settings of one kind of leaderboard event: its screens, its rules and its minimum level, chosen by a part
/// of the event's type name.
struct LeaderboardMetaData {
    static constexpr char GENERIC_FALLBACK[] = "generic";

    /// The first row whose identifier occurs in the type name, else the generic row.
    static const LeaderboardMetaData& Get(std::string_view scheduledEventType);
    /// Every row, in the order in which `Get` tries them.
    static const std::vector<LeaderboardMetaData>& LookUp();

    int GetMinLevel() const;

    /// "generic", "drop", ..., "infinite_energy_boost".
    std::string Key;
    /// "leaderboard_" and the key: where the player's league and history in this kind are kept.
    std::string GroupKey;
    std::string LeaderboardViewTemplatePath;
    std::string LeaderboardIntroViewTemplatePath;
    std::string LeaderboardUpcomingTemplatePath;
    std::string LeaderboardEventItemTemplatePath;
    /// Starts by itself for every eligible player, and joins a board once the player qualifies.
    bool UsesLegacyAutoJoin = false;
    bool AllowTiesWhenDeterminingRank = false;
    int MinimumTimeRemainingToStart = 0;
    bool AutoShowCompletedLeaderboardView = false;
    bool AutoShowExpiredDialog = false;
    bool UseLeagueTier = false;
    bool BypassPromotionLogic = false;
    /// Null for the leaderboards' own minimum level.
    int (*minLevel)() = nullptr;
    std::string _substringIdentifier;
};

} // namespace velmora

#pragma once

#include "engine/core/Delegate.h"
#include "engine/core/Ptr.h"
#include "messages/teams/ChatMessages.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace velmora {

class LocalizableStringMessage;
class RewardItemMessage;

/// The team-wide rules and pictures: who may preview or join teams, the roles' names and icons, the team badges and
/// places, the coins for joining a first team, and the team's step of the home's popups. The player's team itself is
/// the team listener's.
class TeamManager {
public:
    static TeamManager& Instance();

    static constexpr int PreviewLevel = 100;
    static constexpr int MinLevel = 200;
    static constexpr int MaxTeamSize = 50;
    static constexpr int JoinTeamCoinReward = 500;
    static constexpr char DefaultCountryCode[] = "R_INT";
    static constexpr char DefaultAvatar[] = "default";
    static constexpr std::array MinLevels = {200, 500, 1000, 2000};
    static constexpr std::array Roles = {TeamRole::Member, TeamRole::Captain, TeamRole::Coleader, TeamRole::Leader};

    bool IsEligibleForPreview() const;
    bool IsEligibleToJoin() const;
    /// The player is in a real team, or has been in one.
    bool HasBeenOnTeam() const;

    /// The packaged picture of a team badge; the default badge's for a name that the content does not list.
    static std::string GetLocalAvatarPath(const std::string& avatar);
    /// One of the content's badges at random, or "default".
    static std::string GetRandomAvatar();
    /// Empty for a value that is no role.
    static std::string RoleToString(TeamRole role);
    /// Empty for members, who have no icon.
    static std::string RoleToImagePath(TeamRole role);
    /// The places that a team may be from, as key and name: regions first, then countries by name.
    static std::vector<std::pair<std::string, std::string>> GetSortedTeamLocationList();
    /// A place's name in the player's language, else in English.
    static std::string LocationName(const LocalizableStringMessage& location);

    const Ptr<RewardItemMessage>& JoinTeamReward();
    /// Shows and credits the coins for joining a first team; the completion runs once the dialog has closed.
    void GrantJoinTeamReward(Action<> completion);
    /// The team's step of the home's popups; answers whether it opened something.
    bool ShowPopupIfNeeded();
    /// Lets the first-time team flow run again.
    void DebugResetTeamFTUE();

private:
    Ptr<RewardItemMessage> _joinTeamReward;
};

} // namespace velmora

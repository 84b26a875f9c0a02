#pragma once

#include "engine/core/Ptr.h"

#include <string>

namespace velmora {

/// Looks after the player's membership of a team.
// TODO(teams): everything but the levels at which teams open.
// TODO(teams): the bottom menu's teams tab as a BottomMenuScreens screen: the team screen, or a reconnect and a warning
// while the socket is down, its count of new messages, requests and contest attempts, and closing as other tabs open
// (BottomMenuHudView::OnTeamsTapped, empty until then).
// TODO(teams): the player's team: the tutorial's demo team from its state 14 on, else TeamListener's team, then its id
// and GetMyRole (AppUser::Team, null until then); the chat tab follows the bad-word filter's setting
// (AppUser::SetChatBadWordFilterEnabled calls ChatTabView::UpdateChatBwfSetting).
// TODO(teams): the player's role in the team and the contest figures of the player's own row, in the profile
// (LocalProfileViewData).
class TeamManager {
public:
    static TeamManager& Instance();

    static constexpr int PreviewLevel = 100;
    static constexpr int MinLevel = 200;

    bool IsEligibleForPreview() const;
    /// The packaged picture of a team avatar id; empty for an unknown one.
    std::string LocalAvatarPath(const std::string& avatar) const;
};

} // namespace velmora

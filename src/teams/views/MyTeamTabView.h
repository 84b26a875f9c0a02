#pragma once

#include "engine/scene/Component.h"

namespace velmora {

class FontController;
class Image;
class MembershipRequestJson;
class ProfileAvatarView;
class TeamContestMemberStatsJson;
class TeamMemberJson;
class TeamLeagueIconDisplay;
class TeamProfileJson;

/// The team screen's My team tab: the team's badge and figures over its members, and, for those who may answer
/// them, the players asking to join.
class MyTeamTabView : public Component {
    DESCRIBED(MyTeamTabView, Component)
public:
    static constexpr char kTemplatePath[] = "features/team/MyTeamTabView";

    static Ref<MyTeamTabView> Create(const Ref<GameObject>& parent, Ptr<TeamProfileJson> team);

    void ShowTeamInfo();
    /// The standings of the team's past contests.
    void ShowContestHistory();
    void Refresh();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnTeamUpdated(Ptr<TeamProfileJson> team);
    void OnMemberUpdated(Ptr<TeamMemberJson> member);
    void OnPresenceUpdated();
    void RefreshRows();

    Ptr<TeamProfileJson> _team;
    Ref<GameObject> _scrollContent;
    Ref<Image> _teamImage;
    Ref<TeamLeagueIconDisplay> _teamLeagueIcon;
    Ref<FontController> _teamName;
    Ref<GameObject> _chestContainer;
    Ref<FontController> _chestMemberCountText;
    Ref<FontController> _chestAverageText;
    Ref<FontController> _chestCompletedText;
    Ref<GameObject> _contestContainer;
    Ref<FontController> _contestMemberCountText;
    Ref<FontController> _contestTrophiesText;
    Ref<FontController> _contestCountText;
    Ref<GameObject> _contestHistoryContainer;
};

/// One member of a team in a list, a teammate's results in a contest's standings with the nudge that may be sent
/// them, or a player asking to join with the buttons to answer. While contests run, a member's row shows their contest
/// figures and whether they take part; otherwise their team chest keys.
class MemberCellView : public Component {
    DESCRIBED(MemberCellView, Component)
public:
    static constexpr char kTemplatePath[] = "features/team/MemberCellView";
    /// The same row laid out for a request to join: the asker's name across it, the figures and answers under it.
    static constexpr char kRequestTemplatePath[] = "features/team/MembershipRequestCellView";
    static constexpr int kRefreshSeconds = 60;
    /// Last seen this long ago or more is shown as a warning.
    static constexpr int64_t kLongAbsence = 172801;

    static Ref<MemberCellView> Create(const Ref<GameObject>& parent, Ptr<TeamProfileJson> team,
                                      Ptr<TeamMemberJson> member);
    /// A teammate's results in a contest, at its place; with `showNudgeContainer`, the nudge as it stands.
    static Ref<MemberCellView> CreateForContestStats(const Ref<GameObject>& parent,
                                                     Ptr<TeamContestMemberStatsJson> memberStats, int rank,
                                                     bool showNudgeContainer);
    static Ref<MemberCellView> CreateForMembershipRequest(const Ref<GameObject>& parent, Ptr<TeamProfileJson> team,
                                                          const MembershipRequestJson& request);

    /// How long ago a member was last seen, or nothing when it is too recent to say.
    static std::string LastOnlineText(int64_t seconds);
    /// "{0}/{1}": the attempts made of all the attempts that the member had.
    static std::string AttemptsText(const TeamContestMemberStatsJson& memberStats);

    void Refresh();
    void Refresh(const Ptr<TeamContestMemberStatsJson>& memberStats, int rank, bool showNudgeContainer);
    void RefreshNudgeButton();
    /// The nudge, or its spent form, is on the row; the standings scroll to the first such row.
    bool ShowingNudgeButton() const;
    bool AutoRefresh() const { return _autoRefresh; }

    void OnTap();
    void OnMyOptInTapped();
    void OnNudgeTapped();
    void OnDisabledNudgeTapped();
    void ApproveMembershipRequest();
    void RejectMembershipRequest();

    Ptr<TeamMemberJson> Member;
    Ptr<TeamProfileJson> Team;
    int MembershipCandidateId = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int NudgeTargetId() const;
    void StartNudgeCooldown(int64_t seconds);
    void StopNudgeCooldown();
    /// Tooltips are written for a member's averages; statistics and requests show totals.
    void ShowTotalsInTooltips();
    void RefreshOnline();
    /// The name in every name text, in the pass's gold for a player who holds one.
    void ShowNames(const std::string& name, bool seasonPass);
    /// The player sees their own choice, and captains and above see their members'.
    void RefreshOptIn(bool me, bool optedIn);
    bool _autoRefresh = true;
    /// The server time at which a cooldown that could not wait while the row was off ends; 0 for none.
    int64_t _nudgeCooldownEndTime = 0;
    Routine _nudgeCooldown;

    Ref<FontController> _displayOrderText;
    Ref<ProfileAvatarView> _profileAvatar;
    std::vector<Ref<FontController>> _nameTexts;
    Ref<GameObject> _nameContainer;
    Ref<GameObject> _seasonPassNameContainer;
    Ref<GameObject> _onlineContainer;
    Ref<GameObject> _meOfflineContainer;
    Ref<Image> _roleImage;
    Ref<FontController> _roleText;
    Ref<GameObject> _meIndicatorContainer;
    Ref<GameObject> _levelContainer;
    Ref<FontController> _levelText;
    Ref<FontController> _lastOnlineText;
    Ref<FontController> _warningLastOnlineText;
    Ref<GameObject> _membershipRequestContainer;
    Ref<GameObject> _totalKeysContainer;
    Ref<FontController> _totalKeysText;
    Ref<GameObject> _currentKeysContainer;
    Ref<FontController> _currentKeysText;
    Ref<GameObject> _contestOptInContainer;
    Ref<GameObject> _contestMeOptInIcon;
    Ref<GameObject> _contestMeOptOutIcon;
    Ref<GameObject> _contestOtherOptInIcon;
    Ref<GameObject> _contestOtherOptOutIcon;
    Ref<GameObject> _contestCountContainer;
    Ref<FontController> _contestCountText;
    Ref<GameObject> _contestWinsContainer;
    Ref<FontController> _contestWinsText;
    Ref<GameObject> _contestAttemptsContainer;
    Ref<FontController> _contestAttemptsText;
    Ref<GameObject> _contestFlagsContainer;
    Ref<FontController> _contestFlagsText;
    Ref<GameObject> _nudgeContainer;
    Ref<GameObject> _nudgeButtonContainer;
    Ref<GameObject> _disabledNudgeButtonContainer;
};

/// The team screen's About tab, for players who are not yet at the level of teams.
class AboutTeamTabView : public Component {
    DESCRIBED(AboutTeamTabView, Component)
public:
    static constexpr char kTemplatePath[] = "features/team/AboutTeamTabView";

    static Ref<AboutTeamTabView> Create(const Ref<GameObject>& parent);

private:
    Ref<FontController> _infoText;
};

} // namespace velmora

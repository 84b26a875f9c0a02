#pragma once

#include "engine/scene/Component.h"

namespace velmora {

class FontController;
class Image;
class MembershipRequestJson;
class ProfileAvatarView;
class TeamMemberJson;
class TeamLeagueIconDisplay;
class TeamProfileJson;

/// The team screen's My team tab: the team's badge and figures over its members, and, for those who may answer
/// them, the players asking to join.
// TODO(teams): the contest's history button, once the contest's history is built.
class MyTeamTabView : public Component {
    DESCRIBED(MyTeamTabView, Component)
public:
    static constexpr char kTemplatePath[] = "features/team/MyTeamTabView";

    static Ref<MyTeamTabView> Create(const Ref<GameObject>& parent, Ptr<TeamProfileJson> team);

    void ShowTeamInfo();
    void Refresh();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnTeamUpdated(Ptr<TeamProfileJson> team);
    void OnMemberUpdated(Ptr<TeamMemberJson> member);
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
};

/// One member of a team in a list, or a player asking to join it with the buttons to answer. While contests run, a row
/// shows the member's contest figures and whether they take part; otherwise their team chest keys.
// TODO(teams): the contest standings' rows with their nudge button (CreateForContestStats), once the standings are
// built.
class MemberCellView : public Component {
    DESCRIBED(MemberCellView, Component)
public:
    static constexpr char kTemplatePath[] = "features/team/MemberCellView";
    static constexpr int kRefreshSeconds = 60;
    /// Last seen this long ago or more is shown as a warning.
    static constexpr int64_t kLongAbsence = 172801;

    static Ref<MemberCellView> Create(const Ref<GameObject>& parent, Ptr<TeamProfileJson> team,
                                      Ptr<TeamMemberJson> member);
    static Ref<MemberCellView> CreateForMembershipRequest(const Ref<GameObject>& parent, Ptr<TeamProfileJson> team,
                                                          const MembershipRequestJson& request);

    /// How long ago a member was last seen, or nothing when it is too recent to say.
    static std::string LastOnlineText(int64_t seconds);

    void Refresh();
    void OnTap();
    void ApproveMembershipRequest();
    void RejectMembershipRequest();

    Ptr<TeamMemberJson> Member;
    Ptr<TeamProfileJson> Team;
    int MembershipCandidateId = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void RefreshOnline();
    /// The name in every name text, in the pass's gold for a player who holds one.
    void ShowNames(const std::string& name, bool seasonPass);
    /// The player sees their own choice, and captains and above see their members'.
    void RefreshOptIn(bool me, bool optedIn);
    void OnPresenceUpdated() { Refresh(); }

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

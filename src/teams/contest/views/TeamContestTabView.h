#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

#include <vector>

namespace velmora {

class FontController;
class Image;
class TeamContest;
class TeamContestInfoStatus;
class TeamContestDebugTools;
class TeamContestNodeView;
class TeamMemberJson;
class TeamProfileJson;
class TeamContestAllTeamsHudView;
class TeamContestTabActiveView;
class TeamContestTabInactiveView;
class TeamContestTabLoadingView;
class TeamContestTabMatchingView;
class TeamContestTabTutorialView;
class TweenController;

/// The contest's tab of the team screen: one view a phase of the team's contest, chosen as the contest changes.
class TeamContestTabView : public Component {
    DESCRIBED(TeamContestTabView, Component)
public:
    static constexpr char kTemplatePath[] = "features/team/TeamContestTabView";
    static constexpr char kComingSoonPath[] = "features/team/TeamContestComingSoonTabView";

    /// The tab for a team that plays contests, else the notice that they are coming.
    static void Create(const Ref<GameObject>& parent);

    void Config();
    void Refresh();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Show(const Ref<Component>& view);

    Ref<TeamContestTabInactiveView> _inactiveView;
    Ref<TeamContestTabMatchingView> _matchingView;
    Ref<TeamContestTabActiveView> _activeView;
    Ref<TeamContestTabLoadingView> _loadingView;
    Ref<TeamContestTabTutorialView> _tutorialView;
};

/// The contest tab's first visit: what a contest is, that the team chest's keys come first, and who starts a contest,
/// over the tab with its header lit. Seen once.
class TeamContestTabTutorialView : public Component {
    DESCRIBED(TeamContestTabTutorialView, Component)
public:
    /// Steps 1 and 2 explain, step 3 says who starts the contest; any other closes the overlay.
    static constexpr int kFirstStep = 1;
    static constexpr int kNoKeysStep = 2;
    static constexpr int kLastStep = 3;

    /// Raised with the current contest as the overlay goes.
    static Signal<Ptr<TeamContest>>& Dismissed();

    void PresentIfNeeded();
    void Refresh(int state);
    void Hide();
    bool IsShowing() const;

private:
    void SetSpotlight(bool on);

    Ref<GameObject> _step1Container;
    Ref<GameObject> _step2Container;
    Ref<GameObject> _step3NonLeaderContainer;
    Ref<GameObject> _step3LeaderNonQualifiedContainer;
    Ref<GameObject> _step3LeaderQualifiedContainer;
};

/// Shown while no contest is known, or a level's result is on its way: asks for the contest every few seconds.
class TeamContestTabLoadingView : public Component {
    DESCRIBED(TeamContestTabLoadingView, Component)

protected:
    void OnEnable() override;
};

/// No contest: who takes part, and the start for a leader once ten members do.
class TeamContestTabInactiveView : public Component {
    DESCRIBED(TeamContestTabInactiveView, Component)
public:
    static constexpr int kMinOptedIn = 10;

    void Refresh();
    void OptInTapped();
    void ShowRewardsTapped();
    void AskTeamTapped();
    void StartContestTapped();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnMemberUpdated(Ptr<TeamMemberJson> /*member*/) { Refresh(); }

    Ref<GameObject> _optInContainer;
    Ref<GameObject> _optOutContainer;
    Ref<FontController> _optInCountText;
    Ref<GameObject> _leaderView;
    Ref<GameObject> _nonLeaderView;
    Ref<GameObject> _tooFewView;
    Ref<FontController> _tooFewOptInCount;
    bool _asked = false;
};

/// The team waits for its opponents: a slot a team, searching until it is found.
class TeamContestTabMatchingView : public Component {
    DESCRIBED(TeamContestTabMatchingView, Component)
public:
    static constexpr char MatchingCompleteAvatarPath[] = "featureArt/team/team_badge_matchingcomplete";

    void Refresh(const TeamContest& contest);
    void OnCancelTapped();
    void OnOptInTapped();

private:
    Ref<Image> _myTeamAvatar;
    std::vector<Ref<Image>> _teamAvatars;
    std::vector<Ref<GameObject>> _matchingAnims;
    Ref<GameObject> _cancelContainer;
    Ref<GameObject> _optInContainer;
    Ref<GameObject> _optOutContainer;
    /// Only in builds that keep them.
    Ref<TeamContestDebugTools> _debugTools;
};

/// The running contest: its levels, the player's attempts, the time left and the way to the standings.
class TeamContestTabActiveView : public Component {
    DESCRIBED(TeamContestTabActiveView, Component)
public:
    void Refresh(const TeamContest& contest, bool tabTutorialActive = false);
    void RefreshTimer();
    void RankingButtonTapped();
    void MembersButtonTapped();
    void InfoButtonTapped();
    void OptInButtonTapped();
    /// The team's first-time flow's steps over the demo contest.
    void FtueNextTapped();
    void NudgeFtueNextTapped();
    /// Shows the nudges' tutorial to a leader or co-leader whose teammates still have attempts, until it is done.
    void ShowNudgeTutorialIfNeeded();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    /// The level that the first tier's completion opens.
    static constexpr int kFirstLockedLevel = 10;

    void OnContestUpdated();
    void OnTutorialDismissed(Ptr<TeamContest> contest);
    /// Answers whether an explanation was presented.
    bool ExplainOnce(const TeamContest& contest, TeamContestInfoStatus& status);
    void ExplanationRead();
    void RefreshFtue();
    void FtueTweenEnded();

    Ref<GameObject> _nodeContent;
    /// The same levels in rows of ten, for a wide screen, where five rows of five would shrink to fit its height.
    Ref<GameObject> _wideNodeContent;
    std::vector<Ref<TeamContestNodeView>> _nodeViews;
    Ref<GameObject> _rankingsButtonContainer;
    Ref<GameObject> _rankingsMembersButtonsContainer;
    Ref<GameObject> _bonusModeContainer;
    Ref<GameObject> _attemptCountContainer;
    Ref<FontController> _attemptCountText;
    Ref<GameObject> _optedOutContainer;
    Ref<FontController> _timeRemainingText;
    Ref<FontController> _rankText;
    Ref<FontController> _flagsText;
    /// Where the standings of every team show while the contest runs: under the header on a tall screen, beside it
    /// on a wide one.
    std::vector<Ref<GameObject>> _hudContainers;
    std::vector<Ref<TeamContestAllTeamsHudView>> _hudViews;
    Ref<GameObject> _ftueContainer;
    /// Plays once at the flow's first step over the contest, and moves the flow on as it ends.
    Ref<TweenController> _ftueTweenController;
    Ref<GameObject> _ftueStep5Container;
    Ref<GameObject> _ftueStep6Container;
    Ref<GameObject> _ftueStep7Container;
    Ref<GameObject> _nudgeFtueContainer;
    Ref<GameObject> _nudgeFtueStep1Container;
    Ref<FontController> _nudgeFtueStep1Text;
    Ref<GameObject> _nudgeFtueStep2Container;
    /// The explanations on screen: the nudges' tutorial waits for them, through every refresh meanwhile.
    int _explanationsShowing = 0;
};

} // namespace velmora

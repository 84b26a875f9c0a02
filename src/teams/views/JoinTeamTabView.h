#pragma once

#include "engine/core/Delegate.h"
#include "engine/scene/Component.h"

namespace velmora {

class Button;
class FontController;
class Image;
class InputField;
class TabHeaderView;
class TeamLocationView;
class TeamContestTeamStatsJson;
class TeamContestDebugTools;
class TeamLeagueIconDisplay;
class TeamProfileJson;

/// The team screen's Join tab: teams found by name or by place, each with its join button. It holds the first two
/// steps of the first-time team flow, with the demo team at the head of the list, and the offer of coins for joining
/// a first team.
class JoinTeamTabView : public Component {
    DESCRIBED(JoinTeamTabView, Component)
public:
    static constexpr char kTemplatePath[] = "features/team/JoinTeamTabView";
    static constexpr int kMinSearchLength = 3;

    static Ref<JoinTeamTabView> Create(const Ref<GameObject>& parent);
    /// The rules of joining, which every join button goes through; `caller` is the row asking.
    static void Join(Ref<GameObject> caller, Ptr<TeamProfileJson> team);

    void Search();
    void FtueNextTapped();
    void JoinOfferOkTapped();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Configure();
    void OnSelectedLocationChanged(std::string location);
    void Show(std::vector<Ptr<TeamProfileJson>> teams);
    void RefreshList();
    void RefreshFtue();

    std::string _lastSearch;
    bool _loading = false;
    std::vector<Ptr<TeamProfileJson>> _teams;
    Ref<InputField> _searchBox;
    Ref<GameObject> _emptyListContainer;
    Ref<GameObject> _loadingListContainer;
    Ref<GameObject> _scrollContent;
    Ref<TeamLocationView> _teamLocationView;
    Ref<GameObject> _ftueContainer;
    Ref<GameObject> _ftueStep1;
    Ref<GameObject> _ftueStep2;
    Ref<GameObject> _ftueJoinReward;
    Ref<FontController> _ftueJoinCoinText;
};

/// The team screen's Rankings tab: the top teams, worldwide or of the player's place, with the time left in the season
/// for a team that is or has been gold.
class TopRatingsTeamsTabView : public Component {
    DESCRIBED(TopRatingsTeamsTabView, Component)
public:
    static constexpr char kTemplatePath[] = "features/team/TopRatingsTeamsTabView";
    static constexpr int kMaxRows = 50;

    static Ref<TopRatingsTeamsTabView> Create(const Ref<GameObject>& parent, bool joinEnabled);
    /// The key and name of the player's area: the team's place, else the device's country, else "R_INT".
    static std::pair<std::string, std::string> LocalLocation();
    /// Trophies, then the chests' averages and count, then the higher id first.
    static void SortTeams(std::vector<Ptr<TeamProfileJson>>& teams);

    void OnGlobalTapped();
    void OnLocalTapped();
    void OnInfoTapped();
    /// Only while the timer is on screen.
    void RefreshSeasonTimer();

private:
    void FetchTeams(bool global);
    void RefreshList();

    enum class RankingTab { Global, Local };

    bool _loading = false;
    bool _joinEnabled = false;
    RankingTab _activeTab = RankingTab::Local;
    std::vector<Ptr<TeamProfileJson>> _teams;
    Ref<TabHeaderView> _tabHeaderGlobal;
    Ref<TabHeaderView> _tabHeaderLocal;
    Ref<FontController> _localTabActiveText;
    Ref<FontController> _localTabDisabledText;
    Ref<GameObject> _seasonTimer;
    Ref<FontController> _seasonTimerText;
    Ref<GameObject> _emptyListContainer;
    Ref<GameObject> _loadingListContainer;
    Ref<GameObject> _scrollContent;
};

/// One team in a list: its badge, name, size, place and rank, with a join button when joining is offered; or one team
/// of a contest's standings, with its wins and flags.
class TeamCellView : public Component {
    DESCRIBED(TeamCellView, Component)
public:
    static constexpr char kTemplatePath[] = "features/team/TeamCellView";
    using JoinHandler = Action<Ref<GameObject>, Ptr<TeamProfileJson>>;

    static Ref<TeamCellView> CreateNoRank(const Ref<GameObject>& container, Ptr<TeamProfileJson> team,
                                          JoinHandler joinHandler);
    static Ref<TeamCellView> CreateWithRank(const Ref<GameObject>& container, Ptr<TeamProfileJson> team, int rank,
                                            JoinHandler joinHandler, bool showLocation);
    /// A team of a contest's standings; `active` while the contest runs. A tap on the player's own team calls
    /// `myTeamTapHandler`, when given, and on any other opens the team.
    static Ref<TeamCellView> CreateForContestStats(const Ref<GameObject>& container, Ptr<TeamContestTeamStatsJson> team,
                                                   bool active, Action<> myTeamTapHandler);
    /// Shows another contest team in this row, as the standings reuse their rows.
    void Config(Ptr<TeamContestTeamStatsJson> team, bool active, Action<> myTeamTapHandler);

    void Join();
    /// The join button as the team and the player's asking stand.
    void ShowJoinButton();
    /// The team's own dialog, with this row's joining.
    void ShowInfo();

private:
    void Configure(int rank, bool showLocation);
    void ShowRank(int rank, const std::string& text);

    Ptr<TeamProfileJson> _team;
    Ptr<TeamContestTeamStatsJson> _statsTeam;
    JoinHandler _joinHandler;
    Action<> _myTeamTapHandler;
    Ref<Image> _teamAvatar;
    Ref<TeamLeagueIconDisplay> _teamLeagueIcon;
    Ref<FontController> _nameText;
    Ref<GameObject> _meIndicatorContainer;
    Ref<FontController> _locationText;
    Ref<GameObject> _membersContainer;
    Ref<FontController> _membersText;
    Ref<GameObject> _trophiesContainer;
    Ref<FontController> _trophiesText;
    Ref<GameObject> _averageContainer;
    Ref<FontController> _averageText;
    Ref<GameObject> _completedContainer;
    Ref<FontController> _completedText;
    Ref<GameObject> _winsContainer;
    Ref<FontController> _winsText;
    Ref<GameObject> _flagsContainer;
    Ref<FontController> _flagsText;
    Ref<GameObject> _rankContainer;
    Ref<FontController> _rankText;
    Ref<GameObject> _firstRankContainer;
    Ref<GameObject> _secondRankContainer;
    Ref<Button> _joinButton;
    Ref<FontController> _joinButtonText;
    /// Only on a contest's row, and only in builds that keep them.
    Ref<TeamContestDebugTools> _contestDebugTools;
};

} // namespace velmora

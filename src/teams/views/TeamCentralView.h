#pragma once

#include "engine/core/NamedEnum.h"
#include "engine/scene/Component.h"

namespace velmora {

class FontController;
class TabHeaderView;
class TeamProfileJson;

NAMED_ENUM(TeamCentralTab, None, About, Chat, Create, Join, MyTeam, Rankings, Contest);

/// The team screen: a row of tabs over one tab's view. A player below the join level previews teams, one without a
/// team creates or joins one, and a member sees the team.
// TODO(teams): the contest tab and its attempts badge, the demo team's tutorial overlay and the join-request toaster,
// once the contest and the tutorial are built.
class TeamCentralView : public Component {
    DESCRIBED(TeamCentralView, Component)
public:
    static constexpr char kTemplatePath[] = "features/team/TeamCentralDialog";

    static void Present(TeamCentralTab tab);
    static void PresentContestDirect() { Present(TeamCentralTab::Contest); }
    static Ref<TeamCentralView> CurrentInstance();

    void Configure(Ptr<TeamProfileJson> team, TeamCentralTab tab);
    void SelectTab(TeamCentralTab tab);
    void SelectAboutTab() { SelectTab(TeamCentralTab::About); }
    void SelectChatTab() { SelectTab(TeamCentralTab::Chat); }
    void SelectCreateTab() { SelectTab(TeamCentralTab::Create); }
    void SelectJoinTab() { SelectTab(TeamCentralTab::Join); }
    void SelectMyTeamTab() { SelectTab(TeamCentralTab::MyTeam); }
    void SelectRankingsTab() { SelectTab(TeamCentralTab::Rankings); }
    void Refresh();
    void HideDialog();
    TeamCentralTab CurrentTab() const { return _tab; }
    void RefreshChatBadge();
    /// The header of a tab; none for `None` or the contest, which this screen does not show yet.
    Ref<TabHeaderView> GetTab(TeamCentralTab tab) const;

    /// The tabs that the player's standing allows, and the one to show instead of a tab that is not.
    static TeamCentralTab AllowedTab(TeamCentralTab tab, bool canJoin, bool hasTeam);
    /// The unread count as the badge shows it; empty for none.
    static std::string ChatBadgeText(int count);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnTeamUpdated(Ptr<TeamProfileJson> team);
    void RefreshHeaders();
    void CreateTabView();

    Ptr<TeamProfileJson> _myTeam;
    TeamCentralTab _tab = TeamCentralTab::None;
    Ref<TabHeaderView> _tabHeaderAbout;
    Ref<TabHeaderView> _tabHeaderChat;
    Ref<TabHeaderView> _tabHeaderMyTeam;
    Ref<TabHeaderView> _tabHeaderRankings;
    Ref<TabHeaderView> _tabHeaderJoin;
    Ref<TabHeaderView> _tabHeaderCreate;
    Ref<GameObject> _tabContent;
    Ref<GameObject> _newChatContainer;
    Ref<FontController> _newChatText;
};

} // namespace velmora

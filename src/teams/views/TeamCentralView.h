#pragma once

#include "engine/core/NamedEnum.h"
#include "engine/scene/Component.h"
#include "ui/back/AndroidBackButtonManager.h"

namespace velmora {

class FontController;
class Image;
class TabHeaderView;
class TeamProfileJson;

NAMED_ENUM(TeamCentralTab, None, About, Chat, Create, Join, MyTeam, Rankings, Contest);

/// The team screen: a row of tabs over one tab's view. A player below the join level previews teams, one without a
/// team creates or joins one, and a member sees the team. During the first-time team flow it shows the demo team and
/// holds the player on the flow's tab.
class TeamCentralView : public Component, public IAndroidBackButtonCallbackHandler {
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
    void SelectContestTab() { SelectTab(TeamCentralTab::Contest); }
    void Refresh();
    /// Follows the first-time team flow: its tab, the headers it allows and its overlay.
    void RefreshFtue();
    /// Lets the flow's step that asks for the contest's tab have it tapped.
    void RefreshFtueTabChoice();
    void HideDialog();
    void Invoke() override { HideDialog(); }
    TeamCentralTab CurrentTab() const { return _tab; }
    void RefreshChatBadge();
    /// The player's attempts left in the running contest, on the contest tab.
    void RefreshContestAttemptsBadge();
    /// The header of a tab; none for `None`.
    Ref<TabHeaderView> GetTab(TeamCentralTab tab) const;

    /// The tabs that the player's standing allows, and the one to show instead of a tab that is not.
    static TeamCentralTab CheckTabSelection(TeamCentralTab tab, bool canJoin, bool hasTeam, bool ftueActive = false);
    /// The tab that a state of the first-time flow shows.
    static TeamCentralTab FtueTab(int32_t state);
    /// The unread count as the badge shows it; empty for none.
    static std::string ChatBadgeText(int count);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnTeamUpdated(Ptr<TeamProfileJson> team);
    void RefreshHeaders();
    void CreateTabView();
    void ShowFtueOverlay(bool shown);
    void RefreshRequestToaster();

    Ptr<TeamProfileJson> _myTeam;
    TeamCentralTab _tab = TeamCentralTab::None;
    Ref<TabHeaderView> _tabHeaderAbout;
    Ref<TabHeaderView> _tabHeaderContest;
    Ref<TabHeaderView> _tabHeaderChat;
    Ref<TabHeaderView> _tabHeaderMyTeam;
    Ref<TabHeaderView> _tabHeaderRankings;
    Ref<TabHeaderView> _tabHeaderJoin;
    Ref<TabHeaderView> _tabHeaderCreate;
    Ref<GameObject> _tabContent;
    Ref<GameObject> _newChatContainer;
    Ref<GameObject> _contestAttemptsBadgeContainer;
    Ref<FontController> _contestAttemptsText;
    Ref<FontController> _newChatText;
    /// Where the counter of requests to join stands.
    Ref<GameObject> _toasterContainer;
    Ref<GameObject> _ftueContainer;
    Ref<GameObject> _ftueDemoTeamOverlay;
    Ref<Image> _ftueDemoTeamAvatar;
};

} // namespace velmora

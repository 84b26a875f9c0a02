#pragma once

#include "engine/core/Delegate.h"
#include "engine/scene/Component.h"
#include "ui/back/AndroidBackButtonManager.h"

namespace velmora {

class FontController;
class TeamLeagueIconDisplay;

/// One step of the leagues' tutorial: a panel of its dialog, shown until the next button, or one of the leagues'
/// dialogs, whose closing moves the tutorial on.
struct TeamLeagueFTUEStep {
    DESCRIBED_RECORD(TeamLeagueFTUEStep)

    NAMED_ENUM(Type, Panel, TeamLeaguePromoteView, TeamLeagueSeasonDialog, TeamLeagueInfoDialog);

    void Present(Action<> closeCallback);
    void Hide();

    Type StepType = Type::Panel;
    Ref<GameObject> panel;
    Action<> _onClose;
};

/// The steps that one kind of player is shown, in order.
struct TeamLeagueFTUEFlow {
    DESCRIBED_RECORD(TeamLeagueFTUEFlow)

    /// `next` moves the flow on from a dialog step that closes.
    void Present(Action<> closeCallback, Action<> next);
    void Next();
    void Hide();

    std::vector<TeamLeagueFTUEStep> steps;
    Action<> _onClose;
    Action<> _next;
    int _index = -1;
};

/// The leagues' tutorial, once a player: what the team's league is, what it earns and how the gold seasons run, in the
/// flow that suits a player who has just joined or one already on the team, in no league, bronze or silver, or gold.
/// The back key ends it as its last step does, so that it counts as seen and does not come back at every visit home.
class TeamLeagueFTUEView : public Component, public IAndroidBackButtonCallbackHandler {
    DESCRIBED(TeamLeagueFTUEView, Component)
public:
    static constexpr char kTemplatePath[] = "features/team/TeamLeagueFTUEView";

    static void Present(bool newJoin, Action<> dismissCallback = nullptr);
    /// The open tutorial, or none.
    static Ref<TeamLeagueFTUEView> Instance();

    void Configure(bool newJoin);
    void NextStep();
    void HideDialog();
    void Invoke() override { HideDialog(); }

private:
    /// The dialog's own panel shows only while a step of its own is up, not under a league dialog.
    void ShowContentForStep();

    TeamLeagueFTUEFlow joinNonLeague;
    TeamLeagueFTUEFlow joinNonGoldLeague;
    TeamLeagueFTUEFlow joinGoldLeague;
    TeamLeagueFTUEFlow inNonLeague;
    TeamLeagueFTUEFlow inNonGoldLeague;
    TeamLeagueFTUEFlow inGoldLeague;
    Ref<TeamLeagueIconDisplay> _leagueIcon;
    Ref<FontController> _joinedLeagueText;
    Ref<FontController> _earnPercentText;
    Ref<FontController> _goldLeagueInfoText;
    Ref<GameObject> _content;
    TeamLeagueFTUEFlow* _activeFlow = nullptr;
    bool _hiding = false;
};

} // namespace velmora

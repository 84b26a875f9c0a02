#pragma once

#include "engine/core/Delegate.h"
#include "engine/scene/Component.h"

namespace velmora {

class CountdownLabel;
class FontController;

/// A team's rise into a league, or the leagues' tutorial's account of the team's own.
class TeamLeaguePromoteView : public Component {
    DESCRIBED(TeamLeaguePromoteView, Component)
public:
    static constexpr char kTemplatePath[] = "features/team/TeamLeaguePromoteDialog";

    static void Present(bool isPromotion, Action<> dismissCallback = nullptr);

    void Configure(bool isPromotion);
    void OnOK();

private:
    Ref<GameObject> badgeGold;
    Ref<GameObject> badgeSilver;
    Ref<GameObject> badgeBronze;
    Ref<FontController> bodyText;
};

/// The coins owed to a member of a gold team when its season ends, credited as the dialog opens.
class TeamLeagueSeasonResetRewardView : public Component {
    DESCRIBED(TeamLeagueSeasonResetRewardView, Component)
public:
    static constexpr char kTemplatePath[] = "features/team/TeamLeagueSeasonResetRewardView";

    static void Present(Action<> dismissCallback = nullptr);

    void Configure();
    void OnOK();

private:
    Ref<FontController> goldTotalText;
    Ref<FontController> bodyText;
};

/// The gold league's season: the time it has left, or, once it has ended, that the trophies were reset.
class TeamLeagueSeasonView : public Component {
    DESCRIBED(TeamLeagueSeasonView, Component)
public:
    static constexpr char kTemplatePath[] = "features/team/TeamLeagueSeasonDialog";

    static void Present(bool isReset, Action<> dismissCallback = nullptr);

    void Configure(bool isReset);
    void ToggleMode(bool isReset);
    void RefreshTimer();
    void OnOK();

private:
    Ref<GameObject> _midSeasonContainer;
    Ref<GameObject> _resetContainer;
    Ref<CountdownLabel> _timerText;
    Ref<FontController> _footerText;
};

/// What the three leagues are: the trophies each takes, and the coins its members gain.
class TeamLeagueInfoView : public Component {
    DESCRIBED(TeamLeagueInfoView, Component)
public:
    static constexpr char kTemplatePath[] = "features/team/TeamLeagueInfoDialog";

    static void Present(Action<> dismissCallback = nullptr);

    void OnOK();
};

} // namespace velmora

#pragma once

#include "engine/scene/Component.h"

#include <map>
#include <vector>

namespace velmora {

class Animator;
class FontController;
class Image;
class TeamContest;

/// One team in the contest's heads-up standings: its badge, place, wins and flags. A change plays its clip, which
/// writes the new value when it is to show; a new place also moves the team in the row.
class TeamContestAllTeamsHudRankItemView : public Component {
    DESCRIBED(TeamContestAllTeamsHudRankItemView, Component)
public:
    void Initialize(int index, const std::string& avatar, int rank, int wins, int flags);
    void Refresh(int index, int rank, int wins, int flags);
    void UpdateRank();
    void UpdateWins();
    void UpdateFlags();

    int Rank() const { return _rank; }
    int Wins() const { return _wins; }
    int Flags() const { return _flags; }

private:
    void Fire(const char* trigger);

    Ref<Animator> _animator;
    Ref<Image> _avatarImage;
    Ref<FontController> _rankText;
    Ref<FontController> _winsText;
    Ref<FontController> _flagsText;
    int _index = 0;
    int _rank = 0;
    int _wins = 0;
    int _flags = 0;
};

/// Every team of the running contest in ranking order over the contest's levels, the player's own set apart; in bonus
/// mode it uses a set of its own.
class TeamContestAllTeamsHudView : public Component {
    DESCRIBED(TeamContestAllTeamsHudView, Component)
public:
    static constexpr char kTemplatePath[] = "features/team/AllTeamsHUDView";

    /// Made in the place that the contest's tab keeps for it, and configured with the current contest.
    static Ref<TeamContestAllTeamsHudView> CreateAndPresent(const Ref<GameObject>& parent);

    void Configure(const TeamContest& contest);
    void Refresh(const TeamContest& contest);
    void OnTap();
    /// The item of a team; none for a team that is not in the contest.
    Ref<TeamContestAllTeamsHudRankItemView> ItemOf(int teamId) const;

private:
    Ref<GameObject> _regularModeContainer;
    Ref<TeamContestAllTeamsHudRankItemView> _regularMyRankItem;
    std::vector<Ref<TeamContestAllTeamsHudRankItemView>> _regularOtherRankItems;
    Ref<GameObject> _bonusModeContainer;
    Ref<TeamContestAllTeamsHudRankItemView> _bonusMyRankItem;
    std::vector<Ref<TeamContestAllTeamsHudRankItemView>> _bonusOtherRankItems;
    std::map<int, Ref<TeamContestAllTeamsHudRankItemView>> _teamRankViews;
    bool _isBonusMode = false;
};

} // namespace velmora

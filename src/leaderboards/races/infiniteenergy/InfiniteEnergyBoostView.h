#pragma once

#include "leaderboards/views/LeaderboardViewV2.h"

namespace velmora {

class Animator;
class FontController;
class ProfileAvatarView;
class RewardTooltipView;
class ScoreLeaderboardEntryRowItemView;
class Theme;
class ThemedObject;
struct TouchEventData;

/// The endless-lives race's board: its racers while it runs, and the player's place with the prize once it has
/// ended, when closing it claims.
class InfiniteEnergyBoostView : public LeaderboardViewV2 {
    DESCRIBED(InfiniteEnergyBoostView, LeaderboardViewV2)
public:
    static constexpr const char* LocPrefix = "INF_ENERGY_BOOST_LB_VIEW_";
    static constexpr const char* kRowTemplate = "events/infenergyboostlb/InfEnergyBoostLBItemView";

    void Configure() override;
    void ConfigureCached() override;
    void HideDialog() override;
    void PresentRewards() override;
    void ClaimClicked() override;
    EventRewardBoxType GetRewardBoxType(int rankIndex) const override;
    void InfoClicked();
    void RewardsTooltipClicked();

private:
    void ConfigureView();
    void HideTooltipOnTouch(const TouchEventData&);

    Ref<Animator> _animator;
    Ref<GameObject> _rowItemsContainer;
    std::vector<Ptr<Theme>> _rewardsTooltipRankWinningThemes;
    Ptr<Theme> _rewardsTooltipRankNonWinningTheme;
    Ref<GameObject> _inProgressContainer;
    Ref<GameObject> _endStateContainer;
    Ref<FontController> _playerRankText;
    Ref<ProfileAvatarView> _playerAvatarView;
    Ref<FontController> _endStateButtonText;
    /// The end state's word to the winner, and to everyone else.
    Ref<GameObject> _wonText;
    Ref<GameObject> _lostText;
    Ref<ThemedObject> _winLoseThemedObject;
    Ptr<Theme> _winTheme;
    Ptr<Theme> _loseTheme;
    Ref<ThemedObject> _puzzleModeThemedObject;
    Ptr<Theme> newPuzzleEngineTheme;
    Ptr<Theme> oldPuzzleEngineTheme;

    std::vector<Ref<ScoreLeaderboardEntryRowItemView>> _rowItemViews;
    Ref<RewardTooltipView> _activeRewardsTooltip;
    bool _closed = false;
};

} // namespace velmora

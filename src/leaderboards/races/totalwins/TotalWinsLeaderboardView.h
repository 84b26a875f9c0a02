#pragma once

#include "leaderboards/races/RaceSceneView.h"

namespace velmora {

class RewardItemMessage;
class Theme;

/// One mower's track, with the medal of its place besides the parts that every racer has.
struct Racer : RaceRacer {
    DESCRIBED_RECORD(Racer)

    struct RacerRankLabel {
        DESCRIBED_RECORD(RacerRankLabel)
        Ref<GameObject> container;
        /// Its object's animator plays the place's state.
        Ref<ThemedObject> theme;
        Ref<RewardTooltipView> rewardsTooltipView;
        Ref<ThemedObject> toolTipTheme;
        std::vector<Ref<GameObject>> rankContainers;
    };

    RacerRankLabel rankLabel;
};

/// The board of the total-wins race: lawn mowers down a garden, the player's on the first track, each a racer's wins
/// of the fifteen along the way, and the finishers parked on the winning spot past the line.
class TotalWinsLeaderboardView : public RaceSceneViewOf<Racer> {
    DESCRIBED(TotalWinsLeaderboardView, RaceSceneView)
public:
    static constexpr const char* LocPrefix = "TOTAL_WINS_RACE_VIEW_";
    static constexpr std::array<const char*, 3> PlacingStringKeys{"TOTAL_WINS_RACE_VIEW:TOOLTIP_FIRST",
                                                                  "TOTAL_WINS_RACE_VIEW:TOOLTIP_SECOND",
                                                                  "TOTAL_WINS_RACE_VIEW:TOOLTIP_THIRD"};
    static constexpr const char* RewardsShouldShowHash = "RewardsShouldShow";

    /// The header of a race shown, by the player's place among the entries.
    static std::string HeaderKey(bool completed, int playerIndex);

    void Configure() override;
    void ConfigureCached() override;
    void ClaimClicked() override;
    void HideDialog() override;
    void PresentRewards() override;
    EventRewardBoxType GetRewardBoxType(int rankIndex) const override;

    void InfoClicked();

protected:
    Ref<RewardTooltipView> TooltipOf(int racer) const override;
    int MaxScore() const override;
    void InitializeRacer(int racer, const RaceScene::Row& row) override;
    void DisableRacer(int racer, bool live) override;
    void SetRanks(bool useCachedRank, bool animate) override;
    void PlayScene(bool changed) override;

private:
    Ptr<Theme> PlaceTheme(int rank) const;
    void ShowState(const RaceScene::Entries& entries);
    bool IsRewardedFinisher(const RaceScene::Entries& entries) const;

    std::vector<Ptr<Theme>> rewardsTooltipRankWinningThemes;
    Ptr<Theme> rewardsTooltipRankNonWinningTheme;
    Ref<FontController> _endStateButtonText;
    bool _inClaimState = false;
};

/// The total-wins race's own parts of a mower.
class RacerUtils {
public:
    static void InitializeRacerIfNotNull(Racer* racer, const std::vector<Ptr<RewardItemMessage>>& rewards,
                                         int previousSeenRank, const std::string& tooltipHeader,
                                         const Ptr<Theme>& theme);
    static void DisableRacerIfNotNull(Racer* racer);
};

} // namespace velmora

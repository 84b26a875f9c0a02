#pragma once

#include "leaderboards/races/RaceSceneView.h"

namespace velmora {

class RewardItemMessage;
class Theme;

/// One balloon of the round streak race: its lane up the sky, and the label and tooltips of the round's winner and
/// leader besides the parts that every racer has.
struct ThreeRoundRacer : RaceRacer {
    DESCRIBED_RECORD(ThreeRoundRacer)

    struct RacerLane {
        DESCRIBED_RECORD(RacerLane)
        std::vector<Ref<GameObject>> laneContainers;
    };

    struct RacerRankLabel {
        DESCRIBED_RECORD(RacerRankLabel)
        /// The winner label.
        Ref<GameObject> container;
        Ref<ThemedObject> winnerTheme;
        Ref<ThemedObject> roundTheme;
        Ref<RewardTooltipView> winnerTooltipView;
        Ref<RewardTooltipView> nonWinnerTooltipView;
        Ref<ThemedObject> toolTipTheme;
    };

    RacerLane lane;
    RacerRankLabel rankLabel;
};

/// The round streak race's own parts of a balloon.
class ThreeRoundRacerUtils {
public:
    static void DisableRacerIfNotNull(ThreeRoundRacer* racer);
    static void SetRacerLaneActiveIfNotNull(ThreeRoundRacer* racer, bool active);
    /// The lane, the looks of the round and the place, and the prize tooltips of the leader.
    static void InitializeRacerIfNotNull(ThreeRoundRacer* racer, const std::vector<Ptr<RewardItemMessage>>& rewards,
                                         const std::string& tooltipHeader, const Ptr<Theme>& roundTheme,
                                         const Ptr<Theme>& rankTheme);
};

/// The board of the round streak race: a balloon a racer rising towards the bunting as the streak grows, the player's
/// first. The round's first to the line wins the prize that the leader's tooltip shows.
class ThreeRoundStreakRaceView : public RaceSceneViewOf<ThreeRoundRacer> {
    DESCRIBED(ThreeRoundStreakRaceView, RaceSceneView)
public:
    static constexpr const char* LocPrefix = "3_ROUND_STREAK_RACE_VIEW_";
    static constexpr std::array<const char*, 1> PlacingStringKeys{"GENERIC_MESSAGE:FIRST_PLACE!"};

    void Configure() override;
    void ConfigureCached() override;
    void ClaimClicked() override;
    void HideDialog() override;
    void PresentRewards() override;
    EventRewardBoxType GetRewardBoxType(int rankIndex) const override;
    bool UseBasicGiftDialog() const override { return false; }

    void InfoClicked();
    void LargeRewardsTooltipClicked();

protected:
    Ref<RewardTooltipView> TooltipOf(int racer) const override;
    int MaxScore() const override;
    void InitializeRacer(int racer, const RaceScene::Row& row) override;
    void DisableRacer(int racer, bool live) override;
    void SetRanks(bool useCachedRank, bool animate) override;
    void PlayScene(bool changed) override;

private:
    int Round() const;
    Ptr<Theme> RoundTheme() const;
    void ShowRoundState(const RaceScene::Entries& entries);

    std::vector<Ptr<Theme>> rankThemes;
    std::vector<Ptr<Theme>> roundThemes;
    Ref<FontController> stageText;
    Ref<RewardTooltipView> largeRewardsTooltipView;
    Ref<GameObject> rewardWinEffects;
};

} // namespace velmora

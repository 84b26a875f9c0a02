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
    RacerNameLabel nameLabel;
    RacerToken token;
    RacerRankLabel rankLabel;
    RacerTrack track;
    /// Made when the racer is shown, never on the template.
    std::optional<RacerPerformance> Performance;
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
class ThreeRoundStreakRaceView : public RaceSceneView {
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
    int RacerCount() const override { return static_cast<int>(racers.size()); }
    RaceRacer::RacerNameLabel& NameLabel(int racer) override { return At(racer).nameLabel; }
    RaceRacer::RacerToken& Token(int racer) override { return At(racer).token; }
    const RaceRacer::RacerTrack& Track(int racer) const override { return racers[static_cast<size_t>(racer)].track; }
    std::optional<RaceRacer::RacerPerformance>& Performance(int racer) override { return At(racer).Performance; }
    Ref<RewardTooltipView> TooltipOf(int racer) const override;
    int MaxScore() const override;
    void InitializeRacer(int racer, const RaceScene::Row& row) override;
    void DisableRacer(int racer, bool live) override;
    void SetRanks(bool useCachedRank, bool animate) override;
    void PlayScene(bool changed) override;

private:
    ThreeRoundRacer& At(int racer) { return racers[static_cast<size_t>(racer)]; }
    int Round() const;
    Ptr<Theme> RoundTheme() const;
    void ShowRoundState(const RaceScene::Entries& entries);

    std::vector<ThreeRoundRacer> racers;
    std::vector<Ptr<Theme>> rankThemes;
    std::vector<Ptr<Theme>> roundThemes;
    Ref<FontController> stageText;
    Ref<RewardTooltipView> largeRewardsTooltipView;
    Ref<GameObject> rewardWinEffects;
};

} // namespace velmora

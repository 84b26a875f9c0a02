#pragma once

#include "leaderboards/races/RaceScene.h"
#include "leaderboards/views/LeaderboardViewV2.h"

namespace velmora {

class Animator;
class RewardTooltipView;
class ThemedObject;
class TimelineController;
class TweenControllerBase;
struct TouchEventData;

/// The base of the race boards that show the group as a scene: a track for each racer with the player's first, the
/// tokens moved by the timeline from where the player last saw them to where they stand now, the scores counting up
/// on the way, and the leader's prize in a tooltip. Each race gives its racers, its winning score and its markers.
class RaceSceneView : public LeaderboardViewV2 {
    DESCRIBED(RaceSceneView, LeaderboardViewV2)
public:
    void RewardsTooltipClicked(int racerIndex);
    void SetRankAtIdle();
    void SetRankDuringMove();
    /// Counts every token's score on with the score tween, at each evaluation of the timeline.
    void UpdateScores();

protected:
    void OnDisable() override;

    virtual int RacerCount() const = 0;
    virtual RaceRacer& RacerAt(int racer) = 0;
    /// The tooltip that a tap on the racer opens, when it is showing.
    virtual Ref<RewardTooltipView> TooltipOf(int racer) const = 0;
    /// The wins that finish the race shown.
    virtual int MaxScore() const = 0;
    /// Fills the race's own parts of a racer, after the shared ones.
    virtual void InitializeRacer(int racer, const RaceScene::Row& row) = 0;
    /// Hides a track without a racer; `live` when the board was loaded rather than cached.
    virtual void DisableRacer(int racer, bool live) = 0;
    virtual void SetRanks(bool useCachedRank, bool animate) = 0;
    /// Plays the move when anything changed, else the rest.
    virtual void PlayScene(bool changed) = 0;

    /// Lays the board's entries out on the tracks and plays the scene; the first showing also opens the leader's
    /// tooltip. `live` for a loaded board, else the record's cache is drawn.
    void ConfigureRacers(bool live);
    void SubscribeToTimeline();
    /// Whether the player's entry is first on the board.
    bool PlayerIsFirst(const RaceScene::Entries& entries) const;
    void OpenTooltip(const Ref<RewardTooltipView>& tooltip);
    void HideActiveTooltipOnTouch(const TouchEventData& touch);
    void HideActiveTooltip();

    Ref<FontController> headerText;
    Ref<TimelineController> _timelineController;
    Ref<TweenControllerBase> _scoresTweenController;
    Ref<Animator> _animator;
    Ref<ThemedObject> _themedObject;
    Ref<RewardTooltipView> _activeRewardsTooltip;
    bool _stateChanged = false;

private:
    void AnimateScene();
};

/// A race board over its race's own racer, which the template lays out a track each.
template <class RacerType>
class RaceSceneViewOf : public RaceSceneView {
protected:
    int RacerCount() const override { return static_cast<int>(racers.size()); }
    RaceRacer& RacerAt(int racer) override { return At(racer); }
    RacerType& At(int racer) { return racers[static_cast<size_t>(racer)]; }

    std::vector<RacerType> racers;
};

} // namespace velmora

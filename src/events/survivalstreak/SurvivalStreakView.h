#pragma once

#include "engine/core/Delegate.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace velmora {

class CountdownLabel;
class FontController;
class ProfileAvatarView;
class RewardItemView;
class SequentialFTUEContainer;
class StatsAnimation;
class SurvivalStreakEventMessage;
class SurvivalStreakTooltipView;
class Theme;
class ThemedObject;
class TimelineController;
class TweenControllerBase;

/// The streak's main view: the track of seven levels and the pool, with the player among the survivors. It shows
/// what happened since it was last seen (a level survived, the streak lost or won) and then what stands; after a won
/// streak the reward dialog follows.
class SurvivalStreakView : public Component {
    DESCRIBED(SurvivalStreakView, Component)
public:
    static constexpr const char* kTemplate = "events/survivalstreak/SurvivalStreakView";
    /// The most avatars that stand for the survivors.
    static constexpr int kShownSurvivors = 10;

    static void Present(const Ptr<SurvivalStreakEventMessage>& event, const Action<>& onDismiss);
    /// Shows or hides the object that holds a slot, such as an avatar's frame.
    static void SetParentActive(const Ref<Component>& component, bool active);

    void Configure(const Ptr<SurvivalStreakEventMessage>& event);
    /// Moves the survivors on from node `oldRound` to the next, then lets the eliminated go.
    void Animate(int oldRound);
    void AnimateIdle(int round);
    void InfoButtonTapped();
    void CloseButtonTapped();
    void NextButtonTapped();
    void TooltipButtonPressed(int index);
    void PlayStepSound();

private:
    /// The survivors stand at the node of `round`, and the eliminated leave.
    void Arrive(int round);
    void ShowAvatars(bool lost, int before, int now);
    void ShowTimeRemaining();
    void StartTutorialIfNeeded(bool announces, int wins);
    Routine ShowRewardsAfterDelay();

    Ref<GameObject> _infoButton;
    Ref<GameObject> _closeButton;
    Ref<GameObject> _nextButton;
    Ref<TweenControllerBase> _nextButtonPop;
    Ref<TimelineController> _timelineController;
    Ref<StatsAnimation> _livesAnimation;
    Ref<StatsAnimation> _playerAnimation;
    std::vector<Ref<ProfileAvatarView>> _successAvatars;
    std::vector<Ref<ProfileAvatarView>> _failAvatars;
    Ref<GameObject> _statsContainer;
    Ref<FontController> _levelText;
    Ref<FontController> _playerText;
    Ref<FontController> _messageText;
    Ref<GameObject> _timeRemainingContainer;
    Ref<CountdownLabel> _timeRemainingLabel;
    Ref<RewardItemView> _rewardView;
    Ref<ThemedObject> _rewardsThemeObject;
    Ptr<Theme> _coinsTheme;
    Ptr<Theme> _gemsTheme;
    float _showRewardsDelay = 3;
    std::vector<Ref<SurvivalStreakTooltipView>> _tooltips;
    Ref<SequentialFTUEContainer> _ftue;
    Ref<FontController> _step2Text;

    Routine _rewardRoutine;
    Ptr<SurvivalStreakEventMessage> _event;
    int _playersRemaining = 0;
};

} // namespace velmora

#pragma once

#include "hud/IHUDIconView.h"

namespace velmora {

class Animator;
class FontController;
class HUDView;
class SeasonPassButtonAnimationHelper;
class SeasonPassEventMessage;
class ThemedObject;

/// The season pass's icon on the home's rail: the look of the pass bought, the time left and a badge of the steps
/// waiting. Points won on the board since the home last showed are counted on it, and three seconds later its
/// animation adds them and the badge grows. It opens the season's screen, its end, or at first the pass explained.
class SeasonPassButton : public Component, public IHUDIconView {
    DESCRIBED(SeasonPassButton, Component)
public:
    static constexpr const char* kTemplatePath = "events/seasonpass/SeasonPassHUDIcon";
    static constexpr float kPointsAnimationDelay = 3;

    /// The icon of the home's heads-up display; null before it is made.
    static Ref<SeasonPassButton> Current();

    int Priority() const override { return High; }
    bool Refresh(bool shouldShow) override;
    bool IsSpotlit() const override;
    bool HasSomethingToCollect() const override;
    void RefreshBadge(int rewardsToCollect);
    void OnButtonPressed();
    void ShowTutorialSpotlight(bool shown);
    /// The animation's events: the badge takes the new points, and the icon is itself again.
    void HandlePointsEarnedAnimationBadgeUpdate();
    void HandlePointsEarnedAnimationComplete();
    bool AnimationPlaying() const { return _animationPlaying; }

private:
    void Awake() override;
    void OnDestroy() override;
    void OpenEnded(const Ptr<SeasonPassEventMessage>& season);

    Ref<ThemedObject> _themedObject;
    Ref<FontController> _timerLabel;
    Ref<FontController> _rewardsAvailableCount;
    Ref<GameObject> _badge;
    Ref<GameObject> _tutorialSpotlight;
    Ref<FontController> _pointsEarnedLabel;
    Ref<SeasonPassButtonAnimationHelper> _animationHelper;

    Ptr<SeasonPassEventMessage> _seasonPass;
    bool _animationPlaying = false;
};

/// Plays the icon's count of won points: three seconds after it starts, "AddCurrency" sets the animation going, whose
/// events grow the badge and then give the icon back.
class SeasonPassButtonAnimationHelper : public Component {
    DESCRIBED(SeasonPassButtonAnimationHelper, Component)
public:
    void Configure(const Ref<SeasonPassButton>& button);
    /// Starts the wait again when it runs.
    void StartPointsEarnedAnimation();
    void HandlePointsEarnedAnimationBadgeUpdate();
    void HandlePointsEarnedAnimationComplete();

private:
    Routine PlayAfterDelay();

    Ref<Animator> _animator;
    Ref<SeasonPassButton> _button;
    Routine _delayedAnimationRoutine;
};

} // namespace velmora

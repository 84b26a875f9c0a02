#pragma once

#include "hud/IHUDIconView.h"

namespace velmora {

class Animator;
class FollowRectTransformUIObject;
class FontController;
class HUDView;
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
    Routine PlayPointsEarnedAfterDelay();

    Ref<ThemedObject> _themedObject;
    Ref<FontController> _timerLabel;
    Ref<FontController> _rewardsAvailableCount;
    Ref<GameObject> _badge;
    Ref<GameObject> _tutorialSpotlight;
    Ref<FontController> _pointsEarnedLabel;
    Ref<Animator> _animator;

    Ptr<SeasonPassEventMessage> _seasonPass;
    bool _animationPlaying = false;
};

/// The season pass's first showing at home: a note beside its icon, which holds the rest of the home until the icon
/// is pressed.
// TODO(season-pass): the steps that follow a won piece of furniture: collecting it, its slot in a story room's cell
// and the option chosen there ("SEASON_PASS_FTUE:PLACEMENT_STEP1"), which the home and the option list start
// (HomeController, CellOptionListView).
class SeasonPassFTUEView : public Component {
    DESCRIBED(SeasonPassFTUEView, Component)
public:
    static constexpr const char* kTemplatePath = "events/seasonpass/SeasonPassFTUEView";

    void Config(const Ref<HUDView>& hud);
    bool IsHUDIconTutorialActive() const;
    void ShowHUDIconTutorial();
    void FinishHUDIconTutorial();
    void HandleHUDIconTutorialTapped();

private:
    Ref<HUDView> _hud;
    Ref<GameObject> _hudIconTutorialContainer;
    Ref<FollowRectTransformUIObject> _pointer;
};

} // namespace velmora

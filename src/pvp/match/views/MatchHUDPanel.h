#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "hud/HUDWidgets.h"

namespace velmora {

class Animator;
class Button;
class CoroutineHelper;
class RectTransform;
class Slider;
class TweenController;
class TweenRotation;
class TweenSliderValue;
struct PVPScore;
struct TouchEventData;

/// The panel of a decorating match on the home's HUD while the player is in its room: a gauge of how good the room
/// can still become, a bar of the required cells and one of the others with a notch between two cells, and a tooltip.
/// A newly finished cell plays the bars, a changed gauge swings its pointer. The match and the tournament each say
/// where the score comes from and what else their panel shows.
class MatchHUDPanel : public Component, public IHUDWidgetView {
    DESCRIBED(MatchHUDPanel, Component)
public:
    static constexpr char kAnimatorTriggerShow[] = "ViewShouldShow";

    /// The gauge's reading of a score: the meter score over the potential in steps of a fifth, rounded half to even,
    /// times 0.9; a room with no potential reads full.
    static float RoughPotentialPercentage(const PVPScore& score);
    /// A bar's share of its cells done; a bar with no cells stands empty.
    static float BarFill(int done, int total);
    /// The pointer's turn about z for a reading, in degrees.
    static float PointerAngle(float percentage);

    void RefreshOnUpdate() override {}
    bool TipShown() const override { return TooltipShown(); }
    Ref<RectTransform> RewardMeterButton() const { return _rewardMeterButton; }

    void MoreButtonPressed();
    void ShowTooltip();
    void HideTooltip();
    /// The animator's event: the bars fill to the cells now finished.
    void PlayProgressBarAnimation();
    void PlayPotentialAnimation();

    // What the panel last showed, for tests.
    float ShownPotential() const { return _cachedRoughPotentialPercentage; }
    bool TooltipShown() const { return !_isTooltipHidden; }
    float PointerRotation() const;

protected:
    /// The player's score of the room that the panel shows.
    virtual PVPScore PanelScore() const = 0;
    /// Raised when what the panel shows changes.
    virtual Signal<>& PanelDataUpdated() const = 0;
    /// Whether there is a match to show; the panel stays as it was without one.
    virtual bool HasMatch() const = 0;
    /// What the feature's panel shows besides the gauge and the bars.
    virtual void RefreshHeader() {}

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
    void Refresh();

private:
    void SetUpPotential();
    void SetUpProgress(const PVPScore& score);
    static void MakeNotches(const Ref<GameObject>& container, const Ref<GameObject>& notch, int cells);
    void SetPointer(float percentage);
    void HandleTouch(const TouchEventData&);
    void SetTrigger(const std::string& trigger);
    /// The pointer's swing runs between the turns of two readings.
    void AimPointer(float from, float to);
    /// A bar's fill runs from where the bar stands to its share done.
    static void AimBar(const Ref<TweenSliderValue>& tween, const Ref<Slider>& slider, float to);

    Ref<Animator> _hudAnimator;
    Ref<Animator> _tooltipAnimator;
    std::string _showUpdateTrigger = "ShowUpdate";
    std::string _showProgressTrigger = "ShowProgress";
    std::string _showPotentialTrigger = "ShowPotential";
    std::string _showTooltipTrigger = "ViewShouldShow";
    std::string _hideTooltipTrigger = "ViewShouldHide";
    float _progressAnimationTimeout = 3;
    float _tooltipAutoDismissTimeout = 4;
    Ref<Button> _tooltipButton;
    Ref<RectTransform> _potentialPointer;
    Ref<GameObject> _potentialLight;
    Ref<TweenRotation> _potentialPointerTweenRotation;
    Ref<TweenController> _potentialPointerTweenController;
    Ref<Slider> _progressRequiredSlider;
    Ref<GameObject> _progressRequiredNotchContainer;
    Ref<GameObject> _progressRequiredNotch;
    Ref<GameObject> _progressRequiredLight;
    Ref<TweenSliderValue> _progressRequiredTweenSliderValue;
    Ref<TweenController> _progressRequiredTweenController;
    Ref<Slider> _progressNotRequiredSlider;
    Ref<GameObject> _progressNotRequiredNotchContainer;
    Ref<GameObject> _progressNotRequiredNotch;
    Ref<GameObject> _progressNotRequiredLight;
    Ref<TweenSliderValue> _progressNotRequiredTweenSliderValue;
    Ref<TweenController> _progressNotRequiredTweenController;
    Ref<GameObject> _debugButton;
    Ref<RectTransform> _rewardMeterButton;

    int _cachedRequiredCells = 0;
    int _cachedNotRequiredCells = 0;
    float _cachedRoughPotentialPercentage = 0;
    bool _isTooltipHidden = true;
    Ptr<CoroutineHelper> _progressTimer;
    Ptr<CoroutineHelper> _tooltipTimer;
};

} // namespace velmora

#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "hud/HUDWidgets.h"

namespace velmora {

class Animator;
class Button;
class CoroutineHelper;
class ProfileAvatarView;
class RectTransform;
class Slider;
struct PVPScore;
struct TouchEventData;

/// The match's panel on the home's HUD while the player is in its room: both players, a gauge of how good the room
/// can still become, a bar of the required cells and one of the others, and the doors to the reward meter and the
/// match's wishes. A newly finished cell plays the bars, a changed gauge swings its pointer.
class PVPHUDView : public Component, public IHUDWidgetView {
    DESCRIBED(PVPHUDView, Component)
public:
    static constexpr char kTemplate[] = "events/pvp/PVPHUDView";
    static constexpr char kAnimatorTriggerShow[] = "ViewShouldShow";
    static constexpr float kPointerSwingSeconds = 0.6f;
    static constexpr float kBarFillSeconds = 0.5f;

    /// The gauge's reading of a score: the meter score over the potential in steps of a fifth, rounded half to even,
    /// times 0.9; a room with no potential reads full.
    static float RoughPotentialPercentage(const PVPScore& score);
    /// A bar's share of its cells done; a bar with no cells stands empty.
    static float BarFill(int done, int total);
    /// The pointer's turn about z for a reading, in degrees.
    static float PointerAngle(float percentage);

    /// The avatars again: the season pass may have changed their frames.
    /// The panel on the HUD now; null outside a match room.
    static Ref<PVPHUDView> Current();

    void RefreshOnUpdate() override { ShowAvatars(); }
    Ref<RectTransform> RewardMeterButton() const;

    void MoreButtonPressed();
    void RewardMeterButtonPressed();
    void InfoButtonPressed();
    void ShowTooltip();
    void HideTooltip();
    void OnOpponentAvatarPressed();
    /// The animator's event: the bars fill to the cells now finished.
    void PlayProgressBarAnimation();
    void PlayPotentialAnimation();

    // What the panel last showed, for tests.
    float ShownPotential() const { return _cachedRoughPotentialPercentage; }
    float PointerRotation() const;

private:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
    void Refresh();
    void ShowAvatars();
    void SetUpPotential();
    void SetUpProgress(const PVPScore& score);
    static void MakeNotches(const Ref<GameObject>& container, const Ref<GameObject>& notch, int cells);
    void SetPointer(float percentage);
    void HandleTouch(const TouchEventData&);
    void SetTrigger(const std::string& trigger);
    Routine SwingPointer(float from, float to);
    Routine FillBars(float requiredTo, float optionalTo);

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
    Ref<Slider> _progressRequiredSlider;
    Ref<GameObject> _progressRequiredNotchContainer;
    Ref<GameObject> _progressRequiredNotch;
    Ref<GameObject> _progressRequiredLight;
    Ref<Slider> _progressNotRequiredSlider;
    Ref<GameObject> _progressNotRequiredNotchContainer;
    Ref<GameObject> _progressNotRequiredNotch;
    Ref<GameObject> _progressNotRequiredLight;
    Ref<ProfileAvatarView> _playerAvatarView;
    Ref<ProfileAvatarView> _opponentAvatarView;
    Ref<GameObject> _debugButton;
    Ref<RectTransform> _rewardMeterButton;

    int _cachedRequiredCells = 0;
    int _cachedNotRequiredCells = 0;
    float _cachedRoughPotentialPercentage = 0;
    float _pointerFrom = 0;
    float _pointerTo = 0;
    float _requiredTo = 0;
    float _optionalTo = 0;
    bool _isTooltipHidden = true;
    Ptr<CoroutineHelper> _progressTimer;
    Ptr<CoroutineHelper> _tooltipTimer;
    Routine _pointerRoutine;
    Routine _barsRoutine;
};

} // namespace velmora

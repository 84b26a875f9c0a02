#pragma once

#include "engine/scene/Component.h"
#include "puzzle/PuzzleFwd.h"

namespace velmora {

class Animator;
class BoardAnimationChargingRainbowApply;
class BoardAnimationChargingRainbowBonusText;
class Image;
class RectTransform;

/// The round meter of the charging rainbow. Specials fill it; full, a tap arms it, and the next touch on a cell fires
/// rainbow rockets at every piece of that cell's colour. Tapped before it is full, it offers a full charge for gems.
/// Its armed flag is the animator's, so that the firing clip and the code agree on it.
class ChargingRainbowView : public Component {
    DESCRIBED(ChargingRainbowView, Component)

public:
    static constexpr float FillDuration = 0.4f;

    float FillAmount() const;
    void SetFillAmount(float amount);
    void SetDeactivated(bool deactivated);
    bool Activated() const;
    void SetActivated(bool activated);
    /// The level's charge over its threshold, between 0 and 1.
    static float ChargePercent();

    void Charge(int amount);
    /// False, and no change, when it is full already.
    bool FullyCharge();
    void RedeemChargeCount(int amount);
    void UpdateFill();
    void Reset() { SetFillAmount(0); }

    void ButtonTapped();
    void GardenButtonTapped();
    /// True while armed, so that the board takes no move; a touch released on a cell fires it.
    bool WaitingForTouchSelection(PuzzleBoard& board);
    bool AttemptToApply(const Ref<Slot>& slot);
    /// Lets the rockets of the last firing go; the firing clip calls it.
    void TriggerFly();

    /// The last firing, while it lasts.
    Ref<BoardAnimationChargingRainbowApply> ApplyAnimation() const { return _applyAnimation; }
    Ref<BoardAnimationChargingRainbowBonusText> BonusText() const { return _bonusTextAnim; }

    Ref<RectTransform> FlyTarget;

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Refresh();
    void PlayTapSound();
    void Disarm();
    Routine Fill(float target);

    Ref<Animator> _animator;
    Ref<Image> _radialFill;
    Ref<GameObject> _fuseFxContainer;
    Routine _fillRoutine;
    Ref<BoardAnimationChargingRainbowApply> _applyAnimation;
    Ref<BoardAnimationChargingRainbowBonusText> _bonusTextAnim;
};

} // namespace velmora

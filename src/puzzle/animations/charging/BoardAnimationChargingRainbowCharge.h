#pragma once

#include "puzzle/animations/BoardAnimationBasic.h"

namespace velmora {

class Animator;
class AnimatorController;
class RectTransform;

/// Glowing motes that rise from a cell and fly into the charging rainbow's meter. The charge is credited once: when
/// the first mote lands, or, should the motes never come, when the flight gives up waiting.
class BoardAnimationChargingRainbowCharge : public BoardAnimationBasic {
    DESCRIBED(BoardAnimationChargingRainbowCharge, BoardAnimationBasic)

public:
    static constexpr const char* kTemplate = "puzzle/game_screen/charger_rainbow/charger_rainbow_motes";
    static constexpr int kMostMotes = 3;

    /// Absent, and nothing is credited, for an amount below 1.
    static Ref<BoardAnimationChargingRainbowCharge> CreateAndRegister(const Ref<Slot>& slot,
                                                                      const Ref<RectTransform>& flyTarget,
                                                                      int chargeAmount, Action<int> chargeAction,
                                                                      float delay);
    void Configure(const Ref<RectTransform>& flyTarget, int chargeAmount, Action<int> chargeAction, float delay);
    /// Called by the motes' clip, once for each mote.
    void StartMoteFly(int index);

private:
    Routine Run() override;
    Routine FlyMote(int index);
    Vec3 TargetPoint() const;
    void Credit();

    Ref<Animator> _animator;
    std::vector<Ref<GameObject>> _moteObjects;
    std::vector<Ptr<AnimatorController>> _animatorControllers;

    Ref<RectTransform> _flyTarget;
    int _chargeAmount = 0;
    int _displayChargeAmount = 0;
    Action<int> _chargeAction;
    float _delay = 0;
    bool _lastMoteLanded = false;
    bool _credited = false;
};

} // namespace velmora

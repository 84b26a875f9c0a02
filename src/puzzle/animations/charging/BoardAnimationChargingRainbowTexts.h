#pragma once

#include "puzzle/animations/BoardAnimationBasic.h"

namespace velmora {

class Animator;
class FontController;

/// The word that praises a chain of specials, over the cell that earned the bonus charge.
class BoardAnimationChargingRainbowComboText : public BoardAnimationBasic {
    DESCRIBED(BoardAnimationChargingRainbowComboText, BoardAnimationBasic)

public:
    static constexpr const char* kTemplate = "puzzle/game_screen/charger_rainbow/charger_rainbow_combo_text";

    static Ref<BoardAnimationChargingRainbowComboText> CreateAndRegister(const Ref<Slot>& slot, float delay);
    void Configure(float delay) { _delay = delay; }

private:
    Routine Run() override;

    Ref<Animator> _animator;
    float _delay = 0;
};

/// The running "+N" by the meter while a burst of charges arrives.
class BoardAnimationChargingRainbowBonusText : public BoardAnimationBasic {
    DESCRIBED(BoardAnimationChargingRainbowBonusText, BoardAnimationBasic)

public:
    static constexpr const char* kTemplate = "puzzle/game_screen/charger_rainbow/charger_rainbow_bonus_text";

    /// At a point of the canvas.
    static Ref<BoardAnimationChargingRainbowBonusText> CreateAndRegister(Vec3 position);
    void Configure();
    void AddAmount(int amount);
    int CurrentAmount() const { return _currentAmount; }

private:
    Routine Run() override;

    Ref<Animator> _animator;
    Ref<FontController> _text;
    int _currentAmount = 0;
};

} // namespace velmora

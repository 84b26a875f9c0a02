#pragma once

#include "puzzle/animations/BoardAnimationBasic.h"

namespace velmora {

/// The "+N" that rises over a matched group.
class BoardAnimationMatchScoreText : public BoardAnimationBasic {
public:
    /// Scores the counts that the pieces carry, in the pieces' colour.
    static Ref<BoardAnimationMatchScoreText> CreateForColored(const SlotSet& slotList, float delay);
    /// Scores one for each slot.
    static Ref<BoardAnimationMatchScoreText> CreateForType(const SlotSet& slotList, float delay, TilePropertyType type);

private:
    static Ref<BoardAnimationMatchScoreText> CreateOver(const SlotSet& slotList, float delay);

    Routine Run() override;
    void ShowText();

    int _score = 0;
    TileColor _color = TileColor::None;
    float _delay = 0;
};

} // namespace velmora

#pragma once

#include "puzzle/animations/BoardAnimationBasic.h"

namespace velmora {

class RectTransform;

/// The firing of the charging rainbow at a cell: once the meter's clip lets go, rockets leave it two at a time for
/// every piece of the cell's colour, and one match removes them all when the last has landed.
class BoardAnimationChargingRainbowApply : public BoardAnimationBasic {
    DESCRIBED(BoardAnimationChargingRainbowApply, BoardAnimationBasic)

public:
    static constexpr float kPairInterval = 0.05f;

    static Ref<BoardAnimationChargingRainbowApply> CreateAndRegister(const Ref<Slot>& slot,
                                                                      const Ref<RectTransform>& flySource);
    void Configure(const Ref<Slot>& slot, const Ref<RectTransform>& flySource);

    /// The fire signal.
    bool StartFly = false;
    /// The match that the volley handed to the board, once it has.
    Ptr<Match> Volley() const { return _volley; }

private:
    Routine Run() override;
    Ptr<Match> Aim() const;

    Ref<Slot> _slot;
    Ref<RectTransform> _flySource;
    Ptr<Match> _volley;
};

} // namespace velmora

#pragma once

#include "puzzle/states/BoardStateBehaviour.h"

namespace velmora {

/// Opens the settle chain: sets off the specials that fire by themselves, and the firework pads.
class BoardStateAutoActivateSpecials : public BoardStateBehaviour {
public:
    void EnterState() override;
    void UpdateState() override;
};

/// Clears the chargeable tiles as one match once all are full. In Arctic they do that themselves as they fill.
class BoardStateAutoActivateChargeables : public BoardStateBehaviour {
public:
    static void ClearChargeablesIfNeeded(BoardController& controller);

    void EnterState() override;
};

} // namespace velmora

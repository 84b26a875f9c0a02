#pragma once

#include "puzzle/states/BoardStateBehaviour.h"

namespace velmora {

/// Fires the watering cans that are full, again and again while any fills up meanwhile.
class BoardStateChargeableCannon : public BoardStateBehaviour {
public:
    void EnterState() override;
    void UpdateState() override;

    bool ReadyToFire() const;
    bool FireCannons();
};

} // namespace velmora

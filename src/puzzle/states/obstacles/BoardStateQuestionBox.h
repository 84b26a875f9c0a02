#pragma once

#include "puzzle/states/BoardStateBehaviour.h"

namespace velmora {

/// Turns every question box that was hit into another tile, drawn from a table or from the box's own list.
class BoardStateQuestionBox : public BoardStateBehaviour {
public:
    void EnterState() override;

private:
    void ReplaceBox(const Ref<Slot>& slot);
    void ReplaceBoxCollapse(const Ref<Slot>& slot);
};

} // namespace velmora

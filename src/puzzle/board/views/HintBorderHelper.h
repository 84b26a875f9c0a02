#pragma once

#include "engine/scene/Component.h"
#include "puzzle/PuzzleFwd.h"

namespace velmora {

/// One cell's share of the outline around a suggested move.
class HintBorderHelper : public Component {
    DESCRIBED(HintBorderHelper, Component)

public:
    /// Shows the sides that face away from the match.
    void SetBorders(const Ref<Slot>& slot, const Ptr<Match>& suggestedMatch);

private:
    Ref<GameObject> leftBorder;
    Ref<GameObject> rightBorder;
    Ref<GameObject> topBorder;
    Ref<GameObject> bottomBorder;
};

} // namespace velmora

#pragma once

#include "engine/scene/Component.h"

namespace velmora {

class CellMessage;

/// Shows a wall's "Base" display until its cell is completed, and its "Final" display after.
class WallBehaviour : public Component {
    DESCRIBED(WallBehaviour, Component)

public:
    void Setup(const Ptr<CellMessage>& wallCell);
    void Refresh();

    Ref<GameObject> initialDisplay;
    Ref<GameObject> finalDisplay;
    Ptr<CellMessage> cell;

private:
    void Start() override;
};

} // namespace velmora

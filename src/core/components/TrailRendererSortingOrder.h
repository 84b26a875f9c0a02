#pragma once

#include "engine/scene/Component.h"

namespace velmora {

/// Sets the draw order of the trail on its object. An empty name and an order of 0 leave the trail's own.
class TrailRendererSortingOrder : public Component {
    DESCRIBED(TrailRendererSortingOrder, Component)

public:
    std::string sortingLayerName;
    int sortingOrderInLayer = 0;

private:
    void Start() override;
};

} // namespace velmora

#pragma once

#include "engine/graphics/SortingLayer.h"
#include "engine/scene/Component.h"

namespace velmora {

/// Makes the renderers on and under its object sort among themselves, and as one against everything else.
class SortingGroup : public Component {
    DESCRIBED(SortingGroup, Component)

public:
    SortingGroup();

    /// Every group that is active and enabled, the oldest first.
    static std::vector<SortingGroup*> AllEnabled();

    SortingLayer sortingLayer = SortingLayer::Default;
    int sortingOrder = 0;
};

} // namespace velmora

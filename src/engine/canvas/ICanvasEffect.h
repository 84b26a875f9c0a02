#pragma once

#include "engine/core/Object.h"

namespace velmora {

class DrawList;

/// A component that is no graphic but is drawn among them, after its own object's graphic.
class ICanvasEffect : public Interface {
public:
    virtual void DrawInCanvas(DrawList& list, float alpha) = 0;
};

} // namespace velmora

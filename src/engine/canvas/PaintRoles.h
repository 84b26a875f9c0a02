#pragma once

#include "engine/scene/KeptComponentRoles.h"

namespace velmora {

class Canvas;
class DrawList;
class Graphic;
class ICanvasEffect;
class Mask;
class RectMask;
class ScrollRect;
class Transform;
struct PaintState;

struct PaintRole {
    Component* component;
    /// The same component as an effect, where it is one.
    ICanvasEffect* effect;
    uint8_t roles;
};

/// What drawing a canvas and finding what a pointer lands on ask of one object's components, found in one search of
/// them rather than a search for each. An object's rectangle keeps it until the object gains or loses a component;
/// whether each component is enabled, and what it holds, is read whenever it is asked for.
class PaintRoles : KeptComponentRoles<PaintRole> {
public:
    /// The roles of the object of `node`. A plain transform keeps nothing: they are found again into `scratch`, which
    /// must outlive the answer.
    static const PaintRoles& Of(const Transform& node, PaintRoles& scratch);

    /// Lets each enabled canvas component change how the object and everything under it is drawn, in their order.
    void Restyle(PaintState& state) const;
    /// The first enabled of each, as a search of the components would find it.
    const RectMask* Clip() const;
    Graphic* GetGraphic() const;
    const Mask* GetMask() const;
    const ScrollRect* Scroll() const;
    /// Draws each enabled effect, in the components' order.
    void DrawEffects(DrawList& list, float alpha) const;
    /// The object's own canvas, enabled or not.
    const Canvas* OwnCanvas() const;

private:
    enum Role : uint8_t {
        kRestyles = 1 << 0,
        kClips = 1 << 1,
        kGraphic = 1 << 2,
        kMask = 1 << 3,
        kScrolls = 1 << 4,
        kEffect = 1 << 5,
        kCanvas = 1 << 6,
    };

    using Holder = PaintRole;

    Component* FirstEnabled(Role role) const;
};

} // namespace velmora

/*
 * Sorts one object's components by cast into bit flags, then answers painting and pointer
 * questions from those flags. Of brings the list of holders up to date, and the other methods walk
 * it in order. A static cast here relies on its role's bit having been set by a matching dynamic
 * cast.
 */
#include "engine/canvas/PaintRoles.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/ICanvasEffect.h"
#include "engine/canvas/Mask.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/widgets/ScrollRect.h"

namespace velmora {

namespace {

// Gives the role's bit when the component is a T, and 0 otherwise, so that the results can be
// joined with a bitwise or.
template <class T>
uint8_t RoleIf(Component* component, uint8_t role) {
    return dynamic_cast<T*>(component) ? role : 0;
}

} // namespace

const PaintRoles& PaintRoles::Of(const Transform& node, PaintRoles& scratch) {
    const auto* rect = dynamic_cast<const RectTransform*>(&node);
    PaintRoles& roles = rect ? rect->_paintRoles : scratch;
    // One component may hold several roles: a RectMask is also a CanvasComponent, so it gets
    // kRestyles | kClips, which is 1 | 2 = 3.
    const auto classify = [](Component* component) -> std::optional<Holder> {
        auto* effect = dynamic_cast<ICanvasEffect*>(component);
        const uint8_t found = RoleIf<CanvasComponent>(component, kRestyles) | RoleIf<RectMask>(component, kClips) |
                              RoleIf<Graphic>(component, kGraphic) | RoleIf<Mask>(component, kMask) |
                              RoleIf<ScrollRect>(component, kScrolls) | (effect ? kEffect : 0) |
                              RoleIf<Canvas>(component, kCanvas);
        if (found) {
            return Holder{component, effect, found};
        }
        return std::nullopt;
    };
    // The last argument is true for a plain transform: its roles go into the caller's scratch,
    // which may still hold those of another object.
    roles.Refresh(*node.GetGameObject(), classify, !rect);
    return roles;
}

Component* PaintRoles::FirstEnabled(Role role) const {
    for (const Holder& holder : _holders) {
        if ((holder.roles & role) && holder.component->IsActiveAndEnabled()) {
            return holder.component;
        }
    }
    return nullptr;
}

void PaintRoles::Restyle(PaintState& state) const {
    for (const Holder& holder : _holders) {
        if ((holder.roles & kRestyles) && holder.component->IsActiveAndEnabled()) {
            static_cast<const CanvasComponent*>(holder.component)->Restyle(state);
        }
    }
}

const RectMask* PaintRoles::Clip() const {
    return static_cast<const RectMask*>(FirstEnabled(kClips));
}

Graphic* PaintRoles::GetGraphic() const {
    return static_cast<Graphic*>(FirstEnabled(kGraphic));
}

const Mask* PaintRoles::GetMask() const {
    return static_cast<const Mask*>(FirstEnabled(kMask));
}

const ScrollRect* PaintRoles::Scroll() const {
    return static_cast<const ScrollRect*>(FirstEnabled(kScrolls));
}

void PaintRoles::DrawEffects(DrawList& list, float alpha) const {
    // An effect may add to its object as it draws, which finds the roles again: go by place.
    for (size_t i = 0; i < _holders.size(); ++i) {
        // The holder is copied because the list may change while the effect draws; a reference
        // into it could then dangle.
        if (const Holder holder = _holders[i]; (holder.roles & kEffect) && holder.component->IsActiveAndEnabled()) {
            holder.effect->DrawInCanvas(list, alpha);
        }
    }
}

const Canvas* PaintRoles::OwnCanvas() const {
    // FirstEnabled would pass over a disabled canvas, which has to be found here too.
    for (const Holder& holder : _holders) {
        if (holder.roles & kCanvas) {
            return static_cast<const Canvas*>(holder.component);
        }
    }
    return nullptr;
}

} // namespace velmora

/*
 * Keeps the list of an object's components that matter to layout and answers questions from it. Of
 * refreshes the list held by the rectangle and hands it out; the other methods walk it in order
 * and stop at the first match. Each walk reads the enabled state afresh, so switching a component
 * on or off needs no new search.
 */
#include "engine/canvas/layout/LayoutRoles.h"

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/layout/LayoutElement.h"
#include "engine/canvas/layout/LayoutGroup.h"
#include "engine/scene/GameObject.h"

namespace velmora {

const LayoutRoles& LayoutRoles::Of(const RectTransform& rect) {
    LayoutRoles& roles = rect._layoutRoles;
    // One component can fill several of these pointers at once. A component that fills none is
    // dropped, which keeps the later walks short.
    roles.Refresh(*rect.GetGameObject(), [](Component* component) -> std::optional<Holder> {
        const Holder holder{component, dynamic_cast<ILayoutElement*>(component),
                            dynamic_cast<ILayoutFitter*>(component), dynamic_cast<LayoutGroup*>(component),
                            dynamic_cast<LayoutElement*>(component)};
        if (holder.element || holder.fitter || holder.group || holder.config) {
            return holder;
        }
        return std::nullopt;
    });
    return roles;
}

bool LayoutRoles::IsOn(const Holder& holder) {
    return holder.component->IsActiveAndEnabled();
}

ILayoutFitter* LayoutRoles::Fitter() const {
    for (const Holder& holder : _holders) {
        if (holder.fitter && IsOn(holder)) {
            return holder.fitter;
        }
    }
    return nullptr;
}

LayoutGroup* LayoutRoles::Group() const {
    for (const Holder& holder : _holders) {
        if (holder.group && IsOn(holder)) {
            return holder.group;
        }
    }
    return nullptr;
}

bool LayoutRoles::ElementsIgnore() const {
    for (const Holder& holder : _holders) {
        if (holder.config && IsOn(holder) && holder.config->IgnoresLayout()) {
            return true;
        }
    }
    return false;
}

} // namespace velmora

#pragma once

#include "engine/scene/KeptComponentRoles.h"

namespace velmora {

class ILayoutElement;
class ILayoutFitter;
class LayoutElement;
class LayoutGroup;
class RectTransform;

struct LayoutRole {
    Component* component;
    ILayoutElement* element;
    ILayoutFitter* fitter;
    LayoutGroup* group;
    LayoutElement* config;
};

/// What layout asks of one object's components, found in one search of them rather than a search for each: a long
/// list's column asks it of each of its thousand slots whenever it is laid out. An object's rectangle keeps it until
/// the object gains or loses a component; whether each component is enabled is read whenever it is asked for.
class LayoutRoles : KeptComponentRoles<LayoutRole> {
public:
    static const LayoutRoles& Of(const RectTransform& rect);

    /// Each enabled one, in the components' order.
    template <class Visitor>
    void ForEachElement(Visitor&& visit) const {
        // A component asked may add to its object, which finds the roles again: go by place.
        for (size_t i = 0; i < _holders.size(); ++i) {
            if (const Holder holder = _holders[i]; holder.element && IsOn(holder)) {
                visit(*holder.element);
            }
        }
    }
    template <class Visitor>
    void ForEachFitter(Visitor&& visit) const {
        for (size_t i = 0; i < _holders.size(); ++i) {
            if (const Holder holder = _holders[i]; holder.fitter && IsOn(holder)) {
                visit(*holder.fitter);
            }
        }
    }
    /// The first enabled one, as a search of the components would find it.
    ILayoutFitter* Fitter() const;
    LayoutGroup* Group() const;
    /// Whether an enabled layout element of the object asks to be left out.
    bool ElementsIgnore() const;

private:
    using Holder = LayoutRole;

    static bool IsOn(const Holder& holder);
};

} // namespace velmora

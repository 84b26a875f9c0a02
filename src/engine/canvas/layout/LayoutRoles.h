#pragma once

#include <cstdint>
#include <vector>

namespace velmora {

class Component;
class GameObject;
class ILayoutElement;
class ILayoutFitter;
class LayoutElement;
class LayoutGroup;
class RectTransform;

/// What layout asks of one object's components, found in one search of them rather than a search for each: a long
/// list's column asks it of each of its thousand slots whenever it is laid out. An object's rectangle keeps it until
/// the object gains or loses a component; whether each component is enabled is read whenever it is asked for.
class LayoutRoles {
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
    struct Holder {
        Component* component;
        ILayoutElement* element;
        ILayoutFitter* fitter;
        LayoutGroup* group;
        LayoutElement* config;
    };

    static bool IsOn(const Holder& holder);
    void Find(const GameObject& object);

    std::vector<Holder> _holders;
    uint64_t _revision = 0;
};

} // namespace velmora

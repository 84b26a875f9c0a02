#pragma once

#include "engine/core/Ref.h"

#include <vector>

namespace velmora {

class Component;
class GameObject;

namespace detail {

enum class SearchScope { Self, Children, Parents, World };

struct Search {
    const GameObject* origin;
    SearchScope scope;
    bool includeInactive;
    /// The component as the wanted type, or null.
    void* (*cast)(Component*);

    struct Hit {
        void* pointer;
        Object* owner;
    };
    Hit First() const;
    std::vector<Hit> All() const;
};

template <class T>
void* CastComponent(Component* component) {
    return dynamic_cast<T*>(component);
}

template <class T>
Ref<T> FindFirst(const GameObject* origin, SearchScope scope, bool includeInactive) {
    Search::Hit hit = Search{origin, scope, includeInactive, &CastComponent<T>}.First();
    return Ref<T>(static_cast<T*>(hit.pointer), hit.owner);
}

template <class T>
std::vector<Ref<T>> FindAll(const GameObject* origin, SearchScope scope, bool includeInactive) {
    std::vector<Ref<T>> found;
    for (Search::Hit hit : Search{origin, scope, includeInactive, &CastComponent<T>}.All()) {
        found.emplace_back(static_cast<T*>(hit.pointer), hit.owner);
    }
    return found;
}

} // namespace detail

/// The component searches that objects and components share. T is a class, a base class or an interface. A search
/// begins with the object itself, active or not; among children it is depth first and skips those switched off.
template <class Host>
class ComponentSearch {
public:
    template <class T>
    Ref<T> GetComponent() const {
        return detail::FindFirst<T>(Origin(), detail::SearchScope::Self, true);
    }
    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        return detail::FindAll<T>(Origin(), detail::SearchScope::Self, true);
    }
    template <class T>
    Ref<T> GetComponentInChildren(bool includeInactive = false) const {
        return detail::FindFirst<T>(Origin(), detail::SearchScope::Children, includeInactive);
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const {
        return detail::FindAll<T>(Origin(), detail::SearchScope::Children, includeInactive);
    }
    /// Ancestors count whether they are active or not.
    template <class T>
    Ref<T> GetComponentInParent() const {
        return detail::FindFirst<T>(Origin(), detail::SearchScope::Parents, true);
    }

private:
    const GameObject* Origin() const { return static_cast<const Host*>(this)->GetGameObject(); }
};

/// Searches every loaded scene and the objects that outlive scenes.
template <class T>
Ref<T> FindObjectOfType(bool includeInactive = false) {
    return detail::FindFirst<T>(nullptr, detail::SearchScope::World, includeInactive);
}

template <class T>
std::vector<Ref<T>> FindObjectsOfType(bool includeInactive = false) {
    return detail::FindAll<T>(nullptr, detail::SearchScope::World, includeInactive);
}

} // namespace velmora

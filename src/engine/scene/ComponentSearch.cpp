/*
 * Finds components by walking objects and offering each one that casts to the wanted type to a
 * callback. First ends the walk at its first hit, while All refuses every hit to keep it going.
 * Without an origin the walk covers the roots of all scenes.
 */
#include "engine/scene/ComponentSearch.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace velmora::detail {

namespace {

/// Hands each hit to `take` until that answers true.
template <class Take>
bool Walk(const Search& search, const GameObject& object, Take& take) {
    for (const Ptr<Component>& component : object.Components()) {
        if (void* pointer = search.cast(component.Get()); pointer && take(Search::Hit{pointer, component.Get()})) {
            return true;
        }
    }
    if (search.scope == SearchScope::Self) {
        return false;
    }
    if (search.scope == SearchScope::Parents) {
        // Goes up one parent at a time, and ends without a hit above the root.
        return object.ParentObject() && Walk(search, *object.ParentObject(), take);
    }
    for (const Ptr<GameObject>& child : object.ChildObjects()) {
        // Tests only children, so an inactive origin is still searched. A child switched off hides
        // its whole subtree.
        if ((search.includeInactive || child->ActiveSelf()) && Walk(search, *child, take)) {
            return true;
        }
    }
    return false;
}

template <class Take>
void Run(const Search& search, Take take) {
    if (search.origin) {
        Walk(search, *search.origin, take);
        return;
    }
    for (const Ref<GameObject>& root : Scenes::AllRoots()) {
        if ((search.includeInactive || root->ActiveSelf()) && Walk(search, *root, take)) {
            return;
        }
    }
}

} // namespace

Search::Hit Search::First() const {
    Hit first{};
    Run(*this, [&](Hit hit) {
        first = hit;
        return true;
    });
    return first;
}

std::vector<Search::Hit> Search::All() const {
    std::vector<Hit> hits;
    Run(*this, [&](Hit hit) {
        hits.push_back(hit);
        return false;
    });
    return hits;
}

} // namespace velmora::detail

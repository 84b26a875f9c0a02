#pragma once

#include "engine/scene/Transform.h"

// What the collections of view controllers ask of their items.

namespace velmora {

class IViewControllerCollectionElement : public Interface {
public:
    /// Makes and shows the item's view.
    virtual void Present() = 0;
    virtual void Refresh() = 0;
    virtual void Dismiss() = 0;
};

/// An item whose controller may be presented again for another index of the same pool.
class IPooledViewControllerCollectionElement : public IViewControllerCollectionElement {
public:
    int Index = 0;
    std::string PoolKey;
};

class IScrollableViewControllerCollectionElement : public IPooledViewControllerCollectionElement {
public:
    /// The placeholder under which the view goes.
    Ref<Transform> ParentContainer;
};

/// An item, or its view, that wants to know when its collection is cleared.
class IDisposable : public Interface {
public:
    virtual void Dispose() = 0;
};

} // namespace velmora

#pragma once

#include "engine/scene/GameObject.h"
#include "ui/collections/CollectionElements.h"

// A screen keeps a list's data and is its collection's delegate; the collection keeps a controller for each item.

namespace velmora {

class LayoutElement;

/// A row's size hints.
struct LayoutElementConfig {
    static constexpr float kDisableParameter = -1;

    bool Equals(const LayoutElement& other) const;
    void Configure(LayoutElement& element) const;

    float minWidth = kDisableParameter;
    float minHeight = kDisableParameter;
    float preferredWidth = kDisableParameter;
    float preferredHeight = kDisableParameter;
    float flexibleWidth = kDisableParameter;
    float flexibleHeight = kDisableParameter;
};

template <class T>
class IViewControllerCollectionDelegate : public Interface {
public:
    /// The number of items.
    virtual int PoolCount() const = 0;
    virtual Ptr<T> MakeViewController(int index) = 0;
};

template <class T>
class IPooledViewControllerCollectionDelegate : public IViewControllerCollectionDelegate<T> {
public:
    /// Items with one key can use each other's controllers.
    virtual std::string GetViewControllerPoolKey(int index) const = 0;
};

template <class T>
class IScrollableViewControllerCollectionDelegate : public IPooledViewControllerCollectionDelegate<T> {
public:
    virtual LayoutElementConfig GetViewLayoutConfig(int index) const = 0;
};

class IScrollableViewControllerCollectionCallbackSubscriber : public Interface {
public:
    virtual void OnLayoutComplete() = 0;
};

} // namespace velmora

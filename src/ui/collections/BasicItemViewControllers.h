#pragma once

#include "core/pools/ObjectPool.h"
#include "services/assets/PrefabLoader.h"
#include "ui/collections/CollectionElements.h"

// The ready-made items of a list. Each makes a cell from a template whose root has the feature's view T, fills it
// through a callback, and returns it to the object pool, which keeps up to `poolLimit` cells of that template.

namespace velmora {

namespace detail {

template <class T, class Element>
class ItemViewController : public Object, public Element, public IDisposable {
public:
    /// Gets the cell's view and the item's index.
    using ConfigHandler = Action<Ref<T>, int>;

    void Present() override {
        if (const Ref<GameObject> cell = PrefabLoader::InstantiateOnObject(Container(), _prefabName)) {
            _cell = cell;
            _poolName = PrefabLoader::PortraitMapping(_prefabName);
            _view = cell->GetComponent<T>();
            Refresh();
        }
    }

    void Refresh() override { _configHandler.InvokeIfSet(_view, ItemIndex()); }

    void Dismiss() override {
        if (const Ref<GameObject> cell = std::exchange(_cell, nullptr)) {
            ObjectPoolFactory::GetObjectPool()->PoolOrDestroy(cell, _poolName, _poolLimit);
        }
    }

    void Dispose() override {
        if (const Ref<IDisposable> view = _view.template As<IDisposable>()) {
            view->Dispose();
        }
    }

protected:
    ItemViewController(std::string prefabName, int poolLimit, ConfigHandler configHandler)
        : _prefabName(std::move(prefabName)), _poolLimit(poolLimit), _configHandler(std::move(configHandler)) {}

    virtual Ref<GameObject> Container() const = 0;
    virtual int ItemIndex() const = 0;

private:
    std::string _prefabName;
    int _poolLimit;
    ConfigHandler _configHandler;
    Ref<GameObject> _cell;
    /// The variant that the cell was made from, which is what the loader looks for in the pool.
    std::string _poolName;
    Ref<T> _view;
};

} // namespace detail

template <class T>
class BasicItemViewController final : public detail::ItemViewController<T, IViewControllerCollectionElement> {
public:
    BasicItemViewController(std::string prefabName, Ref<GameObject> parentContainer, int poolLimit, int index,
                            Action<Ref<T>, int> configHandler = {})
        : BasicItemViewController::ItemViewController(std::move(prefabName), poolLimit, std::move(configHandler)),
          _parentContainer(std::move(parentContainer)),
          _index(index) {}

    /// Only the pooled kinds pass a disposal on to their views.
    void Dispose() override {}

private:
    Ref<GameObject> Container() const override { return _parentContainer; }
    int ItemIndex() const override { return _index; }

    Ref<GameObject> _parentContainer;
    int _index;
};

template <class T>
class BasicPooledItemViewController final
    : public detail::ItemViewController<T, IPooledViewControllerCollectionElement> {
public:
    BasicPooledItemViewController(std::string prefabName, Ref<GameObject> parentContainer, int poolLimit,
                                  Action<Ref<T>, int> configHandler = {})
        : BasicPooledItemViewController::ItemViewController(std::move(prefabName), poolLimit, std::move(configHandler)),
          _parentContainer(std::move(parentContainer)) {}

private:
    Ref<GameObject> Container() const override { return _parentContainer; }
    int ItemIndex() const override { return this->Index; }

    Ref<GameObject> _parentContainer;
};

template <class T>
class BasicScrollableItemViewController final
    : public detail::ItemViewController<T, IScrollableViewControllerCollectionElement> {
public:
    BasicScrollableItemViewController(std::string prefabName, int poolLimit, Action<Ref<T>, int> configHandler = {})
        : BasicScrollableItemViewController::ItemViewController(std::move(prefabName), poolLimit,
                                                                std::move(configHandler)) {}

private:
    Ref<GameObject> Container() const override { return this->ParentContainer->GetGameObject(); }
    int ItemIndex() const override { return this->Index; }
};

} // namespace velmora

/*
 * Keeps one controller per item, index for index, and brings the list in line with the delegate's
 * PoolCount on each Refresh. One collection makes a controller for each added item; the other
 * draws on a pool, where a controller can serve another item whose key is the same. In both,
 * controllers that stay are refreshed in place, and new ones are presented once they have been
 * made or fetched.
 */
#pragma once

#include "ui/collections/CollectionContracts.h"

namespace velmora {

// Dismisses first, then disposes of the controller only if it implements IDisposable.
template <class T>
void DismissAndDispose(const Ptr<T>& controller) {
    controller->Dismiss();
    if (const Ptr<IDisposable> disposable = controller.template As<IDisposable>()) {
        disposable->Dispose();
    }
}

/// The controllers of a list's items, in order.
template <class T>
class ViewControllerList {
public:
    int Count() const { return static_cast<int>(_viewControllers.size()); }
    auto begin() const { return _viewControllers.begin(); }
    auto end() const { return _viewControllers.end(); }

    Ptr<T> operator[](int index) const {
        if (index < 0 || index >= Count()) {
            Log::Error("Attempting to access an invalid ViewController index in the ViewControllerCollection.");
            return nullptr;
        }
        return _viewControllers[index];
    }

    void Clear() {
        // The member is emptied before the first Dismiss, so code that runs during the loop finds
        // an empty list and can't disturb the iteration.
        for (const Ptr<T>& controller : std::exchange(_viewControllers, {})) {
            DismissAndDispose(controller);
        }
    }

protected:
    std::vector<Ptr<T>> _viewControllers;
};

/// Makes a controller for each new item, and throws surplus ones away.
template <class T>
class ViewControllerCollection : public ViewControllerList<T> {
public:
    explicit ViewControllerCollection(Ref<IViewControllerCollectionDelegate<T>> delegate) : _delegate(delegate) {}

    void Refresh() {
        std::vector<Ptr<T>>& list = this->_viewControllers;
        const int count = _delegate->PoolCount();
        // Runs from the back so that pop_back removes exactly item i: with 5 controllers and a
        // count of 3, items 4 and 3 go, then 2, 1 and 0 are refreshed.
        for (int i = this->Count() - 1; i >= 0; --i) {
            if (i < count) {
                list[i]->Refresh();
            } else {
                list[i]->Dismiss();
                list.pop_back();
            }
        }
        while (this->Count() < count) {
            const Ptr<T> controller = _delegate->MakeViewController(this->Count());
            controller->Present();
            list.push_back(controller);
        }
    }

private:
    Ref<IViewControllerCollectionDelegate<T>> _delegate;
};

/// Dismissed controllers by their keys; the last one in is the first one out.
template <class T>
class ViewControllerPool {
public:
    void DismissAndKeep(const Ptr<T>& controller) {
        controller->Dismiss();
        _stacks[controller->PoolKey].push_back(controller);
    }

    /// Indexed and keyed, but not presented.
    Ptr<T> GetViewController(IPooledViewControllerCollectionDelegate<T>& delegate, int index) {
        const std::string key = delegate.GetViewControllerPoolKey(index);
        std::vector<Ptr<T>>& stack = _stacks[key];
        if (stack.empty()) {
            // A new controller passes through the stack too, so that both cases leave by the same
            // pop below.
            stack.push_back(delegate.MakeViewController(index));
        }
        const Ptr<T> controller = stack.back();
        stack.pop_back();
        // A reused controller still carries the index of its former item, so it is set before the
        // caller presents it.
        controller->Index = index;
        controller->PoolKey = key;
        return controller;
    }

    void Clear() { _stacks.clear(); }

private:
    std::map<std::string, std::vector<Ptr<T>>> _stacks;
};

/// Reuses dismissed controllers for other items with the same key.
template <class T>
class PooledViewControllerCollection : public ViewControllerList<T> {
public:
    explicit PooledViewControllerCollection(Ref<IPooledViewControllerCollectionDelegate<T>> delegate)
        : _delegate(delegate) {}

    void Refresh() {
        std::vector<Ptr<T>>& list = this->_viewControllers;
        const int count = _delegate->PoolCount();
        // Going backwards puts surplus controllers in the pool before lower items look there. With
        // keys a, b, a changing to a, a, item 2 is pooled, item 1 swaps its b for that a, and item
        // 0 is only refreshed.
        for (int i = this->Count() - 1; i >= 0; --i) {
            if (i >= count) {
                _pool.DismissAndKeep(list[i]);
                list.pop_back();
            } else if (list[i]->PoolKey == _delegate->GetViewControllerPoolKey(i)) {
                list[i]->Refresh();
            } else {
                _pool.DismissAndKeep(list[i]);
                list[i] = _pool.GetViewController(*_delegate, i);
                list[i]->Present();
            }
        }
        while (this->Count() < count) {
            list.push_back(_pool.GetViewController(*_delegate, this->Count()));
            list.back()->Present();
        }
    }

    // Hides the base's Clear, which isn't virtual: a call through ViewControllerList would empty
    // the list but leave the pool filled.
    void Clear() {
        ViewControllerList<T>::Clear();
        _pool.Clear();
    }

private:
    Ref<IPooledViewControllerCollectionDelegate<T>> _delegate;
    ViewControllerPool<T> _pool;
};

} // namespace velmora

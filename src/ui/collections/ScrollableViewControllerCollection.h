#pragma once

#include "engine/canvas/RectTransform.h"
#include "ui/collections/ViewControllerCollection.h"

namespace velmora {

class CoroutineHelper;

/// Gives every item of a scrolling list a placeholder for the layout, and decides each frame which need a view: once
/// the frame's layout has placed the placeholders where the list has moved them, so that a row that comes into view is
/// drawn with its content in that frame, however fast the list moves.
class ScrollableCollection : public Object {
public:
    using Subscriber = IScrollableViewControllerCollectionCallbackSubscriber;

    const std::vector<Ref<LayoutElement>>& LayoutElements() const { return _layoutElements; }
    void Subscribe(const Ref<Subscriber>& subscriber) { _subscribers.push_back(subscriber); }
    void Unsubscribe(const Ref<Subscriber>& subscriber);
    void Refresh();
    /// Builds the rows that are in view now and pools the others, as the frame's pass does: for a list moved after
    /// that pass, so that the picture of the frame does not show it empty where it moved to.
    void ShowRowsInView();
    void Clear();
    void Dispose();

protected:
    ScrollableCollection(Ref<RectTransform> layoutContainer, Ref<RectTransform> boundaryRect,
                         std::string containerPrefix);

    virtual int ItemCount() const = 0;
    virtual LayoutElementConfig LayoutOf(int index) const = 0;
    /// These two do nothing when the row already is, or is not, built.
    virtual void BuildRow(int index, const Ref<Transform>& placeholder) = 0;
    virtual void PoolViewController(int index) = 0;
    virtual void RefreshRows() = 0;
    virtual void ClearRows() = 0;

private:
    /// The frame's pass over the placeholders: it runs once the frame's layout has placed them (`Canvas::LaidOut`).
    void HandleUpdate();
    Ref<LayoutElement> MakeLayoutElement(int index) const;
    void OnLayoutPassEnded();

    std::string _containerPrefix;
    Ref<RectTransform> _boundaryRect;
    Ref<RectTransform> _layoutContainer;
    std::vector<Ref<LayoutElement>> _layoutElements;
    std::vector<Ref<Subscriber>> _subscribers;
    /// No row is built while the layout has yet to place the placeholders.
    Ptr<CoroutineHelper> _dirtyLayoutCoroutineHelper;
    bool _isRegistered = false;
};

/// A long list that builds only the rows in view.
template <class T>
class ScrollableViewControllerCollection final : public ScrollableCollection {
public:
    ScrollableViewControllerCollection(Ref<RectTransform> layoutContainer, Ref<RectTransform> boundaryRect,
                                       Ref<IScrollableViewControllerCollectionDelegate<T>> delegate,
                                       std::string containerPrefix = {})
        : ScrollableCollection(layoutContainer, boundaryRect, std::move(containerPrefix)), _delegate(delegate) {}

    /// By their items' indexes.
    const std::map<int, Ptr<T>>& VisibleViewControllers() const { return _visibleViewControllers; }

private:
    int ItemCount() const override { return _delegate->PoolCount(); }
    LayoutElementConfig LayoutOf(int index) const override { return _delegate->GetViewLayoutConfig(index); }

    void BuildRow(int index, const Ref<Transform>& placeholder) override {
        if (!_visibleViewControllers.contains(index)) {
            const Ptr<T> controller = _pool.GetViewController(*_delegate, index);
            _visibleViewControllers[index] = controller;
            controller->ParentContainer = placeholder;
            controller->Present();
        }
    }

    void PoolViewController(int index) override {
        if (const auto row = _visibleViewControllers.extract(index)) {
            _pool.DismissAndKeep(row.mapped());
        }
    }

    void RefreshRows() override {
        for (const auto& [index, controller] : std::map(_visibleViewControllers)) {
            controller->PoolKey == _delegate->GetViewControllerPoolKey(index) ? controller->Refresh()
                                                                              : PoolViewController(index);
        }
    }

    void ClearRows() override {
        for (const auto& [index, controller] : std::exchange(_visibleViewControllers, {})) {
            DismissAndDispose(controller);
        }
        _pool.Clear();
    }

    Ref<IScrollableViewControllerCollectionDelegate<T>> _delegate;
    std::map<int, Ptr<T>> _visibleViewControllers;
    ViewControllerPool<T> _pool;
};

} // namespace velmora

#pragma once

#include "engine/canvas/RectTransform.h"
#include "ui/collections/ViewControllerCollection.h"

#include <optional>

namespace velmora {

class CoroutineHelper;
class ScrollRect;

/// Gives every item of a scrolling list a placeholder for the layout, and decides each frame which need a view: once
/// the frame's layout has placed the placeholders where the list has moved them, so that a row that comes into view is
/// drawn with its content in that frame, however fast the list moves. While rows come, go or change their size, the
/// first row in view stays where the reader sees it, or, in a list that follows its end, the end stays in view.
class ScrollableCollection : public Object {
public:
    using Subscriber = IScrollableViewControllerCollectionCallbackSubscriber;

    const std::vector<Ref<LayoutElement>>& LayoutElements() const { return _layoutElements; }
    void Subscribe(const Ref<Subscriber>& subscriber) { _subscribers.push_back(subscriber); }
    void Unsubscribe(const Ref<Subscriber>& subscriber);
    void Refresh();
    /// The list follows its end, as a chat follows its newest lines: while it follows, rows that come or change their
    /// size keep the end in view. A reader's scroll ends following; it starts again where a scroll leaves the list at
    /// rest within `distance` of its end, in the rows' units.
    void FollowEnd(float distance);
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
    /// Where the list stays while the layout moves its rows: its end, or a row's leading edge where it lies within
    /// the column, along the scrolling axis.
    struct Place {
        bool atEnd = false;
        int index = -1;
        float lead = 0;
        /// The scroll's placements when the place was taken: a caller's since then wins.
        int placements = 0;
    };

    /// The frame's pass over the placeholders: it runs once the frame's layout has placed them (`Canvas::LaidOut`).
    void HandleUpdate();
    Ref<LayoutElement> MakeLayoutElement(int index) const;
    void OnLayoutPassEnded();
    /// The scroll view that moves the placeholders' column; none for a list that nothing scrolls.
    Ref<ScrollRect> Scroll();
    Rect PlaceholderRect(int index) const;
    float LeadWithinColumn(int index, int axis) const;
    /// Before the placeholders change: whether the list follows its end now, and where it stands.
    void TakePlace();
    /// Once the layout has placed the placeholders anew, moves the list back to its place: whether it did.
    bool KeepPlace();
    float DistanceFromEnd(int axis) const;

    std::string _containerPrefix;
    Ref<RectTransform> _boundaryRect;
    Ref<RectTransform> _layoutContainer;
    std::vector<Ref<LayoutElement>> _layoutElements;
    std::vector<Ref<Subscriber>> _subscribers;
    /// No row is built while the layout has yet to place the placeholders.
    Ptr<CoroutineHelper> _dirtyLayoutCoroutineHelper;
    bool _isRegistered = false;
    Ref<ScrollRect> _scroll;
    bool _scrollSought = false;
    std::optional<float> _followDistance;
    bool _following = false;
    /// Where the list last left the column; none while the reader scrolls it.
    std::optional<Vec2> _placedAt;
    /// Taken by a change of the placeholders, kept once the layout has placed them.
    std::optional<Place> _place;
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

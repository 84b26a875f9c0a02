#include "ui/collections/ScrollableViewControllerCollection.h"

#include "core/extensions/GameObjectExtensions.h"
#include "core/extensions/RectTransformExtensions.h"
#include "core/routines/CoroutineHelper.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/layout/Layout.h"
#include "engine/canvas/layout/LayoutElement.h"
#include "ui/collections/StickyLayoutGroup.h"

namespace velmora {

namespace {

/// A placeholder's rectangle in the world, as `GetWorldRect` gives it, from its column's matrix. A placeholder that is
/// only moved within its column has the column's matrix moved by its position as its own, and that is worked out here
/// as the transform works it out, so that the result is the same to the bit; working out each of a thousand
/// placeholders' own anew, every frame that the list scrolls, was most of the list's pass over them. Any other goes
/// the transform's way.
Rect PlaceholderWorldRect(RectTransform& placeholder, const Transform& column, const Mat4& columnToWorld) {
    const GameObject* parent = placeholder.GetGameObject()->ParentObject();
    const bool movedOnly = parent && parent->GetTransform() == &column &&
                           placeholder.LocalRotation() == Quat(1, 0, 0, 0) && placeholder.LocalScale() == Vec3(1);
    if (!movedOnly) {
        return GetWorldRect(&placeholder);
    }
    Mat4 toWorld = columnToWorld;
    toWorld[3] = columnToWorld * Vec4(placeholder.LocalPosition(), 1);
    const Rect& rect = placeholder.GetRect();
    const Vec3 bottomLeft = toWorld * Vec4(rect.x, rect.y, 0, 1);
    const Vec3 topRight = toWorld * Vec4(rect.XMax(), rect.YMax(), 0, 1);
    return Rect::FromMinMax(Vec2(bottomLeft), Vec2(topRight));
}

} // namespace

bool LayoutElementConfig::Equals(const LayoutElement& other) const {
    return Approximately(minWidth, other.MinWidth()) && Approximately(minHeight, other.MinHeight()) &&
           Approximately(preferredWidth, other.PreferredWidth()) &&
           Approximately(preferredHeight, other.PreferredHeight()) &&
           Approximately(flexibleWidth, other.FlexibleWidth()) && Approximately(flexibleHeight, other.FlexibleHeight());
}

void LayoutElementConfig::Configure(LayoutElement& element) const {
    element.SetMinWidth(minWidth);
    element.SetMinHeight(minHeight);
    element.SetPreferredWidth(preferredWidth);
    element.SetPreferredHeight(preferredHeight);
    element.SetFlexibleWidth(flexibleWidth);
    element.SetFlexibleHeight(flexibleHeight);
}

ScrollableCollection::ScrollableCollection(Ref<RectTransform> layoutContainer, Ref<RectTransform> boundaryRect,
                                           std::string containerPrefix)
    : _containerPrefix(std::move(containerPrefix)), _boundaryRect(boundaryRect), _layoutContainer(layoutContainer) {}

void ScrollableCollection::Unsubscribe(const Ref<Subscriber>& subscriber) {
    if (const auto found = std::ranges::find(_subscribers, subscriber); found != _subscribers.end()) {
        _subscribers.erase(found);
    }
}

void ScrollableCollection::Refresh() {
    if (!std::exchange(_isRegistered, true)) {
        Canvas::LaidOut() += Bind(this, &ScrollableCollection::HandleUpdate);
    }
    const int count = std::max(ItemCount(), 0);
    bool dirty = std::ssize(_layoutElements) != count;
    for (int i = static_cast<int>(_layoutElements.size()) - 1; i >= 0; --i) {
        if (i >= count) {
            PoolViewController(i);
            Destroy(_layoutElements[i]->GetGameObject());
            _layoutElements.pop_back();
        } else if (const LayoutElementConfig config = LayoutOf(i); !config.Equals(*_layoutElements[i])) {
            config.Configure(*_layoutElements[i]);
            dirty = true;
        }
    }
    RefreshRows();
    while (std::ssize(_layoutElements) < count) {
        _layoutElements.push_back(MakeLayoutElement(static_cast<int>(_layoutElements.size())));
    }
    if (dirty) {
        _dirtyLayoutCoroutineHelper = CoroutineHelper::WaitOneFrame(Bind(this, [this] { OnLayoutPassEnded(); }));
    }
}

Ref<LayoutElement> ScrollableCollection::MakeLayoutElement(int index) const {
    const Ref<GameObject> placeholder =
        GameObject::Create<RectTransform>(Format("{0}Container_{1}", _containerPrefix, index + 1), _layoutContainer);
    const Ref<LayoutElement> element = placeholder->AddComponent<LayoutElement>();
    LayoutOf(index).Configure(*element);
    return element;
}

void ScrollableCollection::OnLayoutPassEnded() {
    const Ptr<ScrollableCollection> self = this;
    for (const Ref<Subscriber>& subscriber : std::vector(_subscribers)) {
        if (subscriber) {
            subscriber->OnLayoutComplete();
        }
    }
    _dirtyLayoutCoroutineHelper = nullptr;
}

void ScrollableCollection::HandleUpdate() {
    if (!_boundaryRect) {
        Log::Error("ScrollableViewControllerCollection not properly disposed");
        Dispose();
        return;
    }
    if (_dirtyLayoutCoroutineHelper) {
        return;
    }
    const Rect boundary = GetWorldRect(_boundaryRect);
    // A sticky row stays in view however far the list moves. Its group pins it as it sees the list move, which may be a
    // frame after the list moved; until then its placeholder may lie out of view, and it would be left empty.
    const Ref<StickyHorizontalOrVerticalLayoutGroup> column =
        _layoutContainer ? _layoutContainer->GetComponent<StickyHorizontalOrVerticalLayoutGroup>() : nullptr;
    const std::vector<RectTransform*> sticky = column ? column->StickyChildren() : std::vector<RectTransform*>();
    const Mat4 columnToWorld = _layoutContainer ? _layoutContainer->LocalToWorld() : Mat4(1);
    for (int i = 0; i < std::ssize(_layoutElements); ++i) {
        RectTransform& placeholder = RectTransform::Of(*_layoutElements[i]);
        const bool pinned = std::ranges::find(sticky, &placeholder) != sticky.end();
        const bool inView =
            pinned || (_layoutContainer ? PlaceholderWorldRect(placeholder, *_layoutContainer, columnToWorld)
                                        : GetWorldRect(&placeholder))
                          .Overlaps(boundary);
        inView ? BuildRow(i, &placeholder) : PoolViewController(i);
    }
}

void ScrollableCollection::ShowRowsInView() {
    HandleUpdate();
    // The rows just built take their size before the picture is drawn.
    Layout::Flush();
}

void ScrollableCollection::Clear() {
    ClearRows();
    for (const Ref<LayoutElement>& element : std::exchange(_layoutElements, {})) {
        if (element) {
            Destroy(element->GetGameObject());
        }
    }
}

void ScrollableCollection::Dispose() {
    if (std::exchange(_isRegistered, false)) {
        Canvas::LaidOut() -= Bind(this, &ScrollableCollection::HandleUpdate);
    }
    if (const Ptr<CoroutineHelper> pass = std::exchange(_dirtyLayoutCoroutineHelper, nullptr)) {
        pass->Stop();
    }
    _subscribers.clear();
    Clear();
}

} // namespace velmora

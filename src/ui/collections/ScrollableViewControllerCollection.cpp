#include "ui/collections/ScrollableViewControllerCollection.h"

#include "core/extensions/GameObjectExtensions.h"
#include "core/extensions/RectTransformExtensions.h"
#include "core/routines/CoroutineHelper.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectUtility.h"
#include "engine/canvas/layout/Layout.h"
#include "engine/canvas/layout/LayoutElement.h"
#include "engine/canvas/widgets/ScrollRect.h"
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

/// A hand on the list, or the glide or spring that it left.
bool ReaderScrolls(const ScrollRect& scroll) {
    return scroll.IsDragging() || scroll.Velocity() != Vec2(0);
}

/// The edge of a rectangle at which a list's rows begin: the top of a column, the left of a row.
float LeadingEdge(const Rect& rect, int axis) {
    return axis == kVertical ? rect.YMax() : rect.x;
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
    // Where the reader stood before the first change that the layout has yet to place.
    const bool placeTaken = _place.has_value();
    if (!placeTaken) {
        TakePlace();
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
    } else if (!placeTaken) {
        _place.reset();
    }
}

void ScrollableCollection::FollowEnd(float distance) {
    _followDistance = distance;
    _following = true;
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
    // A list that kept its place has its placeholders where the layout put them, and shows its rows there in this
    // frame: one that changes every frame, as a chat in a burst, would otherwise stand empty.
    if (!KeepPlace() && _dirtyLayoutCoroutineHelper) {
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

Ref<ScrollRect> ScrollableCollection::Scroll() {
    if (!std::exchange(_scrollSought, true) && _layoutContainer) {
        const Ref<ScrollRect> scroll = _layoutContainer->GetComponentInParent<ScrollRect>();
        _scroll = scroll && scroll->Content() == _layoutContainer ? scroll : nullptr;
    }
    return _scroll;
}

Rect ScrollableCollection::PlaceholderRect(int index) const {
    RectTransform& placeholder = RectTransform::Of(*_layoutElements[index]);
    return _layoutContainer ? PlaceholderWorldRect(placeholder, *_layoutContainer, _layoutContainer->LocalToWorld())
                            : GetWorldRect(&placeholder);
}

float ScrollableCollection::LeadWithinColumn(int index, int axis) const {
    return LeadingEdge(RectUtility::BoundsIn(RectTransform::Of(*_layoutElements[index]), *_layoutContainer), axis);
}

// While the reader scrolls the list does not follow; once they have let it rest, it follows again if they left it near
// its end. A row's place is kept within the column, so that a drag or a glide meanwhile moves the list from there.
void ScrollableCollection::TakePlace() {
    const Ref<ScrollRect> scroll = Scroll();
    if (!scroll || !_boundaryRect || !_layoutContainer) {
        return;
    }
    const int axis = scroll->Vertical() ? kVertical : kHorizontal;
    if (_followDistance) {
        if (ReaderScrolls(*scroll)) {
            _following = false;
            _placedAt.reset();
        } else if (_placedAt != _layoutContainer->AnchoredPosition()) {
            _following = DistanceFromEnd(axis) < *_followDistance;
        }
    }
    Place place{.atEnd = _following, .placements = scroll->Placements()};
    if (!place.atEnd) {
        // A sticky row is pinned to the view, wherever the others are.
        const Ref<StickyHorizontalOrVerticalLayoutGroup> column =
            _layoutContainer->GetComponent<StickyHorizontalOrVerticalLayoutGroup>();
        const std::vector<RectTransform*> sticky = column ? column->StickyChildren() : std::vector<RectTransform*>();
        const Rect boundary = GetWorldRect(_boundaryRect);
        for (int i = 0; i < std::ssize(_layoutElements) && place.index < 0; ++i) {
            if (std::ranges::find(sticky, &RectTransform::Of(*_layoutElements[i])) == sticky.end() &&
                PlaceholderRect(i).Overlaps(boundary)) {
                place.index = i;
                place.lead = LeadWithinColumn(i, axis);
            }
        }
        if (place.index < 0) {
            return;
        }
    }
    _place = place;
}

bool ScrollableCollection::KeepPlace() {
    const std::optional<Place> place = std::exchange(_place, std::nullopt);
    const Ref<ScrollRect> scroll = Scroll();
    if (!place || !scroll || !_boundaryRect || !_layoutContainer) {
        return false;
    }
    if (scroll->Placements() != place->placements) {
        _placedAt.reset();
        return false;
    }
    // The placeholders as the layout places them now, whatever changed them since the frame's layout.
    Layout::Flush();
    const int axis = scroll->Vertical() ? kVertical : kHorizontal;
    if (place->atEnd) {
        axis == kVertical ? scroll->SetVerticalNormalizedPosition(0) : scroll->SetHorizontalNormalizedPosition(1);
    } else if (place->index < std::ssize(_layoutElements) && _layoutElements[place->index]) {
        Vec2 by(0);
        by[axis] = (place->lead - LeadWithinColumn(place->index, axis)) * _layoutContainer->LocalScale()[axis];
        scroll->ShiftContent(by);
    }
    if (!ReaderScrolls(*scroll)) {
        _placedAt = _layoutContainer->AnchoredPosition();
    }
    return true;
}

// How far the content reaches past the view's end, in the rows' units: the bottom of a column, the right of a row.
float ScrollableCollection::DistanceFromEnd(int axis) const {
    if (!_layoutContainer || !_boundaryRect) {
        return 0;
    }
    const Rect content = GetWorldRect(_layoutContainer);
    const Rect boundary = GetWorldRect(_boundaryRect);
    const float beyond = axis == kVertical ? boundary.y - content.y : content.XMax() - boundary.XMax();
    const float scale = _layoutContainer->LossyScale()[axis];
    return scale != 0 ? beyond / scale : 0;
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

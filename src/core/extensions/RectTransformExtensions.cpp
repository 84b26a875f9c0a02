/*
 * Relates UI rectangles to each other and moves them between local, world and screen space. World
 * rectangles come from two opposite corners. The screen functions share one projection helper that
 * yields zeros when the rectangle or camera is absent, so most of them need no check of their own.
 * Layout bounds are worked out separately, by summing local positions up the parent chain.
 */
#include "core/extensions/RectTransformExtensions.h"

#include "core/extensions/ListExtensions.h"
#include "engine/canvas/RectUtility.h"
#include "engine/graphics/Camera.h"

namespace velmora {

namespace {

// Positions in the array that WorldCorners returns, and so in ScreenCorners too, which keeps its
// order.
constexpr size_t kBottomLeft = 0;
constexpr size_t kTopRight = 2;

/// In the order of Anchor.
constexpr std::array<Vec2, 9> kAnchorPoints{
    {{0.5f, 0.5f}, {0, 1}, {0.5f, 1}, {1, 1}, {0, 0.5f}, {1, 0.5f}, {0, 0}, {0.5f, 0}, {1, 0}}};
/// In the order of Direction.
constexpr std::array<Vec2, 4> kDirections{{{0, -1}, {0, 1}, {-1, 0}, {1, 0}}};

// Leaves the four corners at zero when either argument is absent. GetScreenRect, ScreenRectMin and
// ScreenRectMax rely on this for their zero answers.
std::array<Vec2, 4> ScreenCorners(const Ref<RectTransform>& rect, const Ref<Camera>& camera) {
    std::array<Vec2, 4> corners{};
    if (rect && camera) {
        std::ranges::transform(rect->WorldCorners(), corners.begin(),
                               [&](Vec3 corner) { return RectUtility::WorldToScreenPoint(camera.Get(), corner); });
    }
    return corners;
}

} // namespace

bool IsChildOverlapping(const Ref<RectTransform>& rect, const Ref<RectTransform>& child) {
    if (!rect || !child) {
        return false;
    }
    // A child's rectangle is relative to the child itself, so its local position is added to bring
    // it into the space of `rect`. This holds only for a direct child.
    const Vec2 offset(child->LocalPosition());
    return rect->GetRect().Overlaps(Rect::FromMinMax(child->GetRect().Min() + offset, child->GetRect().Max() + offset));
}

CollisionResult TestWorldCollision(const Ref<RectTransform>& rectTransform, const Ref<RectTransform>& otherTransform,
                                   Vec2& delta) {
    if (!rectTransform || !otherTransform) {
        return CollisionResult::None;
    }
    return TestCollision(GetWorldRect(rectTransform), GetWorldRect(otherTransform), delta);
}

Vec2 GetAdjacentPositionInDirection(const Ref<RectTransform>& rectTransform, const Ref<RectTransform>& otherTransform,
                                    Direction direction) {
    if (!rectTransform || !otherTransform) {
        return Vec2(0);
    }
    // Half of both sizes added together, kept on one axis by the direction: widths of 100 and 40
    // with Right give (70, 0).
    return GetValueOrDefault(kDirections, static_cast<int>(direction)) *
           (rectTransform->RectSize() + otherTransform->RectSize()) / 2.f;
}

Ref<RectTransform> FirstChild(const Ref<RectTransform>& rect) {
    return rect && rect->ChildCount() > 0 ? rect->GetChild(0).As<RectTransform>() : nullptr;
}

Ref<RectTransform> LastChild(const Ref<RectTransform>& rect) {
    return rect && rect->ChildCount() > 0 ? rect->GetChild(rect->ChildCount() - 1).As<RectTransform>() : nullptr;
}

void SetAnchor(const Ref<RectTransform>& rect, Anchor anchor, bool setPivot) {
    if (!rect) {
        return;
    }
    // A value outside the nine anchors makes `at` throw instead of reading past the table.
    const Vec2 point = kAnchorPoints.at(static_cast<size_t>(anchor));
    rect->SetAnchors(point, point);
    if (setPivot) {
        rect->SetPivot(anchor == Anchor::TopCenter ? Vec2(0.5f) : point);
    }
}

Rect GetWorldRect(const Ref<RectTransform>& rectTransform) {
    if (!rectTransform) {
        return {};
    }
    const std::array<Vec3, 4> corners = rectTransform->WorldCorners();
    return Rect::FromMinMax(Vec2(corners[kBottomLeft]), Vec2(corners[kTopRight]));
}

Rect GetScreenRect(const Ref<RectTransform>& rectTransform, const Ref<Camera>& canvasCamera) {
    const std::array<Vec2, 4> corners = ScreenCorners(rectTransform, canvasCamera);
    return Rect::FromMinMax(corners[kBottomLeft], corners[kTopRight]);
}

Vec2 GetScreenCenter(const Ref<RectTransform>& rect, const Ref<Camera>& canvasCamera) {
    // Without this check an absent rectangle would have the world origin projected, which need not
    // land on screen zero.
    if (!rect || !canvasCamera) {
        return Vec2(0);
    }
    return RectUtility::WorldToScreenPoint(canvasCamera.Get(), Vec3(GetWorldRect(rect).Center(), 0));
}

Vec2 ScreenRectMin(const Ref<RectTransform>& rect, const Ref<Camera>& canvasCamera) {
    const auto [a, b, c, d] = ScreenCorners(rect, canvasCamera);
    // Once a rectangle is turned, any of its corners can be the lowest or the leftmost, so no
    // fixed index will do.
    return glm::min(glm::min(a, b), glm::min(c, d));
}

Vec2 ScreenRectMax(const Ref<RectTransform>& rect, const Ref<Camera>& canvasCamera) {
    const auto [a, b, c, d] = ScreenCorners(rect, canvasCamera);
    return glm::max(glm::max(a, b), glm::max(c, d));
}

Rect LaidOutBoundsIn(const Ref<RectTransform>& rect, const Ref<Transform>& space) {
    if (!rect || !space || !rect->IsChildOf(space)) {
        return {};
    }
    Vec2 offset(0);
    // Adds up the positions of `rect` and its ancestors below `space`, but not that of `space`
    // itself. A rectangle at (10, 0) in a panel at (100, 50) gets the offset (110, 50).
    for (Ref<Transform> node = rect; node && node != space; node = node->Parent()) {
        offset += Vec2(node->LocalPosition());
    }
    const Rect& local = rect->GetRect();
    return {local.x + offset.x, local.y + offset.y, local.width, local.height};
}

} // namespace velmora

/*
 * Finds the graphics under a screen point by walking the transforms of canvases. RaycastGraphics
 * picks the canvases that can be touched there, and a CanvasProbe visits each from front to back,
 * adding a result for every node that catches the pointer. The results of one canvas share camera,
 * distance and sorting, so a caller that sorts them must keep their order.
 */
#include "engine/canvas/events/GraphicRaycaster.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Mask.h"
#include "engine/canvas/RectUtility.h"
#include "engine/graphics/Camera.h"

namespace velmora {

namespace {

bool IsDrawnOverSiblings(const Transform& child) {
    const auto* rect = dynamic_cast<const RectTransform*>(&child);
    return rect && rect->DrawnOverSiblings();
}

/// Walks one canvas in the reverse of its drawing order.
class CanvasProbe {
public:
    CanvasProbe(const Canvas& canvas, Vec2 screenPoint, std::vector<RaycastResult>& results)
        : _camera(canvas.EventCamera()), _results(results) {
        const RectTransform& rect = canvas.GetRectTransform();
        _hit.camera = _camera;
        _hit.screenPosition = screenPoint;
        _hit.worldNormal = -rect.Forward();
        // One distance serves the whole canvas: the z of its origin in the camera's view, or its
        // world z when there is no camera.
        _hit.distance = ((_camera ? _camera->ViewMatrix() : Mat4(1)) * Vec4(rect.Position(), 1)).z;
        _hit.sortingLayer = canvas.GetSortingLayer();
        _hit.sortingOrder = canvas.SortingOrder();
    }

    void Visit(const Transform& node) {
        // A mask that misses the point hides its whole subtree, so the walk leaves before the
        // children.
        if (IsMaskedOut(node)) {
            return;
        }
        // The painter draws the children marked to be drawn over their siblings after the others, so they come first.
        for (const bool over : {true, false}) {
            // Later siblings are painted over earlier ones, so the last child is visited first.
            for (int i = node.ChildCount() - 1; i >= 0; --i) {
                const Transform& child = *node.GetChild(i);
                // A child that does not share this canvas is left out along with its subtree.
                if (IsDrawnOverSiblings(child) == over && Canvas::SharesParentCanvas(child)) {
                    Visit(child);
                }
            }
        }
        // The node follows its children because they are painted over it.
        if (Catches(node) && CanvasGroup::AllowsRaycasts(node)) {
            Record(dynamic_cast<const RectTransform&>(node));
        }
    }

private:
    std::optional<Vec2> PointIn(const CanvasComponent& component) const {
        return RectUtility::ScreenToLocalPoint(component.GetRectTransform(), _hit.screenPosition, _camera);
    }

    bool IsMaskedOut(const Transform& node) const {
        if (const RectMask* clip = FindEnabled<RectMask>(node)) {
            const std::optional<Vec2> point = PointIn(*clip);
            // A point that cannot be found on the mask's plane counts as outside.
            return !point || !clip->VisibleArea().Contains(*point);
        }
        const Mask* mask = FindEnabled<Mask>(node);
        return mask && !RectUtility::ContainsScreenPoint(mask->GetRectTransform(), _hit.screenPosition, _camera);
    }

    bool Catches(const Transform& node) const {
        std::optional<Vec2> point;
        bool catches = false;
        ForEachEnabled<CanvasComponent>(node, [&](const CanvasComponent& component) {
            // Once found, the local point is reused for the node's other components, as they share
            // one rectangle.
            point = point ? point : PointIn(component);
            catches = catches || (point && component.CatchesPointer(*point));
        });
        return catches;
    }

    void Record(const RectTransform& rect) {
        _hit.gameObject = rect.GetGameObject();
        // The zero vector stands in when the line of sight misses the rectangle's plane.
        _hit.worldPosition = RectUtility::ScreenToWorldPoint(rect, _hit.screenPosition, _camera).value_or(Vec3(0));
        _results.push_back(_hit);
    }

    Ref<Camera> _camera;
    RaycastResult _hit;
    std::vector<RaycastResult>& _results;
};

/// What cannot be seen at a point cannot be touched there.
bool IsOnScreenAt(const Canvas& canvas, Vec2 screenPoint) {
    if (canvas.IsOverlay()) {
        return true;
    }
    const Ref<Camera> camera = canvas.EventCamera();
    return camera && camera->IsActiveAndEnabled() && canvas.IsVisibleTo(*camera) &&
           camera->PixelRect().Contains(screenPoint);
}

} // namespace

void RaycastGraphics(Vec2 screenPoint, std::vector<RaycastResult>& results) {
    // Of two canvases that sort alike, the newer is drawn on top.
    std::vector<Renderer*> renderers = Renderer::AllEnabled();
    std::ranges::reverse(renderers);
    for (const Renderer* renderer : renderers) {
        const auto* canvas = dynamic_cast<const Canvas*>(renderer);
        if (canvas && canvas->TakesPointer() && canvas->DrawsItself() && IsOnScreenAt(*canvas, screenPoint)) {
            CanvasProbe(*canvas, screenPoint, results).Visit(canvas->GetRectTransform());
        }
    }
}

} // namespace velmora

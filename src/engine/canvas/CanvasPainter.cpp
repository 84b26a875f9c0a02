#include "engine/canvas/CanvasPainter.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/Mask.h"
#include "engine/canvas/PaintRoles.h"
#include "engine/canvas/RectUtility.h"
#include "engine/canvas/widgets/ScrollRect.h"
#include "engine/graphics/DrawList.h"

#include <glm/gtc/matrix_transform.hpp>

namespace velmora {

namespace {

/// How far a graphic may reach beyond its rectangle, as shadows and overflowing text do, without being skipped.
constexpr Edges kOverhang{64, 64, 64, 64};

/// Spares a long list the meshes and draw calls of the rows that are scrolled out of sight.
bool IsClippedAway(const RectTransform& rect, const RectMask* clip) {
    return clip && !kOverhang.Grow(clip->VisibleArea()).Overlaps(RectUtility::BoundsIn(rect, clip->GetRectTransform()));
}

/// Whether the node is the content that a list scrolls, the child of its viewport or deeper.
bool IsScrolledContent(const Transform& node) {
    for (Ref<Transform> above = node.Parent(); above; above = above->Parent()) {
        PaintRoles scratch;
        if (const ScrollRect* scroll = PaintRoles::Of(*above, scratch).Scroll()) {
            return scroll->Content().Get() == &node;
        }
    }
    return false;
}

/// A long list keeps every row as objects, and walking a thousand rows out of sight each frame cost more than drawing
/// the rows in sight: a row wholly out of sight is passed over with all it holds, whose graphics stay within the
/// overhang of its rectangle as each graphic does of its own.
bool IsRowOutOfSight(const RectTransform* row, const RectMask* clip) {
    return row && IsClippedAway(*row, clip);
}

/// A graphic drawn wholly opaque over the whole picture hides all that the list holds before it: a screen that covers
/// the home leaves the home's own interface, and the room beneath, undrawn. What fades, or is clipped, may let
/// something through.
void CoverIfOpaque(const Graphic& graphic, const PaintState& state, DrawList& list) {
    if (state.alpha < 1 || state.clip) {
        return;
    }
    // Nothing within a rectangle that does not cover the screen does: most graphics go no further, before their
    // pictures' pixels are looked at.
    const RectTransform& rect = graphic.GetRectTransform();
    const Mat4 toWorld = state.distortion * rect.LocalToWorld();
    if (!list.WouldCover(rect.GetRect(), toWorld)) {
        return;
    }
    if (const std::optional<Rect> area = graphic.OpaqueArea()) {
        list.CoverWith(*area, toWorld);
    }
}

PaintState StateUnder(const Ref<Transform>& node) {
    if (!node) {
        return {};
    }
    PaintState state = StateUnder(node->Parent());
    PaintRoles scratch;
    PaintRoles::Of(*node, scratch).Restyle(state);
    return state;
}

void PaintObject(const Transform& node, const PaintRoles& roles, PaintState state, DrawList& list);

void PaintChildren(const Transform& node, const PaintState& state, DrawList& list) {
    const bool rows = state.clip && IsScrolledContent(node);
    const std::vector<Ptr<GameObject>>& children = node.GetGameObject()->ChildObjects();
    bool anyOver = false;
    // A child drawn may change what its parent holds: go by place.
    for (const bool over : {false, true}) {
        for (size_t i = 0; i < children.size(); ++i) {
            const GameObject& object = *children[i];
            const Transform& child = *object.GetTransform();
            const auto* rect = dynamic_cast<const RectTransform*>(&child);
            const bool drawnOver = rect && rect->DrawnOverSiblings();
            anyOver = anyOver || drawnOver;
            if (drawnOver != over || !object.ActiveSelf() || (rows && IsRowOutOfSight(rect, state.clip))) {
                continue;
            }
            PaintRoles scratch;
            const PaintRoles& roles = PaintRoles::Of(child, scratch);
            if (Canvas::DrawsWithParent(roles.OwnCanvas())) {
                PaintObject(child, roles, state, list);
            }
        }
        if (!anyOver) {
            return;
        }
    }
}

void PaintContent(const Transform& node, const PaintRoles& roles, const PaintState& state, DrawList& list) {
    Graphic* graphic = roles.GetGraphic();
    const Mask* mask = graphic ? roles.GetMask() : nullptr;
    if (graphic && state.alpha > 0 && (!mask || mask->ShowsGraphic()) &&
        !IsClippedAway(graphic->GetRectTransform(), state.clip)) {
        CoverIfOpaque(*graphic, state, list);
        graphic->Draw(list, state);
    }
    if (state.alpha > 0) {
        roles.DrawEffects(list, state.alpha);
    }
    if (!mask) {
        PaintChildren(node, state, list);
        return;
    }
    list.BeginMask();
    graphic->Draw(list, {.distortion = state.distortion});
    list.EndMask();
    PaintChildren(node, state, list);
    list.PopMask();
}

void PaintObject(const Transform& node, const PaintRoles& roles, PaintState state, DrawList& list) {
    roles.Restyle(state);
    const RectMask* clip = roles.Clip();
    if (clip) {
        state.clip = clip;
        list.PushClip(clip->VisibleArea(), state.distortion * node.LocalToWorld());
    }
    PaintContent(node, roles, state, list);
    if (clip) {
        list.PopClip();
    }
}

} // namespace

void PaintState::ScaleAround(Vec3 worldPoint, float scale) {
    distortion = glm::translate(glm::scale(glm::translate(distortion, worldPoint), Vec3(scale, scale, 1)), -worldPoint);
}

float DrawnAlpha(const Transform& node) {
    PaintState state = StateUnder(node.Parent());
    PaintRoles scratch;
    PaintRoles::Of(node, scratch).Restyle(state);
    return state.alpha;
}

void PaintCanvas(const Canvas& canvas, DrawList& list) {
    const RectTransform& rect = canvas.GetRectTransform();
    PaintRoles scratch;
    PaintObject(rect, PaintRoles::Of(rect, scratch), StateUnder(rect.Parent()), list);
}

} // namespace velmora

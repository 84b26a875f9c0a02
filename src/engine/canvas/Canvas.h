#pragma once

#include "engine/canvas/RectTransform.h"
#include "engine/core/Signal.h"
#include "engine/graphics/Renderer.h"

namespace velmora {

/// Overlay covers the screen, after all cameras, and its world units are pixels. Camera fills its camera's view, at
/// the plane distance, and is an overlay while it has no camera. World stays where its transform puts it.
NAMED_ENUM(CanvasMode, World, Overlay, Camera);

/// Draws the graphics at and under its object in hierarchy order, as one renderer. A canvas inside another takes the
/// outermost one's mode and camera, and is a part of its parent unless it overrides sorting. Disabling a canvas hides
/// everything under it.
class Canvas : public Renderer {
    DESCRIBED(Canvas, Renderer)

public:
    /// The nearest canvas at or above an object, enabled or not.
    static Ref<Canvas> Of(const Transform& transform);
    /// Whether an object is active and is drawn with its parent, having no canvas that is disabled or sorts itself.
    static bool SharesParentCanvas(const Transform& child);
    /// Whether an active object whose own canvas is `own`, or none, is drawn with its parent.
    static bool DrawsWithParent(const Canvas* own) {
        return !own || (own->IsActiveAndEnabled() && !own->_overrideSorting);
    }
    /// Fits every root canvas, then settles layout. The frame loop does this after the late updates.
    static void ForceUpdateCanvases();
    /// Raised in every frame once the frame loop has laid the canvases out, before they are drawn: whatever moves a
    /// list in the frame has moved it, and its rows lie where they are drawn. A list that builds only the rows in view
    /// builds them here; what its handlers change is laid out before the frame is drawn.
    static Signal<>& LaidOut();
    /// Lifts an object out of the parent that clips it and the siblings that cover it: it becomes the sibling just
    /// after `over`, so that it is drawn and takes the pointer above `over` and under whatever comes after `over`. It
    /// keeps its place on screen and follows its parent while it is away, shows while the parent does, and is destroyed
    /// with it.
    static void Raise(GameObject& object, GameObject& over);
    /// Puts a raised object back among its parent's children, where it was; nothing for one that is not raised.
    static void Lower(GameObject& object);
    static bool IsRaised(const GameObject& object);
    /// The parent that an object belongs under: the one it was raised out of while it is raised, else its own.
    static Ref<Transform> HomeOf(const GameObject& object);

    RectTransform& GetRectTransform() const;
    Ref<Canvas> ParentCanvas() const;
    const Canvas& RootCanvas() const;
    bool IsRootCanvas() const { return !ParentCanvas(); }

    CanvasMode Mode() const { return RootCanvas()._mode; }
    void SetMode(CanvasMode mode);
    Ref<Camera> WorldCamera() const;
    void SetWorldCamera(const Ref<Camera>& camera);
    /// The camera for conversions to and from the screen: none for an overlay, and for a world canvas without a
    /// camera the main one.
    Ref<Camera> EventCamera() const;
    float PlaneDistance() const { return _planeDistance; }
    void SetPlaneDistance(float distance);
    /// Screen pixels to a canvas unit.
    float ScaleFactor() const { return RootCanvas()._scaleFactor; }

    bool OverridesSorting() const { return _overrideSorting; }
    void SetOverridesSorting(bool overrides) { _overrideSorting = overrides; }
    SortingLayer GetSortingLayer() const override;
    int SortingOrder() const override;
    /// Whether this canvas is a renderer of its own, and nothing above hides it.
    bool DrawsItself() const;
    /// Whether the pointer lands on what this canvas draws.
    bool TakesPointer() const { return _takesPointer; }
    void SetTakesPointer(bool takes) { _takesPointer = takes; }

    /// Sizes and places a root canvas that follows the screen or a camera.
    void FitToScreen();

    void Draw(DrawList& list) override;
    bool IsVisibleTo(const Camera& camera) const override;
    bool IsOverlay() const override;
    void CheckContent() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    const Canvas& SortingCanvas() const;

    CanvasMode _mode = CanvasMode::World;
    Ref<Camera> _camera;
    float _planeDistance = 100;
    float _scaleFactor = 1;
    bool _overrideSorting = false;
    bool _takesPointer = true;
    /// The nearest canvas above, as found when the hierarchy was at that revision: every renderer of a canvas asks
    /// for its root several times a frame, and each search walks every component of every ancestor.
    mutable Ref<Canvas> _parentCanvas;
    mutable uint64_t _parentCanvasRevision = 0;
};

} // namespace velmora

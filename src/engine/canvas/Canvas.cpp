/*
 * Fits canvases to the screen or a camera's view, decides which canvas draws and sorts what lies
 * under it, and moves raised objects out of their parents and back. Once a frame, the layout
 * system fits the enabled canvases, flushes layout, lets the LaidOut handlers run and flushes
 * again for their changes. Mode, camera and scale are read from the outermost canvas, but sorting
 * comes from the nearest one that overrides it, or else the outermost. Both searches climb through
 * ParentCanvas, which caches its result until the hierarchy revision changes.
 */
#include "engine/canvas/Canvas.h"

#include "engine/app/Screen.h"
#include "engine/canvas/CanvasPainter.h"
#include "engine/canvas/CanvasScaler.h"
#include "engine/canvas/PaintRoles.h"
#include "engine/canvas/RaisedObject.h"
#include "engine/canvas/layout/Layout.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/HierarchyRevision.h"

namespace velmora {

namespace {

Global<std::vector<Ref<Canvas>>> enabledCanvases;
Global<Signal<>> laidOut;

void Pose(RectTransform& rect, Vec3 position, Quat rotation, float unit) {
    // Divides out the parent's scale so that one canvas unit measures `unit` in the world: a unit
    // of 2 under a parent scaled by 4 gives a local scale of 0.5. Each setter below runs only on a
    // real difference, so a canvas that already fits is left untouched every frame.
    const Vec3 scale = Vec3(unit) / (rect.Parent() ? rect.Parent()->LossyScale() : Vec3(1));
    if (rect.LocalScale() != scale) {
        rect.SetLocalScale(scale);
    }
    if (rect.Rotation() != rotation) {
        rect.SetRotation(rotation);
    }
    if (rect.Position() != position) {
        rect.SetPosition(position);
    }
}

void UpdateCanvases() {
    Canvas::ForceUpdateCanvases();
    if (laidOut->IsEmpty()) {
        return;
    }
    Guarded([] { laidOut->Invoke(); }, "Canvas::LaidOut");
    // Only what the handlers changed waits: the rows that they built, not the lists around them.
    Layout::Flush();
}

} // namespace

FRAME_SYSTEM(Layout, UpdateCanvases);

Ref<Canvas> Canvas::Of(const Transform& transform) {
    return transform.GetComponentInParent<Canvas>();
}

bool Canvas::SharesParentCanvas(const Transform& child) {
    if (!child.GetGameObject()->ActiveSelf()) {
        return false;
    }
    PaintRoles scratch;
    return DrawsWithParent(PaintRoles::Of(child, scratch).OwnCanvas());
}

Signal<>& Canvas::LaidOut() {
    return *laidOut;
}

void Canvas::ForceUpdateCanvases() {
    for (const Ref<Canvas>& canvas : *enabledCanvases) {
        if (canvas) {
            canvas->FitToScreen();
        }
    }
    Layout::Flush();
}

void Canvas::Raise(GameObject& object, GameObject& over) {
    Transform& transform = *object.GetTransform();
    // An object cannot be moved beside something beneath itself, as it would become its own
    // ancestor.
    if (over.GetTransform()->IsChildOf(&transform)) {
        return;
    }
    Ref<RaisedObject> raised = object.GetComponent<RaisedObject>();
    // Raising an object again only moves it: the home and index from the first time stay, so Lower
    // still returns it to its original place.
    if (!raised) {
        const Ref<Transform> home = transform.Parent();
        raised = object.AddComponent<RaisedObject>();
        // The home and the index have to be recorded before SetParent below changes both.
        raised->Leave(home, transform.SiblingIndex());
        if (home) {
            Ref<RaisedObjectsHome> keeper = home->GetComponent<RaisedObjectsHome>();
            keeper = keeper ? keeper : home->GetGameObject()->AddComponent<RaisedObjectsHome>();
            keeper->Add(&object);
        }
    }
    transform.SetParent(over.GetTransform()->Parent(), true);
    transform.SetSiblingIndex(over.GetTransform()->SiblingIndex() + 1);
    raised->Settle();
}

void Canvas::Lower(GameObject& object) {
    const Ref<RaisedObject> raised = object.GetComponent<RaisedObject>();
    if (!raised) {
        return;
    }
    // Copied out first, since the component that holds them is destroyed next.
    const Ref<Transform> home = raised->Home();
    const int index = raised->HomeIndex();
    DestroyImmediate(Ref<Component>(raised));
    // With its home gone, the object stays where it was raised to.
    if (!home) {
        return;
    }
    Transform& transform = *object.GetTransform();
    transform.SetParent(home, true);
    // Siblings may have left in the meantime. The count already includes the returned object, so a
    // home index of 5 among 3 children becomes 2.
    transform.SetSiblingIndex(std::min(index, home->ChildCount() - 1));
    // Back under its parent, it shows and hides with it again.
    if (const Ref<RaisedObjectsHome> keeper = home->GetComponent<RaisedObjectsHome>();
        keeper && keeper->Remove(&object)) {
        object.SetActive(true);
    }
}

bool Canvas::IsRaised(const GameObject& object) {
    return object.GetComponent<RaisedObject>() != nullptr;
}

Ref<Transform> Canvas::HomeOf(const GameObject& object) {
    const Ref<RaisedObject> raised = object.GetComponent<RaisedObject>();
    return raised ? raised->Home() : object.GetTransform()->Parent();
}

RectTransform& Canvas::GetRectTransform() const {
    return RectTransform::Of(*this);
}

Ref<Canvas> Canvas::ParentCanvas() const {
    const uint64_t revision = HierarchyRevision();
    // Any new revision forces a fresh search. A null result is cached as well, so a root canvas
    // does not search again on every call.
    if (_parentCanvasRevision != revision) {
        const Ref<Transform> parent = GetTransform()->Parent();
        _parentCanvas = parent ? Of(*parent) : nullptr;
        _parentCanvasRevision = revision;
    }
    return _parentCanvas;
}

const Canvas& Canvas::RootCanvas() const {
    const Ref<Canvas> parent = ParentCanvas();
    return parent ? parent->RootCanvas() : *this;
}

void Canvas::SetMode(CanvasMode mode) {
    _mode = mode;
    FitToScreen();
}

Ref<Camera> Canvas::WorldCamera() const {
    return RootCanvas()._camera;
}

void Canvas::SetWorldCamera(const Ref<Camera>& camera) {
    // Stored on this canvas even when it is nested, but WorldCamera reads the root's, so it has an
    // effect only while this canvas is a root.
    _camera = camera;
    FitToScreen();
}

Ref<Camera> Canvas::EventCamera() const {
    if (IsOverlay()) {
        return nullptr;
    }
    const Ref<Camera> camera = WorldCamera();
    return camera ? camera : Camera::Main();
}

void Canvas::SetPlaneDistance(float distance) {
    _planeDistance = distance;
    FitToScreen();
}

SortingLayer Canvas::GetSortingLayer() const {
    // The qualified call skips virtual dispatch; a plain one would come back to this override and
    // recurse without end. SortingOrder does the same.
    return SortingCanvas().Renderer::GetSortingLayer();
}

int Canvas::SortingOrder() const {
    return SortingCanvas().Renderer::SortingOrder();
}

bool Canvas::DrawsItself() const {
    // A disabled canvas anywhere up to the root hides this one, even if this one overrides
    // sorting.
    for (const Canvas* canvas = this; canvas; canvas = canvas->ParentCanvas().Get()) {
        if (!canvas->IsActiveAndEnabled()) {
            return false;
        }
    }
    return &SortingCanvas() == this;
}

void Canvas::FitToScreen() {
    if (_mode == CanvasMode::World || !IsActiveAndEnabled() || !IsRootCanvas()) {
        return;
    }
    // Camera mode without a camera leaves this null and so takes the overlay path below, in step
    // with IsOverlay.
    const Camera* camera = _mode == CanvasMode::Camera ? _camera.Get() : nullptr;
    const Vec2 pixels = camera ? camera->PixelRect().Size() : Screen::Size();
    // An empty view keeps the previous fit; going on would make the size zero, and the camera path
    // divides by its height.
    if (pixels.x <= 0 || pixels.y <= 0) {
        return;
    }

    RectTransform& rect = GetRectTransform();
    const CanvasScaler* scaler = FindEnabled<CanvasScaler>(rect);
    _scaleFactor = scaler ? scaler->ScaleFactor(pixels) : 1;
    const Vec2 size = pixels / _scaleFactor;
    // Pose places the pivot, so it has to be the middle of the rect for the canvas to be centred
    // on the view. With 1920 by 1080 pixels and a scale factor of 2, the rect becomes 960 by 540
    // units, and an overlay is posed at (960, 540) with a scale of 2.
    if (rect.RectSize() != size || rect.Pivot() != Vec2(0.5f)) {
        rect.SetPivot(Vec2(0.5f));
        rect.SetSize(size);
    }

    if (!camera) {
        Pose(rect, Vec3(pixels / 2.0f, 0), Quat(), _scaleFactor);
        return;
    }
    const Transform& eye = *camera->GetTransform();
    // Here a unit is the view's height at the plane distance over the rect's height: a view 10
    // high and a rect of 540 units give about 0.0185.
    Pose(rect, eye.Position() + eye.Forward() * _planeDistance, eye.Rotation(),
         camera->ViewSizeAt(_planeDistance).y / size.y);
}

void Canvas::Draw(DrawList& list) {
    // A canvas that sorts with its parent draws nothing here, as it is part of the canvas that it
    // sorts with.
    if (DrawsItself()) {
        PaintCanvas(*this, list);
    }
}

bool Canvas::IsVisibleTo(const Camera& camera) const {
    const Canvas& root = RootCanvas();
    // A camera canvas shows only to its own camera, while a world canvas passes this test for
    // every camera. The root's renderer test then decides for nested canvases too.
    return (root._mode == CanvasMode::World || root._camera.Get() == &camera) && root.Renderer::IsVisibleTo(camera);
}

bool Canvas::IsOverlay() const {
    const Canvas& root = RootCanvas();
    return root._mode == CanvasMode::Overlay || (root._mode == CanvasMode::Camera && !root._camera);
}

void Canvas::CheckContent() {
    GetRectTransform();
}

void Canvas::OnEnable() {
    enabledCanvases->emplace_back(this);
    // Fits at once, so that code running before the next layout pass does not find a stale size.
    FitToScreen();
}

void Canvas::OnDisable() {
    std::erase(*enabledCanvases, Ref(this));
}

const Canvas& Canvas::SortingCanvas() const {
    // The climb stops at the first canvas that overrides sorting, which may be this one, or at the
    // root.
    const Ref<Canvas> parent = _overrideSorting ? nullptr : ParentCanvas();
    return parent ? parent->SortingCanvas() : *this;
}

DESCRIBE(Canvas) {
    OPTIONAL_FIELD(_mode);
    NAMED_FIELD("camera", _camera);
    PROPERTY(PlaneDistance);
    OPTIONAL_FIELD(_overrideSorting);
    OPTIONAL_FIELD(_takesPointer);
}

} // namespace velmora

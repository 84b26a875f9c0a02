#pragma once

#include "engine/canvas/CanvasComponent.h"
#include "engine/canvas/CanvasMesh.h"
#include "engine/canvas/Edges.h"

namespace velmora {

class Canvas;
class DrawList;
class Material;

/// The base of what a canvas draws; an object has at most one. The mesh is built when a picture needs it, and again
/// only after the rectangle changed or SetVerticesDirty was called.
class Graphic : public LayoutComponent {
    DESCRIBED(Graphic, LayoutComponent)

public:
    Color GetColor() const { return _color; }
    void SetColor(Color color) { SetForMesh(_color, color); }
    /// The colour's opacity.
    float Alpha() const { return _color.a; }
    void SetAlpha(float alpha) { SetColor(_color.WithAlpha(alpha)); }
    /// Drawn without its colours.
    bool IsGrey() const { return _grey; }
    void SetGrey(bool grey) { _grey = grey; }

    /// Absent for the standard look.
    const Ptr<Material>& GetMaterial() const { return _material; }
    void SetMaterial(Ptr<Material> material) { _material = std::move(material); }

    /// Whether the pointer lands on it, however transparent it is.
    bool RaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool target) { _raycastTarget = target; }

    void SetVerticesDirty() { _meshDirty = true; }
    /// As SetVerticesDirty, and lets go of the mesh at once: a graphic that is not drawn would otherwise hold the
    /// texture of its last picture until it is drawn again.
    void DropMesh();
    /// The mesh after the modifiers. Edits to it last until it is next built.
    CanvasMesh& GetMesh();
    virtual void Draw(DrawList& list, const PaintState& state);
    /// The area, in its own space, that it fills with wholly opaque pixels when drawn as it is, hiding all behind it;
    /// none when it may leave anything there showing, or cannot tell.
    virtual std::optional<Rect> OpaqueArea() const { return std::nullopt; }
    bool CatchesPointer(Vec2 localPoint) const override;
    /// The rectangle, in its own space, that takes the pointer: its own grown by the touch margin.
    Rect TouchRect() const;
    const Edges& TouchMargin() const { return _touchMargin; }
    void SetTouchMargin(const Edges& margin) { _touchMargin = margin; }

protected:
    /// Fills an empty mesh for the current rectangle, the graphic's colour included.
    virtual void PopulateMesh(CanvasMesh& mesh) = 0;
    void DrawMesh(DrawList& list, const PaintState& state, const CanvasMesh& mesh) const;

    /// Stores a value that the mesh depends on.
    template <class T>
    void SetForMesh(T& field, const T& value) {
        _meshDirty |= field != value;
        field = value;
    }

private:
    Color _color;
    bool _grey = false;
    Ptr<Material> _material;
    bool _raycastTarget = true;
    /// Grows the area that takes the pointer beyond the rectangle.
    Edges _touchMargin;

    CanvasMesh _mesh;
    Rect _meshRect;
    bool _meshDirty = true;
};

/// Changes the mesh of its object's graphic each time that is built. Overrides of the callbacks call these.
class MeshModifier : public CanvasComponent {
    DESCRIBED(MeshModifier, CanvasComponent)

public:
    virtual void ModifyMesh(CanvasMesh& mesh) = 0;

    Ref<Graphic> GetGraphic() const;
    void SetVerticesDirty();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// Takes the pointer over its rectangle and draws nothing.
class TouchArea : public CanvasComponent {
    DESCRIBED(TouchArea, CanvasComponent)

public:
    bool CatchesPointer(Vec2 localPoint) const override;
};

} // namespace velmora

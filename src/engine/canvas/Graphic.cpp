/*
 * Caches a graphic's mesh and sends it to the draw list one texture run at a time. Draw asks
 * GetMesh, which refills the mesh through PopulateMesh and then lets the enabled modifiers edit
 * it, but only if it is marked dirty or the rectangle changed. Modifiers mark it dirty as they
 * come and go. Transform, brightness and inherited opacity are applied at drawing, so changing
 * those needs no new mesh.
 */
#include "engine/canvas/Graphic.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasPainter.h"
#include "engine/graphics/DrawList.h"

namespace velmora {

namespace {

// Weighs the channels by perceived brightness and keeps the opacity: pure red becomes 0.299 in all
// three.
Color WithoutHue(Color color) {
    constexpr Vec3 kLuminance(0.299f, 0.587f, 0.114f);
    const float level = glm::dot(Vec3(color.ToVec4()), kLuminance);
    return {level, level, level, color.a};
}

// Works on a copy, so the cached mesh keeps its colours for when the grey is lifted.
std::vector<Vertex> Greyed(std::span<const Vertex> vertices) {
    std::vector<Vertex> greyed(vertices.begin(), vertices.end());
    for (Vertex& vertex : greyed) {
        vertex.color = WithoutHue(vertex.color);
        vertex.shading.overlay = WithoutHue(vertex.shading.overlay);
        vertex.shading.grey = 1;
    }
    return greyed;
}

} // namespace

void Graphic::DropMesh() {
    // The flag must go with the clearing, or GetMesh would hand out the empty mesh as current.
    _meshDirty = true;
    _mesh.Clear();
}

CanvasMesh& Graphic::GetMesh() {
    const RectTransform& rect = GetRectTransform();
    if (!_meshDirty && _meshRect == rect.GetRect()) {
        return _mesh;
    }
    // Cleared before the build, so a SetVerticesDirty call made during it still causes another
    // build next time.
    _meshDirty = false;
    _meshRect = rect.GetRect();
    _mesh.Clear();
    PopulateMesh(_mesh);
    ForEachEnabled<MeshModifier>(rect, [this](MeshModifier& modifier) { modifier.ModifyMesh(_mesh); });
    return _mesh;
}

void Graphic::Draw(DrawList& list, const PaintState& state) {
    if (_color.a <= 0) {
        return;
    }
    DrawMesh(list, state, GetMesh());
}

void Graphic::DrawMesh(DrawList& list, const PaintState& state, const CanvasMesh& mesh) const {
    // The distortion stands on the left because it acts in world space, after the graphic's own
    // transform.
    const Mat4 toWorld = state.distortion * GetRectTransform().LocalToWorld();
    Paint paint{.material = _material.Get(),
                .tint = {state.brightness, state.brightness, state.brightness, state.alpha}};
    for (size_t run = 0; run < mesh.runs.size(); ++run) {
        paint.texture = mesh.runs[run].texture.Get();
        if (_grey || state.grey) {
            list.AddQuads(paint, Greyed(mesh.VerticesOf(run)), toWorld);
        } else {
            list.AddQuads(paint, mesh.VerticesOf(run), toWorld);
        }
    }
}

bool Graphic::CatchesPointer(Vec2 localPoint) const {
    return _raycastTarget && TouchRect().Contains(localPoint);
}

Rect Graphic::TouchRect() const {
    return _touchMargin.Grow(GetRectTransform().GetRect());
}

Ref<Graphic> MeshModifier::GetGraphic() const {
    return GetComponent<Graphic>();
}

void MeshModifier::SetVerticesDirty() {
    if (const Ref<Graphic> graphic = GetGraphic()) {
        graphic->SetVerticesDirty();
    }
}

// Enabling and disabling both change which modifiers GetMesh runs, so either calls for a rebuild.
void MeshModifier::OnEnable() {
    SetVerticesDirty();
}

void MeshModifier::OnDisable() {
    SetVerticesDirty();
}

bool TouchArea::CatchesPointer(Vec2 localPoint) const {
    return GetRectTransform().GetRect().Contains(localPoint);
}

DESCRIBE(Graphic) {
    NAMED_PROPERTY("color", GetColor, SetColor);
    PROPERTY(Alpha).Derived();
    NAMED_PROPERTY("grey", IsGrey, SetGrey);
    NAMED_PROPERTY("material", GetMaterial, SetMaterial);
    PROPERTY(RaycastTarget);
    OPTIONAL_FIELD(_touchMargin);
}

DESCRIBE(MeshModifier) {}

DESCRIBE(TouchArea) {}

} // namespace velmora

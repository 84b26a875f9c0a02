/*
 * Turns a sprite into triangles in its object's space and hands them to the draw list with the
 * object's matrix. Draw takes either the sliced quads or the sprite's measured shape, both laid
 * over Area, which LocalBounds also uses, so what is drawn and its bounds agree.
 */
#include "engine/graphics/SpriteRenderer.h"

#include "engine/graphics/DrawList.h"
#include "engine/scene/Transform.h"

#include <glm/gtc/matrix_transform.hpp>

namespace velmora {
namespace {

Mat4 Mirror(bool x, bool y) {
    return glm::scale(Mat4(1), Vec3(x ? -1 : 1, y ? -1 : 1, 1));
}

} // namespace

Vec2 SpriteRenderer::Size() const {
    const Vec2 own = _sprite ? _sprite->WorldSize() : Vec2();
    return {_size.x < 0 ? own.x : _size.x, _size.y < 0 ? own.y : _size.y};
}

// Needs a sprite, so callers test for one first. A size of (2, 4) with pivot (0.5, 0) spans (-1,
// 0) to (1, 4).
Rect SpriteRenderer::Area() const {
    const Vec2 size = Size();
    const Vec2 min = -size * _sprite->Pivot();
    return Rect::FromMinMax(min, min + size);
}

void SpriteRenderer::Draw(DrawList& list) {
    if (!_sprite) {
        return;
    }
    const Shading shading{.grey = grey, .additive = additive ? 1.f : 0.f, .overlay = Color::White().WithAlpha(flash)};
    _vertices.clear();
    _drawnTexture = _sprite->GetTexture();
    const Paint paint{_drawnTexture.Get(), SharedMaterial().Get(), &Properties()};
    // The mirror applies before the object's transform, so a flip turns the picture about its
    // pivot, the local origin.
    const Mat4 toWorld = GetTransform()->LocalToWorld() * Mirror(flipX, flipY);
    if (sliced) {
        _sprite->AppendSliced(_vertices, Area(), 1 / _sprite->PixelsPerUnit(), _color, shading);
        list.AddQuads(paint, _vertices, toWorld);
        return;
    }
    _indices.clear();
    _sprite->ShapeThrough(paint.material).Append(_vertices, _indices, Area(), _sprite->UvRect(), _color, shading);
    list.AddTriangles(paint, _vertices, _indices, toWorld);
}

Bounds SpriteRenderer::LocalBounds() const {
    if (!_sprite) {
        return {};
    }
    return Bounds::FromMinMax({Area().Min(), 0}, {Area().Max(), 0}).Transformed(Mirror(flipX, flipY));
}

DESCRIBE(SpriteRenderer) {
    FIELD(_sprite);
    FIELD(_color);
    PROPERTY(Alpha).Derived();
    FIELD(_size);
    FIELD(flipX);
    FIELD(flipY);
    FIELD(sliced);
    FIELD(additive);
    FIELD(flash);
    FIELD(grey);
}

} // namespace velmora

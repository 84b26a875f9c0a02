/*
 * Chooses how a sprite, or a plain quad without one, fills the rectangle, and leaves the geometry
 * to the sprite and ImageGeometry. DrawnArea and IsSliced settle the area and style that
 * measuring, hit testing and mesh building share. AppendWhole makes the quads before any fill, for
 * PopulateMesh to cut down and CatchesPointer to probe. Setters that affect the layout also mark
 * the mesh dirty.
 */
#include "engine/canvas/Image.h"

#include "engine/canvas/RectTransform.h"
#include "engine/graphics/Sprite.h"

namespace velmora {

void Image::SetSprite(Ptr<Sprite> sprite) {
    // Compared before the new sprite is stored. A real change drops the mesh, which lets go of the
    // old texture.
    const bool changed = sprite != _sprite;
    SetForLayout(_sprite, sprite);
    changed ? DropMesh() : SetVerticesDirty();
}

void Image::SetType(ImageType type) {
    SetForLayout(_type, type);
    SetVerticesDirty();
}

void Image::SetSpriteScale(float scale) {
    SetForLayout(_spriteScale, scale);
    SetVerticesDirty();
}

void Image::SetFillMethod(FillMethod method) {
    // SetType marks the mesh dirty even if the type stays Filled, so the new method takes effect.
    _fillMethod = method;
    SetType(ImageType::Filled);
}

void Image::SetNativeSize() {
    if (!_sprite) {
        return;
    }
    RectTransform& rect = GetRectTransform();
    rect.SetAnchorMax(rect.AnchorMin());
    rect.SetSize(_sprite->Size() * _spriteScale);
}

LayoutSizes Image::Measure(int axis) {
    if (!_sprite || IsSliced() || _type == ImageType::Tiled) {
        return {};
    }
    // With one side fixed, the other keeps the sprite's shape.
    const int other = axis == kHorizontal ? kVertical : kHorizontal;
    // A 200x100 sprite with a preferred height of 50 asks for a width of 200 * 50 / 100 = 100. A
    // negative preference counts as not fixed, and the scaled sprite size is used.
    const float fixed = GetRectTransform().OwnSizes(other).preferred;
    return {.preferred = _sprite->Size()[axis] * (fixed >= 0 ? fixed / _sprite->Size()[other] : _spriteScale)};
}

bool Image::CatchesPointer(Vec2 localPoint) const {
    if (!Graphic::CatchesPointer(localPoint)) {
        return false;
    }
    if (_alphaHitThreshold <= 0 || !_sprite) {
        return true;
    }
    std::vector<Vertex> quads;
    // These quads are unfilled, so the part a fill leaves out still catches the pointer. A point
    // on no quad, as beside a fitted picture, misses.
    AppendWhole(quads);
    const std::optional<Vec2> uv = ImageGeometry::UvAt(quads, localPoint);
    // The UV is brought from the texture to the sprite's own 0 to 1: with a sprite from 0.5 to
    // 0.75, 0.625 becomes 0.5.
    return uv && _sprite->AlphaAt((*uv - Uv().Min()) / Uv().Size()) >= _alphaHitThreshold;
}

std::optional<Rect> Image::OpaqueArea() const {
    // A radial fill is never reported as opaque, even at 1, and neither is a sliced image with its
    // centre left out.
    const bool wholeFill = _type != ImageType::Filled || (_fillAmount >= 1 && !ImageGeometry::IsRadial(_fillMethod));
    const bool wholeSlices = !IsSliced() || _fillCenter;
    // A modifier may move, recolour or drop any of the quads.
    if (GetColor().a < 1 || GetMaterial() || _additive || !wholeFill || !wholeSlices ||
        (_sprite && !_sprite->IsOpaque()) || FindEnabled<MeshModifier>(GetRectTransform())) {
        return std::nullopt;
    }
    // The margins beside a fitted picture stay outside this area, as nothing is drawn there.
    return DrawnArea();
}

void Image::PopulateMesh(CanvasMesh& mesh) {
    const Rect area = DrawnArea();
    if (area.width <= 0 || area.height <= 0) {
        return;
    }
    // Must come before the first vertices, since the run records the vertex count as its start.
    mesh.UseTexture(_sprite ? _sprite->GetTexture() : nullptr);
    const bool filled = _type == ImageType::Filled;
    if (filled && ImageGeometry::IsRadial(_fillMethod)) {
        // A radial fill stretches the whole sprite over the area, borders included, where the
        // straight fills crop the sliced quads.
        ImageGeometry::AppendRadial(mesh.vertices, area, Uv(), GetColor(), _fillMethod, _fillAmount);
    } else {
        AppendWhole(mesh.vertices);
        if (filled) {
            ImageGeometry::Crop(mesh.vertices, ImageGeometry::FilledPart(area, _fillMethod, _fillAmount));
        }
    }
    // Done last, because the calls that append quads are not told of the flag.
    for (Vertex& vertex : mesh.vertices) {
        vertex.shading.additive = _additive ? 1 : 0;
    }
}

bool Image::IsSliced() const {
    return _sprite && _sprite->HasBorder() && (_type == ImageType::Sliced || _type == ImageType::Filled);
}

Rect Image::DrawnArea() const {
    const RectTransform& rect = GetRectTransform();
    if (!_sprite || !_preserveAspect || IsSliced() || _type == ImageType::Tiled) {
        return rect.GetRect();
    }
    // The pivot decides where the spare room goes.
    return ImageGeometry::FitAspect(rect.GetRect(), _sprite->Size(), rect.Pivot());
}

Rect Image::Uv() const {
    return _sprite ? _sprite->UvRect() : Rect{0, 0, 1, 1};
}

void Image::AppendWhole(std::vector<Vertex>& vertices) const {
    if (IsSliced()) {
        _sprite->AppendSliced(vertices, DrawnArea(), _spriteScale, GetColor(), {}, _fillCenter);
    } else if (_sprite && _type == ImageType::Tiled) {
        ImageGeometry::AppendTiles(vertices, DrawnArea(), _sprite->Size() * _spriteScale, Uv(), GetColor());
    } else {
        AppendQuad(vertices, DrawnArea(), Uv(), GetColor());
    }
}

DESCRIBE(Image) {
    NAMED_PROPERTY("sprite", GetSprite, SetSprite);
    NAMED_PROPERTY("fill", GetFillMethod, SetFillMethod);
    PROPERTY(Type);
    PROPERTY(FillAmount);
    NAMED_PROPERTY("preserveAspect", PreservesAspect, SetPreservesAspect);
    PROPERTY(SpriteScale);
    NAMED_PROPERTY("fillCenter", FillsCenter, SetFillsCenter);
    NAMED_PROPERTY("additive", IsAdditive, SetAdditive);
    OPTIONAL_FIELD(_alphaHitThreshold);
    HANDLER(SetNativeSize);
}

} // namespace velmora

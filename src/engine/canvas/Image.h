#pragma once

#include "engine/canvas/Graphic.h"
#include "engine/canvas/ImageGeometry.h"
#include "engine/canvas/layout/Layout.h"

namespace velmora {

class Sprite;

/// Sliced keeps the sprite's borders at their size, and is Simple for a sprite without any. Filled shows a part of
/// what Sliced would.
NAMED_ENUM(ImageType, Simple, Sliced, Tiled, Filled);

/// Draws a sprite, or without one a plain rectangle of its colour. One of the sprite's pixels is one canvas unit.
class Image : public Graphic, public ILayoutElement {
    DESCRIBED(Image, Graphic)

public:
    const Ptr<Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(Ptr<Sprite> sprite);
    ImageType Type() const { return _type; }
    void SetType(ImageType type);
    /// Fits the sprite inside the rectangle in place of stretching it. Borders and tiles ignore this.
    bool PreservesAspect() const { return _preserveAspect; }
    void SetPreservesAspect(bool preserves) { SetForMesh(_preserveAspect, preserves); }
    /// Multiplies the size of the sprite's borders and tiles, and its native size.
    float SpriteScale() const { return _spriteScale; }
    void SetSpriteScale(float scale);
    bool FillsCenter() const { return _fillCenter; }
    void SetFillsCenter(bool fills) { SetForMesh(_fillCenter, fills); }
    bool IsAdditive() const { return _additive; }
    void SetAdditive(bool additive) { SetForMesh(_additive, additive); }

    FillMethod GetFillMethod() const { return _fillMethod; }
    /// Also makes the image a filled one.
    void SetFillMethod(FillMethod method);
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount) { SetForMesh(_fillAmount, Clamp01(amount)); }

    /// The pointer misses where the sprite's opacity is below this.
    float AlphaHitTestMinimumThreshold() const { return _alphaHitThreshold; }
    void SetAlphaHitTestMinimumThreshold(float threshold) { _alphaHitThreshold = threshold; }

    /// Gives the rectangle the sprite's own size.
    void SetNativeSize();

    LayoutSizes Measure(int axis) override;
    LayoutRank GetLayoutRank() const override { return LayoutRank::Graphic; }
    bool CatchesPointer(Vec2 localPoint) const override;
    std::optional<Rect> OpaqueArea() const override;

protected:
    void PopulateMesh(CanvasMesh& mesh) override;

private:
    bool IsSliced() const;
    Rect DrawnArea() const;
    Rect Uv() const;
    /// The quads of the whole image, before any fill.
    void AppendWhole(std::vector<Vertex>& vertices) const;

    Ptr<Sprite> _sprite;
    ImageType _type = ImageType::Sliced;
    bool _preserveAspect = false;
    float _spriteScale = 1;
    bool _fillCenter = true;
    bool _additive = false;
    FillMethod _fillMethod = FillMethod::LeftToRight;
    float _fillAmount = 1;
    float _alphaHitThreshold = 0;
};

} // namespace velmora

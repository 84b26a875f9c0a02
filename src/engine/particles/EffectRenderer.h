#pragma once

#include "engine/canvas/ICanvasEffect.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/Sprite.h"

namespace velmora {

/// The base of particles, trails and lines. Under a canvas an effect is drawn in its place among the graphics, clipped
/// and faded with them, unless it has a sorting layer or order of its own.
class EffectRenderer : public Renderer, public ICanvasEffect {
    DESCRIBED(EffectRenderer, Renderer)

public:
    void Draw(DrawList& list) final;
    void DrawInCanvas(DrawList& list, float alpha) final;

    /// Plain white without one.
    Ptr<Sprite> sprite;
    /// Tints the whole effect.
    Color color;
    bool additive = false;

protected:
    virtual void DrawEffect(DrawList& list, const Paint& paint) = 0;

    Rect UvRect() const { return sprite ? sprite->UvRect() : Rect{0, 0, 1, 1}; }
    Shading GetShading() const { return {.additive = additive ? 1.f : 0.f}; }

private:
    bool SortsItself() const;
    void DrawFaded(DrawList& list, float alpha);

    /// The texture last drawn from, kept while the effect lives: a sprite does not keep its atlas page.
    Ptr<Texture> _drawnTexture;
};

} // namespace velmora

/*
 * Decides which of two calls draws an effect: one under a canvas with no sorting of its own is
 * left to DrawInCanvas, and Draw takes the others at full opacity.
 */
#include "engine/particles/EffectRenderer.h"

#include "engine/canvas/Canvas.h"

namespace velmora {

void EffectRenderer::Draw(DrawList& list) {
    if (SortsItself() || !GetComponentInParent<Canvas>()) {
        DrawFaded(list, 1);
    }
}

void EffectRenderer::DrawInCanvas(DrawList& list, float alpha) {
    if (!SortsItself()) {
        DrawFaded(list, alpha);
    }
}

bool EffectRenderer::SortsItself() const {
    return GetSortingLayer() != SortingLayer::Default || SortingOrder() != 0;
}

void EffectRenderer::DrawFaded(DrawList& list, float alpha) {
    // The paint takes a raw pointer, so the member has to hold the texture first.
    _drawnTexture = sprite ? sprite->GetTexture() : nullptr;
    DrawEffect(list, {_drawnTexture.Get(), SharedMaterial().Get(), &Properties(), color.WithAlpha(color.a * alpha)});
}

DESCRIBE(EffectRenderer) {
    FIELD(sprite);
    FIELD(color);
    FIELD(additive);
}

} // namespace velmora

#pragma once

#include "engine/graphics/Renderer.h"
#include "engine/graphics/Sprite.h"

namespace velmora {

/// Draws a sprite in the world, its pivot on the object.
class SpriteRenderer : public Renderer {
    DESCRIBED(SpriteRenderer, Renderer)

public:
    const Ptr<Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(Ptr<Sprite> sprite) {
        _sprite = std::move(sprite);
        _drawnTexture = nullptr;
    }
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    /// The colour's opacity.
    float Alpha() const { return _color.a; }
    void SetAlpha(float alpha) { _color.a = alpha; }

    /// In world units; a negative width or height, as at first, stands for the sprite's own.
    Vec2 Size() const;
    void SetSize(Vec2 size) { _size = size; }

    void Draw(DrawList& list) override;
    Bounds LocalBounds() const override;

    bool flipX = false;
    bool flipY = false;
    /// Keeps the sprite's borders at their own size.
    bool sliced = false;
    bool additive = false;
    /// 1 turns the whole shape white.
    float flash = 0;
    float grey = 0;

private:
    Rect Area() const;

    Ptr<Sprite> _sprite;
    /// The texture last drawn from, kept while the sprite stays: a sprite does not keep its atlas page.
    Ptr<Texture> _drawnTexture;
    Color _color;
    Vec2 _size{-1};
    std::vector<Vertex> _vertices;
    std::vector<uint32_t> _indices;
};

} // namespace velmora

#pragma once

#include "engine/graphics/Renderer.h"
#include "engine/text/TextBody.h"

namespace velmora {

/// Text in the world, in a box centred on its object. The box and the font size are in world units. Its other
/// settings are TextBody's.
class WorldText : public Renderer, public TextBody {
    DESCRIBED(WorldText, Renderer)
public:
    WorldText();

    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    /// The colour's opacity.
    float Alpha() const { return _color.a; }
    void SetAlpha(float alpha) { _color.a = alpha; }
    Vec2 Size() const { return _size; }
    void SetSize(Vec2 size) { _size = size; }

    void Draw(DrawList& list) override;
    Bounds LocalBounds() const override { return {Vec3(0), Vec3(_size / 2.0f, 0)}; }
    void CheckContent() override { CheckTextContent(); }

protected:
    Rect TextBox() const override { return Rect::FromMinMax(-_size / 2.0f, _size / 2.0f); }
    Color TextColor() const override { return _color; }

private:
    Color _color;
    Vec2 _size{1};
};

} // namespace velmora

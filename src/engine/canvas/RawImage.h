#pragma once

#include "engine/canvas/Graphic.h"

namespace velmora {

/// Stretches a texture, or a part of it, over its rectangle: for downloaded pictures and what cameras draw.
class RawImage : public Graphic {
    DESCRIBED(RawImage, Graphic)

public:
    const Ptr<Texture>& GetTexture() const { return _texture; }
    void SetTexture(Ptr<Texture> texture) {
        if (texture != _texture) {
            _texture = std::move(texture);
            DropMesh();
        }
    }
    Rect UvRect() const { return _uvRect; }
    void SetUvRect(Rect uv) { SetForMesh(_uvRect, uv); }

    /// Gives the rectangle the size of the pixels that it shows.
    void SetNativeSize();

protected:
    void PopulateMesh(CanvasMesh& mesh) override;

private:
    Ptr<Texture> _texture;
    Rect _uvRect{0, 0, 1, 1};
};

} // namespace velmora

/*
 * Draws a texture, or the part that the uv rectangle picks, as a single quad.
 */
#include "engine/canvas/RawImage.h"

#include "engine/canvas/RectTransform.h"
#include "engine/graphics/Texture.h"

namespace velmora {

void RawImage::SetNativeSize() {
    if (!_texture) {
        return;
    }
    RectTransform& rect = GetRectTransform();
    rect.SetAnchorMax(rect.AnchorMin());
    // A mirrored part has a negative uv size: 200 pixels at -0.5 still give a width of 100.
    rect.SetSize(_texture->Size() * glm::abs(_uvRect.Size()));
}

void RawImage::PopulateMesh(CanvasMesh& mesh) {
    mesh.UseTexture(_texture);
    AppendQuad(mesh.vertices, GetRectTransform().GetRect(), _uvRect, GetColor());
}

DESCRIBE(RawImage) {
    NAMED_PROPERTY("texture", GetTexture, SetTexture);
    PROPERTY(UvRect);
}

} // namespace velmora

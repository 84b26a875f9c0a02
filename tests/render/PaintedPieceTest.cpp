/*
 * Draws a baked furniture piece offscreen in front of a green backdrop and reads the picture's
 * pixels back. The piece is a red ring whose mesh also covers the gap in its middle, since the
 * baker's outlines leave holes out. The furniture material therefore has to let the backdrop
 * through there, and the test looks at one pixel in the gap and one on the ring.
 */
#include "render/PaintedPiece.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Node.h"
#include "engine/graphics/Atlas.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "render/meshes/PaintedPieceBaker.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

// Side of the drawing, the sprite and the render target alike, so a pixel drawn is a pixel seen.
constexpr int kSide = 64;

/// An opaque red ring round a clear middle, the gap that a drawing closes round.
Bitmap RingDrawing() {
    Bitmap drawing(kSide, kSide);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            // The ring covers pixels 8 to 55 and its gap 24 to 39, so each band is 16 wide.
            const bool outer = x >= 8 && x < 56 && y >= 8 && y < 56;
            const bool middle = x >= 24 && x < 40 && y >= 24 && y < 40;
            if (outer && !middle) {
                uint8_t* pixel = drawing.At(x, y);
                pixel[0] = pixel[3] = 255;
            }
        }
    }
    return drawing;
}

Ref<MeshRenderer> Placed(Vec3 position) {
    Ref<GameObject> object = GameObject::Create();
    object->GetTransform()->SetPosition(position);
    return object->AddComponent<MeshRenderer>();
}

TEST(PaintedPieceDrawing, AGapThatTheDrawingClosesRoundShowsWhatLiesBehindIt) {
    ASSERT_TRUE(Graphics::OpenOffscreen());
    // The camera looks along positive z from -10, so z 1 lies behind the piece at 0.
    Ref<MeshRenderer> behind = Placed({0, 0, 1});
    behind->SetSharedMaterial(
        Material::FromNode(*Node::ParseXml(R"(<Material color="#0f0" blend="opaque"/>)", "test")));
    behind->GetTransform()->SetLocalScale({4, 4, 1});

    const Bitmap ring = RingDrawing();
    Ref<MeshRenderer> piece = Placed({});
    piece->SetSharedMesh(PaintedPieceBaker::Bake(ring, {.size = {2, 2}, .pivot = {0.5f, 0.5f}}));
    piece->SetSprite(New<Sprite>(Sprite::Layout{.size = Vec2(kSide), .pixelsPerUnit = kSide}, [ring] {
        return Atlas::Place("test", "ring", kSide, kSide, [ring] { return ring; });
    }));
    piece->SetSharedMaterial(Assets::Load<Material>(PaintedPiece::kFurnitureMaterial));

    Ref<Camera> camera = GameObject::Create()->AddComponent<Camera>();
    camera->GetTransform()->SetPosition({0, 0, -10});
    // Half the height of the view, which is thus 2 units high and filled exactly by the piece of
    // size 2.
    camera->orthographicSize = 1;
    camera->targetTexture = New<RenderTexture>(kSide, kSide);
    // The one picture needed is drawn by the call to Render below.
    camera->SetEnabled(false);
    camera->Render();
    const Ptr<Texture> seen = Texture::Decode(camera->targetTexture->EncodePng());

    const Color middle = seen->GetPixel(kSide / 2, kSide / 2);
    EXPECT_GT(middle.g, 0.9f) << "the wall behind, not black: " << middle.r << " " << middle.g << " " << middle.b;
    // Row 12 lies in a band of the ring whichever end rows are counted from: its mirror, 51, is in
    // the opposite band.
    const Color band = seen->GetPixel(kSide / 2, 12);
    EXPECT_GT(band.r, 0.5f);
    EXPECT_LT(band.g, 0.1f);
}

} // namespace
} // namespace velmora

/*
 * Loads a mesh and a sprite from one shared art path and hands both to the base renderer.
 */
#include "render/PaintedPiece.h"

#include "engine/assets/Assets.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Sprite.h"

namespace velmora {

void PaintedPiece::SetPiece(const std::string& path) {
    _piece = path;
    const Ptr<Mesh> mesh = Assets::Load<Mesh>(path);
    if (!mesh) {
        Log::Error("The piece \"{0}\" has no mesh: its picture needs a depth", path);
    }
    // A null mesh is set too, so a piece given a new path does not keep its former shape.
    SetSharedMesh(mesh);
    SetSprite(Assets::Load<Sprite>(path));
}

void PaintedPiece::Awake() {
    MeshRenderer::Awake();
    // A material set before Awake stays.
    if (!SharedMaterial()) {
        SetSharedMaterial(Assets::Load<Material>(kFurnitureMaterial));
    }
}

DESCRIBE(PaintedPiece) {
    PROPERTY(Piece);
}

} // namespace velmora

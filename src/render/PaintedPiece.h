#pragma once

#include "engine/graphics/MeshRenderer.h"

namespace velmora {

/// A piece of furniture drawn as its picture with depth: the mesh that the content build cut out of the picture at
/// the same path, with the picture on its front. It is a MeshRenderer, lit by the room's furniture shader unless it
/// is given a material of its own.
class PaintedPiece : public MeshRenderer {
    DESCRIBED(PaintedPiece, MeshRenderer)

public:
    static constexpr std::string_view kFurnitureMaterial = "rooms/materials/furniture";

    const std::string& Piece() const { return _piece; }
    /// Loads the mesh and the picture of that art path; a path with no baked mesh is logged and draws nothing.
    void SetPiece(const std::string& path);

protected:
    void Awake() override;

private:
    std::string _piece;
};

} // namespace velmora

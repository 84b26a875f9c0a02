#pragma once

#include "engine/scene/Component.h"
#include "puzzle/PuzzleFwd.h"

namespace velmora {

class MeshRenderer;

/// The picture of a multicolour breakable: one small block for each colour still to clear.
class MulticolorBreakableHelper : public Component {
    DESCRIBED(MulticolorBreakableHelper, Component)

public:
    void InitializeColors(const std::vector<TileColor>& colors);
    /// A colour without a block of its own goes unseen.
    void RemoveColor(TileColor color);

private:
    std::vector<Ref<MeshRenderer>> _tiles;
    std::map<TileColor, Ref<MeshRenderer>> _colorRendererMap;
};

} // namespace velmora

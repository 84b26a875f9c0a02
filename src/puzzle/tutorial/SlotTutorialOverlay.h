#pragma once

#include "engine/scene/Component.h"
#include "puzzle/PuzzleFwd.h"

namespace velmora {

class Material;
class MeshRenderer;

/// Neighbours of a cell, by the cell offset each looks at; board y grows downward.
enum class TutorialOverlayNeighbor : int {
    None = 0,
    TopLeft = 1,
    Top = 2,
    TopRight = 4,
    Right = 8,
    BottomRight = 16,
    Bottom = 32,
    BottomLeft = 64,
    Left = 128,
};

/// The piece of a tutorial's greying that lies on one cell. A covered cell shows a cover whose corners open where the
/// highlighted cells wrap round it; a highlighted cell shows a rounded corner where covered cells close in on it.
class SlotTutorialOverlay : public Component {
    DESCRIBED(SlotTutorialOverlay, Component)

public:
    void UpdateOverlayNeighbors(const Ref<Slot>& mySlot, PuzzleBoard& board);
    void UpdateMaterials();
    /// True when every one of the flags is set.
    bool HasNeighbor(int flags) const { return (_neighbors & flags) == flags; }

    int Neighbors() const { return _neighbors; }
    /// The turns of the corner pieces in use, in the order they were added.
    std::vector<float> CornerAngles() const;
    /// The shape of the centre piece: 0 solid, 1 one hole, 2 adjacent, 3 opposite, 4 three, 5 four; -1 hidden.
    int CenterShape() const;

private:
    int OpenCornerCode() const;
    void UpdateCenter();
    void UpdateCorners();
    void AddCorner(float angle);

    Ref<MeshRenderer> _renderer;
    Ref<GameObject> _cornerObject;
    Ptr<Material> _solidMaterial;
    Ptr<Material> _oneHoleMaterial;
    Ptr<Material> _adjHolesMaterial;
    Ptr<Material> _oppHolesMaterial;
    Ptr<Material> _threeHolesMaterial;
    Ptr<Material> _fourHolesMaterial;

    std::vector<Ref<GameObject>> _cornerObjects;
    int _neighbors = 0;
    bool _centerActive = false;
};

} // namespace velmora

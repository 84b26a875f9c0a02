#pragma once

#include "engine/scene/Component.h"
#include "puzzle/PuzzleFwd.h"

namespace velmora {

class BorderTile;

/// Draws the outline of the board, or of its glass, with a tile on each corner of the grid.
class BorderController : public Component {
    DESCRIBED(BorderController, Component)

public:
    void SetupForLevel(const Ptr<PuzzleMessage>& puzzle, PuzzleBoard& board, bool visibleOnly);
    /// Rebuilds the outline in the next frame, once however often it is asked.
    void DeferredUpdate(const Ptr<PuzzleMessage>& puzzle, PuzzleBoard& board, bool visibleOnly);
    void OnBoardClear();

    Vec3 WorldPositionFromGamePosition(int x, int y) const;
    void SetPosition(Vec3 position);
    /// The tile on the top left corner of a cell.
    Ref<BorderTile> TileAt(int x, int y) const { return BorderTiles.at(CornerIndex(x, y)); }

    bool TutorialBorder() const { return _tutorialBorder; }
    void SetTutorialBorder(bool on);
    /// Ignored while the tutorial's colouring is on.
    void SetBoostBorder(bool on);

private:
    void OnDisable() override { _updatePending = false; }

    size_t CornerIndex(int x, int y) const { return static_cast<size_t>(y * (_width + 1) + x); }
    float Depth() const;
    bool IsOutlined(const Ref<Slot>& slot) const;
    std::vector<int> CornerMasks(PuzzleBoard& board, int firstRow) const;
    void PlaceTiles();
    void LoadMaterial(const std::string& name);
    Routine UpdateNextFrame(Ptr<PuzzleMessage> puzzle, Ref<PuzzleBoard> board, bool visibleOnly);

    Ref<Transform> _borderTileParent;
    bool _glassBorder = false;

    float _offsetX = 0;
    float _offsetY = 0;
    int _width = 0;
    int _height = 0;
    /// Row by row. Those left over from a larger board are inactive.
    std::vector<Ref<BorderTile>> BorderTiles;
    std::string _normalMaterialName;
    bool _tutorialBorder = false;
    bool _updatePending = false;
};

} // namespace velmora

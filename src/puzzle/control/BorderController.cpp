/*
 * Outlines the cells of a board, or its groups of glass panes, by giving the tile on each grid
 * corner a mask of the outlined cells that touch it. SetupForLevel first stores the grid's size
 * and offsets, which the index and position lookups read, then places the tiles, sets their
 * material and turns the masks into UVs. Tiles are reused from one set-up to the next until
 * OnBoardClear destroys them.
 */
#include "puzzle/control/BorderController.h"

#include "engine/assets/Assets.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/templates/Template.h"
#include "messages/puzzle/PuzzleMessage.h"
#include "puzzle/board/PuzzleBoard.h"
#include "puzzle/board/views/BorderTile.h"

namespace velmora {
namespace {

constexpr float kHalfCell = 0.5f;
constexpr float kGlassDepth = 0.01f;

bool HasGlass(const Ref<Slot>& slot) {
    return slot->HasProperty(SlotPropertyType::Glass);
}

} // namespace

void BorderController::SetupForLevel(const Ptr<PuzzleMessage>& puzzle, PuzzleBoard& board, bool visibleOnly) {
    const int firstRow = visibleOnly ? board.TopVisibleRow() : 0;
    _width = board.Width();
    _height = visibleOnly ? board.MaxBoardHeight() : board.Height();
    _offsetX = board.OffsetX() - kHalfCell;
    // Offsets the row shift in CornerMasks. With firstRow 3, a slot in row 5 gets corner row 2,
    // and -3 - 2 leaves it at the -5 that its own row stands for.
    _offsetY = board.OffsetY() + kHalfCell - static_cast<float>(firstRow);
    if (visibleOnly) {
        SetPosition(Vec3(0));
    }
    PlaceTiles();

    const int levelType = puzzle->goal ? static_cast<int>(puzzle->goal->levelType) : 0;
    _normalMaterialName = _glassBorder ? "border_tile_material_glass" : Concat("border_tile_material_", levelType);
    LoadMaterial(_normalMaterialName);

    const std::vector<int> masks = CornerMasks(board, firstRow);
    for (size_t corner = 0; corner < masks.size(); ++corner) {
        // The masks cover just the corners in use, and PlaceTiles has made at least that many
        // tiles, so the index stays in range.
        BorderTiles[corner]->UpdateUVsForDirection(static_cast<BorderTile::BorderDirection>(masks[corner]));
    }
}

void BorderController::PlaceTiles() {
    // One more corner than cells each way: a 3 by 2 board gives 2 * 4 + 3 + 1 = 12.
    const size_t cornerCount = CornerIndex(_width, _height) + 1;
    const Ptr<Template> source = Assets::Load<Template>(_glassBorder ? "puzzle/GlassBorder" : "puzzle/TileBorder");
    while (BorderTiles.size() < cornerCount) {
        BorderTiles.push_back(Instantiate(source, _borderTileParent)->GetComponent<BorderTile>());
    }
    for (size_t corner = 0; corner < BorderTiles.size(); ++corner) {
        BorderTile& tile = *BorderTiles[corner];
        // Reused tiles are numbered again because the width decides what an index means: index 5
        // is corner (1,1) on a board 3 wide but (0,1) on one 4 wide.
        tile.X = static_cast<int>(corner) % (_width + 1);
        tile.Y = static_cast<int>(corner) / (_width + 1);
        tile.GetGameObject()->SetName(Format("{2} BorderTile ({0},{1})", tile.X, tile.Y, _glassBorder ? "Glass" : ""));
        tile.GetTransform()->SetPosition(WorldPositionFromGamePosition(tile.X, tile.Y));
        tile.SetObjectActive(corner < cornerCount);
    }
}

/// A lone pane of glass has an outline in its own picture.
bool BorderController::IsOutlined(const Ref<Slot>& slot) const {
    return slot->Type() == SlotType::Normal &&
           (!_glassBorder || (HasGlass(slot) && std::ranges::any_of(slot->Neighbors, HasGlass)));
}

std::vector<int> BorderController::CornerMasks(PuzzleBoard& board, int firstRow) const {
    std::vector<int> masks(CornerIndex(_width, _height) + 1);
    for (const Ref<Slot>& slot : board.VisibleSlots()) {
        const int x = slot->X;
        const int y = slot->Y - firstRow;
        // Rows outside the grid must be skipped, or the corner index would fall outside the masks.
        if (y < 0 || y >= _height || !IsOutlined(slot)) {
            continue;
        }
        // Each flag says which corner of the slot this is, so a corner between four outlined slots
        // collects all four. On a 1 by 1 board the indices are 0, 1, 3 and 2, with one flag each.
        masks[CornerIndex(x, y)] |= BorderTile::TopLeft;
        masks[CornerIndex(x + 1, y)] |= BorderTile::TopRight;
        masks[CornerIndex(x + 1, y + 1)] |= BorderTile::BottomRight;
        masks[CornerIndex(x, y + 1)] |= BorderTile::BottomLeft;
    }
    return masks;
}

void BorderController::DeferredUpdate(const Ptr<PuzzleMessage>& puzzle, PuzzleBoard& board, bool visibleOnly) {
    // The first request's arguments win; later ones before the rebuild are dropped.
    if (!std::exchange(_updatePending, true)) {
        StartCoroutine(UpdateNextFrame(puzzle, &board, visibleOnly));
    }
}

Routine BorderController::UpdateNextFrame(Ptr<PuzzleMessage> puzzle, Ref<PuzzleBoard> board, bool visibleOnly) {
    co_yield NextFrame();
    // Cleared before the rebuild, so that a request made during it can schedule another.
    _updatePending = false;
    SetupForLevel(puzzle, *board, visibleOnly);
}

void BorderController::OnBoardClear() {
    // The list is emptied too, so that the next PlaceTiles makes new tiles instead of counting
    // destroyed ones.
    for (const Ref<BorderTile>& tile : std::exchange(BorderTiles, {})) {
        if (tile) {
            Destroy(tile->GetGameObject());
        }
    }
}

float BorderController::Depth() const {
    return _glassBorder ? kGlassDepth : 0;
}

Vec3 BorderController::WorldPositionFromGamePosition(int x, int y) const {
    return {_offsetX + static_cast<float>(x), _offsetY + static_cast<float>(_height - y), Depth()};
}

void BorderController::SetPosition(Vec3 position) {
    if (_borderTileParent) {
        _borderTileParent->SetLocalPosition({position.x, position.y, _glassBorder ? kGlassDepth : position.z});
    }
}

void BorderController::SetTutorialBorder(bool on) {
    _tutorialBorder = on;
    // Switching off returns to the material of the last set-up, even if the boost border was
    // showing before.
    LoadMaterial(on ? "border_tile_material_tutorial" : _normalMaterialName);
}

void BorderController::SetBoostBorder(bool on) {
    if (!_tutorialBorder) {
        LoadMaterial(on ? "border_tile_material_boostactivated" : _normalMaterialName);
    }
}

void BorderController::LoadMaterial(const std::string& name) {
    for (const Ref<BorderTile>& tile : BorderTiles) {
        tile->UpdateMaterial(name);
    }
}

DESCRIBE(BorderController) {
    OPTIONAL_FIELD(_borderTileParent);
    FIELD(_glassBorder);
}

} // namespace velmora

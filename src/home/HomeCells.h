#pragma once

#include "core/collections/HubPart.h"
#include "engine/scene/Routine.h"

#include <vector>

namespace velmora {

class CellBehaviour;
class CellMessage;
class GameObject;
class HomeController;

/// The cells of the room on screen and the icons over them: shown, put away and brought back as screens come and go,
/// and kept in step with the player's choices.
class HomeCells : public HubPart<HomeController> {
public:
    explicit HomeCells(HomeController& home) : HubPart(home) {}

    /// The home's cells and their icons, while the game scene has a home; null elsewhere.
    static HomeCells* AtHome();

    /// Puts every icon away, and calls off an icons' return that waited (`RefreshCellsOnceUncovered`).
    void HideAllCTA();
    void RefreshCells();
    /// A screen over the room has gone: the icons that it put away come back once nothing else is presented over the
    /// room, unless the room is being built anew, a story is told or something that keeps the icons away holds them.
    void RefreshCellsOnceUncovered();
    void UpdateCTAS();
    Ref<CellBehaviour> GetCellForId(int64_t cellId) const;
    /// A tap meant for the cell of that number in another room reaches the active room's cell.
    void RedirectCellTap(int64_t cellId);
    void HideObsoleteCellsForSelection(const Ptr<CellMessage>& cell);
    void UpdateContingentCellsForSelection(const Ptr<CellMessage>& cell, int option);
    void UpdateDIYOffsetsForSelection(const Ptr<CellMessage>& cell, int option);
    void RefreshCellsForCompletionAnimation();
    void CellChanged();

    std::vector<Ref<CellBehaviour>> Cells() const { return _cells; }
    /// The cells as the room's build attaches them.
    std::vector<Ref<CellBehaviour>>& Attached() { return _cells; }

private:
    Routine RefreshCellsWhenUncovered();

    std::vector<Ref<GameObject>> _ctas;
    std::vector<Ref<CellBehaviour>> _cells;
    Routine _refreshCellsWhenUncovered;
};

} // namespace velmora

#pragma once

#include "home/cells/CellInfo.h"

#include <map>

namespace velmora {

class CellBehaviour;

/// Turns the object tree of a loaded room into cells. A cell's object is named "cell" and its number ("cell05_Sofa");
/// its children are the old state ("Old", "PhaseOld"), "Before", "Blueprint" and the options; siblings that follow it
/// carry its icon's spot ("cell05_Sofa_cta"), particle spots and camera spot.
class HomeBuilder {
public:
    using CellInfos = std::map<int64_t, CellInfo>;

    /// Makes a `CellBehaviour` for every cell under the container that the content knows, in the order of their ids.
    static void AttachCells(std::vector<Ref<CellBehaviour>>& cells, int64_t expansionID,
                            const Ref<GameObject>& container, const Ptr<DIYItemMessage>& diyItem);
    /// Gives the room's light vector the gizmo that placed furniture turns with.
    static void AddDIYRotationVectorGizmo(const Ref<GameObject>& container);
    /// The object under the room's root that holds its cells.
    static Ref<GameObject> CellContainer(int64_t expansionID, const Ref<GameObject>& room);
    /// Hides the states and options of every cell under the container, which the cells show again as they are made,
    /// so that the frames drawn between the room's load and its cells' making draw none that the cells would hide, and
    /// load none of their pictures. A child that will make no cell keeps its state.
    static void HideCellStates(int64_t expansionID, const Ref<Transform>& container);
    static void FindAllCellObjects(int64_t expansionID, const Ref<Transform>& t, CellInfos& cells);
    /// The cell id that a name such as "cell12", "cell 12", "cell12_blue" or "cell12 (1)" gives; 0 when none.
    static int64_t GetIDFromName(int64_t expansionID, std::string_view name);
    /// The highest set bit of a mask; 31 for none.
    static int ToLayer(int layerBitmask);
};

} // namespace velmora

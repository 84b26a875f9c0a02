#pragma once

#include "engine/scene/GameObject.h"
#include "home/diy/DIYPlacement.h"

namespace velmora {

class AnimationOverride;
class DIYItemMessage;
class WindowLightOverride;

/// What the home builder gathers for one cell from the names of the room scene's objects, before the cell is made.
struct CellInfo {
    /// The app version that the winning cell object needs; absent for an ungated one.
    std::optional<std::string> minVersion;
    /// "Old" and "PhaseOld": what stands in the spot until the player chooses.
    std::vector<Ref<GameObject>> oldItems;
    /// The options: every other child.
    std::vector<Ref<GameObject>> newItems;
    std::vector<Ref<GameObject>> beforeItems;
    std::vector<Ref<GameObject>> blueprintItems;
    /// The wipe mesh over a wall's or a floor's finishes, which goes with the cell but is none of its states.
    std::vector<Ref<GameObject>> wipeItems;
    /// Where the call-to-action icon stands.
    Ref<GameObject> customCTASpot;
    std::vector<Ref<GameObject>> customParticleSpots;
    OrderedMap<int64_t, Ptr<DIYItemMessage>> customOptionDiyItems;
    /// The cell object's placement-animation override, its child cells read as cell ids.
    Ref<AnimationOverride> animationOverride;
    Ref<WindowLightOverride> lightOverride;
    std::string oldName;
    Vec3 oldPosition;
    Vec3 oldRotation;
    Vec3 oldScale{1};
    int diyOffsetCellId = 0;
    OrderedMap<int, Vec3> diyOffsetsForCategories;
    OrderedMap<int, Vec3> diyOffsetsForExpansions;
    std::vector<DIYPlacement> diyPlacements;
    Ref<Transform> customCameraSpot;
};

} // namespace velmora

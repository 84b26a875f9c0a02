#pragma once

#include "engine/core/Ptr.h"

#include <optional>
#include <vector>

namespace velmora {

class DIY;
class DIYItemMessage;
class UserDIYItemMessage;

/// Looks after the furniture that the player has earned: what they own, what a room loads of it, and the awards.
/// The owned pieces live in the saved player, oldest first; the catalogue is the content's.
/// A furniture room's count of the cells that can be completed is that of the event rooms (what its tickets pay for,
/// and every cell left once the event is bought back), not the running furniture event's alone, which would show none
/// for a bought room whose event has ended.
class DIYManager {
public:
    static constexpr int MinLevel = 21;
    static constexpr int MaxDIYPlacementsHighEnd = 100;
    static constexpr int MaxDIYPlacementsLowEnd = 3;
    /// A cell option above this is a piece of furniture.
    static constexpr int64_t DIYStartingId = 2000;

    static DIYManager& Instance();
    static bool IsDiyExpansion(int64_t expansionId);
    /// Owned furniture of the furniture events counts as options of the cells, not only the season pass's: once the
    /// player holds the first furniture room or has the level of the limited-time rooms.
    static bool IsDIYCustomOptions();
    /// The cell where the workshop's tutorial places the first sofa: the sofa corner, the fifth cell of the tutorial
    /// room.
    static int64_t DIYTutorialCell();
    /// The catalogue's piece of that id; none for an id the catalogue lacks.
    static Ptr<DIYItemMessage> CatalogueItem(int64_t diyItemId);

    /// The saved list itself.
    std::vector<Ptr<UserDIYItemMessage>>& UserDIYItems() const;
    bool UserOwnsDIYItem(int64_t diyItemId) const;
    /// The owned pieces of a category, oldest first; without custom options, only rewarded furniture.
    std::vector<Ptr<UserDIYItemMessage>> UserItemsInCategory(int category) const;
    /// The rooms of the catalogue's pieces that fit some cell of an ordinary room.
    std::vector<int64_t> DIYItemsInExpansion(int64_t expansionId) const;
    /// The pieces that the room's cells show now.
    std::vector<int64_t> DIYItemsCurrentlyUsedInExpansion(int64_t expansionId) const;
    /// The pieces to load with the room: those in use, the one being placed, then owned ones that fit, up to a cap.
    std::vector<int64_t> DIYItemsToAddInExpansion(int64_t expansionId) const;

    void GiveDIYAward(const DIY& diy, int part);
    /// A first part's award of a piece already owned changes nothing; later parts always add one.
    void GiveDIYAward(int64_t diyId, int64_t diyItemId, int part);

    /// Null when nothing is owned.
    std::optional<std::vector<Ptr<UserDIYItemMessage>>> UserRewardedFurnitureItems() const;
    bool UserHasRewardedFurnitureItems() const;
    int NumCellsCanBeCompleted() const;
};

} // namespace velmora

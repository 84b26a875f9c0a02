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
// TODO(diy): the HUD's slider that turns the furniture, which the workshop tutorial's slider step waits for, and the
// taps that DIY rooms redirect to another cell.
// TODO(diy): the slider's tutorial holds the HUD's buttons as a game finishes loading (HUDView::GameLoaded); the home
// turns the placed furniture as the HUD's slider moves (HUDView::RotateDIY), and the home's reset of the rotation for a
// fly-through resets the slider too (HomeController::ResetDIYRotationForFlythrough, QuestConversationView).
// TODO(diy): the list of rooms: the scroll bar following the workshop's items (EpisodeViewScrolling), the home's queued
// furniture room and the last placement's room (EpisodeViewScreens).
// TODO(diy): a furniture room counts the cells that can be completed in its own way
// (CTAUtils::ComputeNotificationCount), with NumCellsCanBeCompleted.
// TODO(diy): the home: the room's custom rotation limit as it builds, the furniture event's thumbnail rendered again as
// a cell changes (HomeController::CellChanged), the owned pieces' template material and the offsets that follow
// another cell's furniture (HomeBuilder, CellBehaviour's offsets), and the placed furniture turned back for the
// fly-through as a cell completes (CellBehaviour).
// TODO(diy): the option list: owned furniture's thumbnails and banners with the "customOptionView" event
// (CellOptionView), and its scroll to the first piece of owned furniture that the chair tutorial points at
// (CellOptionListView).
// TODO(diy): the list of rooms' furniture cell: the place button's own progress routine as the room loads, and its
// text "DIY:EPISODE:BUTTON_PLACE" again after a failed entry (EpisodeViewEntering).
// TODO(diy): a reward of furniture shows its name from its room's strings (RewardItemView); a furniture event's item
// is drawn again for its thumbnail as its cell completes (HomeController); the taps that DIY rooms redirect to another
// cell (CellBehaviour); the furniture bubble with the item's thumbnail, and the bubble each is shown in
// (CellCTABehaviour, in its ActivateButton).
// TODO(diy): its EpisodeListHints contribution: the workshop's collection hint and its first placement hint on the
// list of rooms, both finished by entering a room from the workshop's tab.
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

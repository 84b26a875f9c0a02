/*
 * Answers questions about rooms and cells that depend on the player as well as on the content: the
 * variant in use, the asset bundles needed and which cells are done. The content messages are
 * passed in, and the player's side is looked up through the app on each call. `BundleNames` builds
 * on `UIBundleNames`, and the parent check builds on `Completed`.
 */
#include "config/player/PlayerRooms.h"

#include "app/App.h"
#include "app/content/AppContext.h"
#include "config/player/AppUser.h"
#include "config/player/PlayerCells.h"
#include "config/player/PlayerExpansions.h"
#include "config/player/PlayerRoomKinds.h"
#include "core/extensions/DictionaryExtensions.h"
#include "engine/core/Strings.h"
#include "messages/app/AppStateMessage.h"
#include "messages/content/DIYMessages.h"

namespace velmora {

namespace {

void AddUnlessBlank(std::vector<std::string>& names, std::string name) {
    // A name of nothing but whitespace is left out too, so callers can pass on a bundle name that
    // was never filled in.
    if (!Trim(name).empty()) {
        names.push_back(std::move(name));
    }
}

} // namespace

int ExpansionVariant(const ExpansionMessage& room) {
    return App::User().Rooms().GetExpansionVariant(room.id);
}

// The same room can give different cells once the player's variant changes, so a reference kept
// from before may show the wrong variant.
const CellMap& Cells(const ExpansionMessage& room) {
    return room.CellsOfVariant(ExpansionVariant(room));
}

std::vector<std::string> UIBundleNames(const ExpansionMessage& room) {
    std::vector<std::string> names;
    AddUnlessBlank(names, room.UiBundleName());
    // A career room has no kind, and a kind may leave `uiBundles` out; either way only the room's
    // own bundle is listed.
    if (const PlayerRoomKinds::Entry* kind = PlayerRoomKinds::Of(room.id); kind && kind->uiBundles) {
        kind->uiBundles(room, names);
    }
    return names;
}

// Lists the room's bundle, then those of the interface, the narrative and, for a DIY room, its
// workshop. Names that occur twice are not merged.
std::vector<std::string> BundleNames(const ExpansionMessage& room) {
    std::vector<std::string> names;
    AddUnlessBlank(names, room.BundleName());
    std::ranges::copy(UIBundleNames(room), std::back_inserter(names));
    std::ranges::copy(room.NarrativeBundleNames(), std::back_inserter(names));
    // The test is on the primary room's id, not the room's own, and a workshop id below 1 means
    // none. A workshop that the content does not hold adds no name.
    if (ExpansionMessage::IsDIY(room.primaryExpansionId) && room.diyWorkshopId >= 1) {
        if (const auto workshop = GetValueOrDefault(App::Context()->diyWorkshops, room.diyWorkshopId)) {
            AddUnlessBlank(names, workshop->BundleName());
        }
    }
    return names;
}

bool Completed(const CellMessage& cell) {
    // A cell is done once the player has an option above 0 for it.
    return App::User().Cells().GetCellOption(cell.id) > 0;
}

bool IsParentCompleted(const CellMessage& cell) {
    // A cell without parents passes, as `all_of` is true for an empty list. A parent that the
    // content does not hold counts as not completed, so the cell stays blocked.
    return std::ranges::all_of(cell.parentIds, [](int64_t id) {
        const Ptr<CellMessage> parent = App::Context()->GetCell(id);
        return parent && Completed(*parent);
    });
}

bool ShouldShowReplay(const CellMessage& cell) {
    if (!ExpansionMessage::IsVIP(cell.expansionID)) {
        return false;
    }
    // Only the cell completed last in its room matches, so at most one cell id per VIP room offers
    // the replay.
    return GetValueOrDefault(App::User().State()->lastCompletedCells, cell.expansionID) == cell.id;
}

} // namespace velmora

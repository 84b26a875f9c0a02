#pragma once

#include "config/player/PlayerRooms.h"

namespace velmora {

class LTE;

// What the content's rooms and cells are for this player.

/// The key of one of the room's texts, such as "NAME".
std::string GetKey(const ExpansionMessage& room, std::string_view keyName);
bool HasLocalizedDescription(const ExpansionMessage& room);
/// The room's text of that name, such as "NAME", in the player's language.
std::string LocalizeString(const ExpansionMessage& room, std::string_view keyName);
std::string Name(const ExpansionMessage& room);
std::string Description(const ExpansionMessage& room);
std::string Location(const ExpansionMessage& room);
/// The name, or the limited-time room's title where the room has none in this language.
std::string NameLTE(const ExpansionMessage& room);
std::string DescriptionForLTE(const ExpansionMessage& room, const Ptr<LTE>& lte);
/// The picture of the room before the player starts it: in its bundle, or among the resources of its folder.
std::string BeforeStateImage(const ExpansionMessage& room);
/// The groups of cells that a story names together, in the player's variant.
std::vector<std::vector<int64_t>> GetRelatedCells(ExpansionMessage& room);

/// The bundles of the furniture that may be placed in the room.
std::vector<std::string> DiyBundleNames(const ExpansionMessage& room);
/// The room's bundles, then those of the furniture that may be placed in it; a name may repeat.
std::vector<std::string> BundleNamesWithDIY(const ExpansionMessage& room);
/// The cells that the player has not completed, and what they cost together: in 64 bits, so that cells priced near the
/// largest integer add up to their true total rather than wrapping round.
std::vector<Ptr<CellMessage>> RemainingCells(const ExpansionMessage& room);
int64_t RemainingCost(const ExpansionMessage& room);
/// How many open cells, taken in their order, the budget pays for; counted in 64 bits, so that a budget already below
/// nothing stays below nothing whatever the cells cost.
int GetNumCellsCanBeCompleted(const ExpansionMessage& room, int64_t currencyAvailable);
/// The cells hidden by the choices already made, in the order they are first named.
std::vector<int64_t> ObsoleteCellIds(const ExpansionMessage& room);

Ptr<ExpansionMessage> Expansion(const CellMessage& cell);

} // namespace velmora

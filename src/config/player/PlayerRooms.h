#pragma once

#include "messages/content/CellMessage.h"
#include "messages/content/ExpansionMessage.h"

namespace velmora {

// What the content's rooms and cells are for this player, as far as the saved player alone decides it.

/// The player's variant of the room; 0 for the room itself.
int ExpansionVariant(const ExpansionMessage& room);
/// The cells of that variant.
const CellMap& Cells(const ExpansionMessage& room);
std::vector<std::string> UIBundleNames(const ExpansionMessage& room);
/// Every bundle that the room needs.
std::vector<std::string> BundleNames(const ExpansionMessage& room);
bool Completed(const CellMessage& cell);
/// False when a parent is open or unknown.
bool IsParentCompleted(const CellMessage& cell);
/// Whether the cell's closing story may be played again from its icon: only the cell last bought in a VIP room that
/// is not yet finished.
bool ShouldShowReplay(const CellMessage& cell);

} // namespace velmora

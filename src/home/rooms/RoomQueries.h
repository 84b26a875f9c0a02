#pragma once

#include "messages/content/CellMessage.h"
#include "messages/content/ExpansionMessage.h"

namespace velmora {

class LTE;

// What the content's rooms and cells are for this player.

/// The player's variant of the room; 0 for the room itself.
int ExpansionVariant(const ExpansionMessage& room);
/// The cells of that variant.
const CellMap& Cells(const ExpansionMessage& room);
/// The key of one of the room's texts, such as "NAME".
std::string GetKey(const ExpansionMessage& room, std::string_view keyName);
bool HasLocalizedDescription(const ExpansionMessage& room);
std::vector<std::string> UIBundleNames(const ExpansionMessage& room);
/// Every bundle that the room needs.
std::vector<std::string> BundleNames(const ExpansionMessage& room);

bool Completed(const CellMessage& cell);
/// False when a parent is open or unknown.
bool IsParentCompleted(const CellMessage& cell);
Ptr<ExpansionMessage> Expansion(const CellMessage& cell);
/// The limited-time event that runs the cell's room, if any.
Ptr<LTE> GetLTE(const CellMessage& cell);

} // namespace velmora

#include "app/content/AppContext.h"

#include "app/rooms/RoomQueries.h"
#include "core/extensions/DictionaryExtensions.h"

namespace velmora {

Ptr<ExpansionMessage> AppContext::GetExpansion(int64_t expansionID) {
    return GetValueOrDefault(expansions, expansionID);
}

Ptr<CellMessage> AppContext::GetCell(int64_t cellId) {
    const Ptr<ExpansionMessage> room = GetExpansion(CellMessage::GetExpansionId(cellId));
    return room ? GetValueOrDefault(Cells(*room), cellId) : nullptr;
}

} // namespace velmora

/*
 * Answers questions about a cell from its name, categories and expansion, and moves a cell to
 * another expansion by renumbering its ids.
 */
#include "messages/content/CellMessage.h"

#include "messages/base/Fields.h"
#include "messages/content/ExpansionMessage.h"

#include <algorithm>

namespace velmora {

int64_t CellMessage::IdInExpansion(int64_t expansionId, int64_t cellId) {
    // The remainder drops the old expansion's share of the id, so applying this twice changes
    // nothing more. If an expansion had 1000 ids, cell 2005 moved to expansion 7 would become
    // 7005.
    return expansionId * kIdsPerExpansion + cellId % kIdsPerExpansion;
}

bool CellMessage::IsWall() const {
    return name == "Wall" || name == "Walls" || name == "Mural";
}

bool CellMessage::IsFloor() const {
    return name == "Floor" || name == "Rug" || name == "Deck";
}

bool CellMessage::UseTickets() const {
    return ExpansionMessage::IsLTE(expansionID);
}

bool CellMessage::HasCustomCategory(int category) const {
    return std::ranges::find(customCategories, category) != customCategories.end();
}

void CellMessage::SetExpansionId(int64_t newId) {
    expansionID = newId;
    id = IdInExpansion(newId, id);
    // References are renumbered along with the id, so they point into the new expansion too.
    for (int64_t& parentId : parentIds) {
        parentId = IdInExpansion(newId, parentId);
    }
    for (int64_t& obsoleteId : obsoleteIds) {
        obsoleteId = IdInExpansion(newId, obsoleteId);
    }
    // Zero or less is left alone, since renumbering zero would produce what looks like a real id.
    if (contingentId > 0) {
        contingentId = IdInExpansion(newId, contingentId);
    }
}

RECORD_FIELDS(CellMessage) {
    PROTO(1, id);
    PROTO(2, cost);
    PROTO(3, expansionID);
    PROTO(4, phase);
    PROTO(5, ctaAction);
    PROTO(6, order);
    PROTO(7, thumbnail);
    PROTO(8, name);
    PROTO(10, parentIds);
    PROTO(13, variant);
    PROTO(14, obsoleteIds);
    PROTO(15, contingentId);
    PROTO(16, customCategories);
    PROTO(17, lteLevel);
    PROTO(19, diyExpansionsExcluded);
    PROTO(20, preferredOptions);
}

} // namespace velmora

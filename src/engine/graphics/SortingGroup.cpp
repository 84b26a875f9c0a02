/*
 * Enrols every sorting group in one shared roster as it is constructed, and answers the enabled
 * ones from that roster.
 */
#include "engine/graphics/SortingGroup.h"

#include "engine/graphics/Roster.h"

namespace velmora {
namespace {

Global<Roster<SortingGroup>> groups;

} // namespace

SortingGroup::SortingGroup() {
    groups->Add(this);
}

std::vector<SortingGroup*> SortingGroup::AllEnabled() {
    return groups->Enabled();
}

DESCRIBE(SortingGroup) {
    FIELD(sortingLayer);
    FIELD(sortingOrder);
}

} // namespace velmora

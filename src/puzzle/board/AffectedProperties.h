#pragma once

#include "puzzle/PuzzleFwd.h"

namespace velmora {

/// What one hit damages in a slot.
struct AffectedProperties {
    /// An entry tests false once its property has been destroyed.
    std::vector<Ref<SlotProperty>> slotProperties;
    Ptr<ITileProperty> tileProperty;

    bool Empty() const { return slotProperties.empty() && !tileProperty; }
    void AddSlotProperty(const Ref<SlotProperty>& property) { slotProperties.push_back(property); }
    /// Keeps only what the limit holds too, so that a delayed hit spares whatever has arrived since it was scheduled.
    void FilterByProperties(const std::optional<AffectedProperties>& limitedProperties);
};

} // namespace velmora

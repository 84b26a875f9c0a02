/*
 * Narrows the properties that a hit damages to those that an earlier selection also holds.
 */
#include "puzzle/board/AffectedProperties.h"

#include "core/extensions/ListExtensions.h"

namespace velmora {

void AffectedProperties::FilterByProperties(const std::optional<AffectedProperties>& limitedProperties) {
    // No limit keeps everything, whereas a limit that is present but empty removes everything.
    if (!limitedProperties) {
        return;
    }
    std::erase_if(slotProperties, [&](const Ref<SlotProperty>& property) {
        return !ContainsItem(limitedProperties->slotProperties, property);
    });
    if (tileProperty != limitedProperties->tileProperty) {
        tileProperty = nullptr;
    }
}

} // namespace velmora

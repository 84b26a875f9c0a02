#include "puzzle/slots/SlotPropertyChain.h"

namespace velmora {

std::span<const SlotPropertyType> SlotPropertyChain::BlockedSlotPropertyTypes() const {
    static const std::vector<SlotPropertyType> allButChain = [] {
        std::vector<SlotPropertyType> types = EnumValues<SlotPropertyType>();
        std::erase(types, SlotPropertyType::Chain);
        return types;
    }();
    return allButChain;
}

DESCRIBE(SlotPropertyChain) {}

} // namespace velmora

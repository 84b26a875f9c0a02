#include "puzzle/slots/SlotPropertyGlass.h"

#include "messages/puzzle/RecipeItemMessage.h"

namespace velmora {

Ptr<RecipeItemMessage> SlotPropertyGlass::RecipeItem() {
    const Ptr<RecipeItemMessage> item = RecipeItemMessage::ForSlotProperty(SlotPropertyType::Glass);
    item->glassType = message->glassType;
    return item;
}

DESCRIBE(SlotPropertyGlass) {}

} // namespace velmora

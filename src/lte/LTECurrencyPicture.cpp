/*
 * Supplies the picture path for tickets from the event manager and answers other currency types
 * with an empty string.
 */
#include "core/collections/Contributions.h"
#include "home/doobers/CurrencyPictures.h"
#include "lte/LTEManager.h"

namespace velmora {

namespace {

std::string TicketPicture(CurrencyType type) {
    return type == CurrencyType::Tickets ? LTEManager::Instance().TicketImagePath() : "";
}

CONTRIBUTE(CurrencyPictures, 300, "lte", {.picture = &TicketPicture});

} // namespace

} // namespace velmora

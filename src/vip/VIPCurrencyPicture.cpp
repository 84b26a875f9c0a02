/*
 * Supplies the picture path for VIP tickets to the shared currency pictures, and an empty string
 * for other currencies.
 */
#include "core/collections/Contributions.h"
#include "home/doobers/CurrencyPictures.h"
#include "vip/VIPManager.h"

namespace velmora {

namespace {

std::string TicketPicture(CurrencyType type) {
    return type == CurrencyType::VIPTickets ? VIPManager::CurrencyImagePath() : "";
}

CONTRIBUTE(CurrencyPictures, 400, "vip", {.picture = &TicketPicture});

} // namespace

} // namespace velmora

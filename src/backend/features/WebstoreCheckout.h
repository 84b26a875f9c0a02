#pragma once

#include "backend/server/HttpServer.h"

namespace velmora::backend {

class Database;

/// The web store's pages, which a player opens in the browser: the checkout, which takes no money (paying only marks
/// the order paid, and the game credits it once the player is back), and the community page, where a free gift can be
/// claimed once a UTC day.
namespace WebstoreCheckout {

inline constexpr std::string_view kRootPath = "/webshop/";

std::string PageAddress(const std::string& serverAddress, const std::string& basketId);
std::string GiftPageAddress(const std::string& serverAddress, const std::string& playerToken);
HttpReply Serve(const HttpRequest& request, Database& database, int64_t now);

} // namespace WebstoreCheckout

} // namespace velmora::backend

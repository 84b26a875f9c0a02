#pragma once

#include "backend/server/HttpServer.h"

namespace velmora::backend {

class Database;

/// The web store's checkout page, which a player opens in the browser. It takes no money: paying only marks the
/// order paid, and the game credits it once the player is back.
namespace WebstoreCheckout {

inline constexpr std::string_view kRootPath = "/webshop/";

std::string PageAddress(const std::string& serverAddress, const std::string& basketId);
HttpReply Serve(const HttpRequest& request, Database& database, int64_t now);

} // namespace WebstoreCheckout

} // namespace velmora::backend
